// The packing side of FlatArchive: alignment, compression and writing one file's stored data. The
// stand-alone packer (FlatArchivePacker) writes through the same functions.
#include "core/Debug.h"
#include "io/file/ArchivePaths.h"
#include "io/file/FlatArchive.h"
#include "io/file/FlatLZO.h"
#include "io/file/StreamHelpers.h"

#include <algorithm>
#include <limits>

namespace quor::tal2::io {

namespace {

// An empty write succeeds without touching the stream, so data may be null when size is 0.
bool writeAll(IStream* stream, const void* data, std::size_t size) {
    return size == 0 || stream->write(data, static_cast<unsigned int>(size)) == size;
}

}  // namespace

unsigned int FlatArchive::roundAlignment(unsigned int alignment) {
    // 0 means no alignment and stays 0. From 0x80000000 up, no larger power of two fits in 32
    // bits: the shift would give 0 and the loop would never end.
    if (alignment == 0 || alignment >= 0x80000000u)
        return alignment;
    unsigned int power = 1;
    // An exact power moves up as well: 48 gives 64, and 64 gives 128.
    while (power <= alignment)
        power <<= 1;
    return power;
}

void FlatArchive::setAlignment(unsigned int alignment) { mAlignment = roundAlignment(alignment); }

void FlatArchive::setCompression(FACompression compression) {
    mCompression = compression;
    if (compression == FAC_LZO)
        initLZO();
}

// Deleted entries count too, so new data lands behind their bytes. Without entries the result is
// the header's size. Sums are made in 64 bits and capped; writeFileData refuses an offset as high
// as the cap, where a wrapped one would point back into the archive.
std::uint32_t FlatArchive::dataEnd() const {
    std::uint64_t end = kFlatHeaderSize;
    for (const auto& [name, entry] : mFileList)
        end = std::max(end, std::uint64_t(entry.dataOffset) + entry.storedSize);
    for (const File& entry : mDeletedFiles)
        end = std::max(end, std::uint64_t(entry.dataOffset) + entry.storedSize);
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(end, std::numeric_limits<std::uint32_t>::max()));
}

bool FlatArchive::writeFile(const std::string& path, const void* data, unsigned int size, bool) {
    File entry;
    if (!mArchiveStream ||
        !writeFileData(mArchiveStream, dataEnd(), mAlignment, mCompression, data, size, entry))
        return false;
    // Reached only after the bytes are written, so a failed write leaves any earlier entry of that
    // name in use.
    mFileList[lookupKey(path)] = entry;
    return true;  // the table itself is never written back here
}

bool FlatArchive::writeFileData(INonlinearStream* stream, std::uint32_t dataOffset, unsigned int alignment,
                                FACompression compression, const void* data, unsigned int size, File& entry) {
    std::vector<LZOBlockEntry> blocks;
    std::vector<unsigned char> compressed;
    std::uint64_t storedSize = size;
    if (compression == FAC_LZO) {
        // Compression comes before any seek or write, because the block count and table precede
        // the compressed bytes and depend on them.
        if (!compressBlocks(LZO_METHOD_1X_999, static_cast<const unsigned char*>(data), size, blocks, compressed))
            return false;
        storedSize = 4 + std::uint64_t(blocks.size()) * kFlatBlockEntrySize + compressed.size();
    } else if (compression != FAC_NONE) {
        debugError() << "Unsupported compression: " << unsigned(compression);
        return false;
    }

    std::uint64_t offset = dataOffset;
    // The mask needs a power of two. With alignment 64 and offset 100, 100 & 63 is 36, so 28 bytes
    // of padding move the data to 128; an offset of 128 needs none.
    std::uint64_t padding = alignment && (offset & (alignment - 1)) ? alignment - (offset & (alignment - 1)) : 0;
    // Seeks take a signed int, so no stored byte may lie beyond its largest value.
    if (offset + padding + storedSize > std::uint64_t(std::numeric_limits<int>::max())) {
        debugError() << "Archive too large: " << offset + padding + storedSize << " bytes";
        return false;
    }
    if (!stream->seek(SEEK_ORIGIN_BEGIN, static_cast<int>(offset)) ||
        !writeAll(stream, std::vector<unsigned char>(padding, kFlatPaddingByte).data(), padding)) {
        debugError() << "Cannot write the archive's padding at " << offset;
        return false;
    }
    offset += padding;

    bool written;
    if (compression == FAC_LZO) {
        // FlatLZOReadStream::readBlockTable reads this same order back: count, table, compressed
        // bytes.
        written = write(stream, static_cast<unsigned int>(blocks.size())) == 4;
        for (const LZOBlockEntry& block : blocks)
            written = written && write(stream, block.compressedSize) == 4 &&
                      write(stream, block.uncompressedSize) == 4 && write(stream, block.offset) == 4;
        written = written && writeAll(stream, compressed.data(), compressed.size());
    } else {
        written = writeAll(stream, data, size);
    }
    if (!written) {
        debugError() << "Cannot write " << storedSize << " bytes of file data at " << offset;
        return false;
    }
    // The caller's entry is filled only on success; addFile then replaces the zero time with its
    // own.
    entry.storedSize = static_cast<std::uint32_t>(storedSize);
    entry.size = size;
    entry.dataOffset = static_cast<std::uint32_t>(offset);
    entry.time = 0;
    entry.reserved = 0;
    return true;
}

}  // namespace quor::tal2::io
