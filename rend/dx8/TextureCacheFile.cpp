/*
 * Saves and loads a texture's cache entry. A synchronous save writes the header, then each level,
 * locked only while it is written. An asynchronous load checks the header, locks every level,
 * queues one read per non-empty level and starts the batch; the levels then stay locked until
 * endCachedLoad. When a load cannot be started, the locks taken so far are released, so there is
 * nothing to end.
 */
#include "rend/dx8/TextureCacheFile.h"

#include "io/api/IAsyncMultiStreamer.h"
#include "io/api/ICacheManager.h"
#include "io/api/IStream.h"
#include "io/file/StreamHelpers.h"

#include <limits>

namespace quor::tal2::rend {

namespace {

constexpr unsigned int kMaxWords = 7;

// Fixes the word order that readCacheHeader must follow. Depth is left out for non-volumes, so
// levels is word 3 there and word 4 for a volume; the return is 6 or 7, within kMaxWords.
unsigned int toWords(const TextureCacheHeader& h, bool volume, unsigned int* words) {
    unsigned int n = 0;
    words[n++] = h.type;
    words[n++] = h.width;
    words[n++] = h.height;
    if (volume)
        words[n++] = h.depth;
    words[n++] = h.levels;
    words[n++] = h.format;
    words[n++] = h.flags;
    return n;
}

}  // namespace

bool writeCacheHeader(io::IStream& stream, const TextureCacheHeader& header, bool volume) {
    unsigned int words[kMaxWords];
    const unsigned int count = toWords(header, volume, words);
    unsigned char bytes[4 * kMaxWords];
    for (unsigned int i = 0; i < count; ++i)
        io::encodeLE(words[i], bytes + 4 * i);
    return stream.write(bytes, 4 * count) == 4 * count;
}

bool readCacheWords(io::IStream& stream, unsigned int* words, unsigned int count) {
    unsigned char bytes[4 * kMaxWords] = {};
    // The count test comes first, so a count above kMaxWords never reaches the read and cannot
    // overrun bytes; it fails, with only the first seven words zeroed.
    const bool whole = count <= kMaxWords && stream.read(bytes, 4 * count) == 4 * count;
    for (unsigned int i = 0; i < count && i < kMaxWords; ++i)
        words[i] = whole ? io::decodeLE<unsigned int>(bytes + 4 * i) : 0;
    return whole;
}

bool readCacheHeader(io::IStream& stream, TextureCacheHeader& header, bool volume) {
    unsigned int words[kMaxWords];
    // The words are all read before header is touched, so a short stream leaves the caller's
    // values alone.
    if (!readCacheWords(stream, words, cacheHeaderBytes(volume) / 4))
        return false;
    unsigned int n = 0;
    const auto next = [&] { return words[n++]; };
    header.type = next();
    header.width = next();
    header.height = next();
    header.depth = volume ? next() : 1;
    header.levels = next();
    header.format = next();
    header.flags = next();
    return true;
}

bool cacheEntryMatches(const TextureCacheHeader& entry, const TextureCacheHeader& texture, bool volume) {
    return entry.flags == texture.flags && entry.format == texture.format && entry.height == texture.height &&
           entry.width == texture.width && entry.levels == texture.levels && (!volume || entry.depth == texture.depth);
}

SmartPtr<io::IAsyncStream> openMatchingEntry(const std::string& name, const TextureCacheHeader& expected, bool volume,
    TextureCacheHeader& entry) {
    if (!io::cacheManager)
        return SmartPtr<io::IAsyncStream>();
    SmartPtr<io::IAsyncStream> file(io::cacheManager->open(name));
    // The header is compared only once it has been read whole. On a mismatch entry still holds the
    // words found, and the reference is dropped before the entry is invalidated.
    if (file && !(readCacheHeader(*file, entry, volume) && cacheEntryMatches(entry, expected, volume))) {
        file = SmartPtr<io::IAsyncStream>();
        io::cacheManager->invalidate(name);
    }
    return file;
}

bool writeCacheEntry(io::IStream* stream, const TextureCacheHeader& header, const CachedLevels& levels) {
    if (!stream || !writeCacheHeader(*stream, header, levels.volume))
        return false;
    for (unsigned int level = 0; level < levels.count; ++level) {
        void* bits = nullptr;
        unsigned int bytes = 0;
        if (!levels.lock(level, bits, bytes))
            return false;
        const bool written = stream->write(bits, bytes) == bytes;
        // Unlocked before the result is looked at, so a failed write leaves no level locked.
        levels.unlock(level);
        if (!written)
            return false;
    }
    return true;
}

bool saveCacheEntry(const std::string& name, const TextureCacheHeader& header, const CachedLevels& levels) {
    if (!io::cacheManager)
        return false;
    SmartPtr<io::IStream> file(io::cacheManager->create(name));
    return file && writeCacheEntry(file.get(), header, levels);
}

namespace {

enum class LoadQueue { All, LockFailed, FileShort };

void unlockFirst(const CachedLevels& levels, unsigned int count) {
    for (unsigned int level = 0; level < count && level < levels.count; ++level)
        levels.unlock(level);
}

// Locks every level and queues its read; at most available bytes after the header. locked: the levels locked.
LoadQueue queueReads(io::IAsyncMultiStream& batch, unsigned int available, const CachedLevels& levels,
    unsigned int& locked) {
    // For a 2D texture with levels of 64, 16 and 4 bytes the reads go to offsets 24, 88 and 104,
    // and available must start at 84 or more.
    unsigned int offset = cacheHeaderBytes(levels.volume);
    for (unsigned int level = 0; level < levels.count; ++level) {
        void* bits = nullptr;
        unsigned int bytes = 0;
        if (!levels.lock(level, bits, bytes))
            return LoadQueue::LockFailed;
        // Set before the length check, so that the caller also unlocks a level whose bytes do not
        // fit.
        locked = level + 1;
        if (bytes > available)
            return LoadQueue::FileShort;
        available -= bytes;
        if (bytes)
            batch.addRead(bits, offset, bytes);
        offset += bytes;
    }
    return LoadQueue::All;
}

}  // namespace

bool queueCachedLevels(io::IAsyncMultiStream* batch, bool load, const CachedLevels& levels) {
    if (!batch || !load)
        return false;
    unsigned int locked = 0;
    // The batch is not asked for a length, so the largest unsigned value serves as the limit.
    if (queueReads(*batch, std::numeric_limits<unsigned int>::max(), levels, locked) == LoadQueue::All)
        return true;
    unlockFirst(levels, locked);
    return false;
}

io::IAsyncResult* beginCachedLoad(const std::string& name, const TextureCacheHeader& expected,
    TextureCacheHeader& entry, const CachedLevels& levels) {
    if (!io::asyncMultiStreamer || !io::cacheManager)
        return nullptr;
    SmartPtr<io::IAsyncStream> file = openMatchingEntry(name, expected, levels.volume, entry);
    if (!file)
        return nullptr;
    SmartPtr<io::IAsyncMultiStream> batch(io::asyncMultiStreamer->beginMultiStream(file.get()));
    if (!batch)
        return nullptr;
    unsigned int locked = 0;
    const LoadQueue queued = queueReads(*batch, file->getAvailableBytes(), levels, locked);
    if (queued != LoadQueue::All) {
        // The batch has not been started, so the level memory can be given back before the batch
        // is ended.
        unlockFirst(levels, locked);
        io::asyncMultiStreamer->endMultiStream(batch.get());
        // Only a short file condemns the entry; a level that could not be locked says nothing
        // about its contents, so the entry is kept.
        if (queued == LoadQueue::FileShort)
            io::cacheManager->invalidate(name);
        return nullptr;
    }
    batch->start();
    return batch.detach();
}

bool endCachedLoad(io::IAsyncResult* result, const CachedLevels& levels) {
    if (!io::endPendingMultiStream(result))
        return false;
    unlockFirst(levels, levels.count);
    return true;
}

bool endCachedSave(io::IAsyncResult* result, const CachedLevels& levels) {
    // Until the result reports completion the levels stay locked, since the save may still be
    // using their memory.
    if (!result || !result->isCompleted())
        return false;
    unlockFirst(levels, levels.count);
    return true;
}

}  // namespace quor::tal2::rend
