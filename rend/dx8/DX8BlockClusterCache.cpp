// A cluster's cache file: a header of one entry per block (format, block format, size) and the blocks'
// bytes behind it. Clusters are cachable only when asked; nothing in the engine asks yet.
#include "rend/dx8/DX8BlockCluster.h"

#include "core/SmartPtr.h"
#include "io/api/IAsyncMultiStreamer.h"
#include "io/api/ICacheManager.h"
#include "io/file/StreamHelpers.h"
#include "rend/dx8/DX8Block.h"

namespace quor::tal2::rend {

namespace {

// One header record. Vertex blocks give their native format and size here, not the engine format
// by which the mappers are grouped.
struct CacheEntry {
    unsigned int format, blockFormat, size;
};

CacheEntry entryOf(IDX8VertexBlockImpl* block) {
    return {block->getVertexFormatNative(), block->getBlockFormat(), block->getSizeBytesNative()};
}

CacheEntry entryOf(IDX8IndexBlockImpl* block) {
    return {block->getIndexFormat(), block->getBlockFormat(), block->getSizeBytes()};
}

// Reads one little-endian word. A short read gives false and leaves value as it was.
bool readWord(io::IStream* stream, unsigned int& value) {
    unsigned char bytes[4];
    if (stream->read(bytes, 4) != 4)
        return false;
    value = io::decodeLE<unsigned int>(bytes);
    return true;
}

}  // namespace

// Writes the count, then all vertex blocks, then all index blocks, three words each. validate()
// reads the entries back in this same order, so the two must change together.
void DX8BlockCluster::writeCacheHeader(io::IStream* stream) {
    io::write(stream, static_cast<unsigned int>(mVertexBlocks.size() + mIndexBlocks.size()));
    auto writeEntry = [&](const CacheEntry& entry) {
        io::write(stream, entry.format);
        io::write(stream, entry.blockFormat);
        io::write(stream, entry.size);
    };
    for (IDX8VertexBlockImpl* block : mVertexBlocks)
        writeEntry(entryOf(block));
    for (IDX8IndexBlockImpl* block : mIndexBlocks)
        writeEntry(entryOf(block));
}

template <class VertexOp, class IndexOp>
bool DX8BlockCluster::runOverMappers(ResourceFunction function, VertexOp vertexOp, IndexOp indexOp) {
    // With no blocks to visit the answer stays true. Unloading never calls the operations either,
    // so it answers true as well, and unload() can pass a null stream.
    bool answer = true;
    for (unsigned int format : mVertexFormats)
        for (IDX8VertexBlockMapperImpl* mapper : mVertexMappers[format]) {
            if (function == ResourceUnload) {
                mapper->releaseVertexBuffer();
                continue;
            }
            for (IDX8VertexBlockImpl* block : mapper->getVertexBlocks())
                answer = vertexOp(block);
        }
    for (auto& mappers : mIndexMappers)
        for (IDX8IndexBlockMapperImpl* mapper : mappers) {
            if (function == ResourceUnload) {
                mapper->releaseIndexBuffer();
                continue;
            }
            for (IDX8IndexBlockImpl* block : mapper->getIndexBlocks())
                answer = indexOp(block);
        }
    return answer;
}

bool DX8BlockCluster::execResourceFuncOld(io::IStream* stream, ResourceFunction function) {
    blockError() << "execResourceFunc(";
    // The header has to go out before the block bytes, since loading expects those bytes right
    // behind it.
    if (function == ResourceSave && mCachable && stream)
        writeCacheHeader(stream);
    const bool load = function == ResourceLoad;
    return runOverMappers(
        function, [&](IDX8VertexBlockImpl* block) { return block->doCachingOld(stream, load); },
        [&](IDX8IndexBlockImpl* block) { return block->doCachingOld(stream, load); });
}

bool DX8BlockCluster::execResourceFunc(io::IAsyncMultiStream* stream, ResourceFunction function) {
    blockError() << "execResourceFunc(";
    // Block bytes start just past the header: the count and three words per block.
    int offset = static_cast<int>(4 + 12 * mExpectedBlockCount);
    const bool load = function == ResourceLoad;
    return runOverMappers(
        function, [&](IDX8VertexBlockImpl* block) { return block->doCaching(stream, offset, load); },
        [&](IDX8IndexBlockImpl* block) { return block->doCaching(stream, offset, load); });
}

bool DX8BlockCluster::unlockBlocks() {
    bool unlocked = true;
    for (IDX8VertexBlockImpl* block : mVertexBlocks)
        unlocked = block->nativeUnlock() && unlocked;
    for (IDX8IndexBlockImpl* block : mIndexBlocks)
        unlocked = block->nativeUnlock() && unlocked;
    return unlocked;
}

io::IAsyncResult* DX8BlockCluster::beginLoad() {
    if (!io::asyncMultiStreamer || !io::cacheManager)
        return nullptr;
    SmartPtr<io::IAsyncStream> file(io::cacheManager->open(mName));
    if (!file)
        return nullptr;
    SmartPtr<io::IAsyncMultiStream> batch(io::asyncMultiStreamer->beginMultiStream(file.get()));
    if (!batch)
        return nullptr;
    // A batch that cannot take every block, or does not start, leaves no block locked behind it.
    if (!execResourceFunc(batch.get(), ResourceLoad) || !batch->start()) {
        // The batch is ended before the blocks are unlocked, because its queued reads point into
        // their locked memory.
        io::asyncMultiStreamer->endMultiStream(batch.get());
        unlockBlocks();
        return nullptr;
    }
    // Hands the batch's reference to the caller, who passes it to endLoad to finish the load. The
    // file pointer drops its own reference on return.
    return batch.detach();
}

bool DX8BlockCluster::endLoad(io::IAsyncResult* result) { return io::endPendingMultiStream(result) && unlockBlocks(); }

bool DX8BlockCluster::save() {
    if (!mCachable || !io::cacheManager)
        return false;
    io::IStream* stream = io::cacheManager->create(mName);
    if (!stream)
        return false;
    const bool saved = execResourceFuncOld(stream, ResourceSave);
    stream->release();
    return saved;
}

bool DX8BlockCluster::unload() {
    if (!mCachable || !execResourceFuncOld(nullptr, ResourceUnload))
        return false;
    // Set directly, since the buffers have just been released. It holds until updateLost looks at
    // the blocks again.
    mLost = true;
    return true;
}

// Only asks whether a file of this name exists in the cache; whether its header still fits the
// blocks is settled by validate().
bool DX8BlockCluster::isCached() { return io::cacheManager && io::cacheManager->isCached(mName); }

// Rebuilds the per-block lists and the total size from the live blocks and compares them with the
// file's header. True means that the cluster is cachable, not that a matching file was found: a
// missing file changes nothing, and a stale one is thrown out. Blocks of 400, 400 and 120 bytes
// give a total of 920.
bool DX8BlockCluster::validate() {
    mCacheFormats.clear();
    mCacheBlockFormats.clear();
    mCacheSizes.clear();
    mTotalSize = 0;
    if (!mCachable)
        return false;
    io::IStream* file = io::cacheManager ? io::cacheManager->open(mName) : nullptr;
    const unsigned int blocks = static_cast<unsigned int>(mVertexBlocks.size() + mIndexBlocks.size());
    mExpectedBlockCount = blocks;
    bool stale = file && (!readWord(file, mExpectedBlockCount) || mExpectedBlockCount != blocks);
    auto check = [&](const CacheEntry& entry) {
        // After the first mismatch nothing more is read, but the entries below are still recorded,
        // so the lists and the total cover every block.
        if (file && !stale) {
            CacheEntry cached{};
            stale = !readWord(file, cached.format) || !readWord(file, cached.blockFormat) ||
                    !readWord(file, cached.size) || cached.format != entry.format ||
                    cached.blockFormat != entry.blockFormat || cached.size != entry.size;
        }
        mCacheFormats.push_back(entry.format);
        mCacheBlockFormats.push_back(entry.blockFormat);
        mCacheSizes.push_back(entry.size);
        mTotalSize += entry.size;
    };
    for (IDX8VertexBlockImpl* block : mVertexBlocks)
        check(entryOf(block));
    for (IDX8IndexBlockImpl* block : mIndexBlocks)
        check(entryOf(block));
    // The stream is closed before the file is invalidated, so the cache does not drop a file this
    // function still holds open. The cache manager needs no test below, because stale can only be
    // set when it has opened a file.
    if (file)
        file->release();
    if (stale)
        io::cacheManager->invalidate(mName);
    return true;
}

}  // namespace quor::tal2::rend
