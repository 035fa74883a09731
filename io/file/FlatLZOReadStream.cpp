#include "io/file/FlatLZOReadStream.h"

#include "core/Debug.h"
#include "io/file/FlatLZO.h"
#include "io/file/StreamHelpers.h"

#include <algorithm>
#include <cstring>

namespace quor::tal2::io {

FlatLZOReadStream::FlatLZOReadStream(FlatArchive* archive, const FlatArchive::File& entry, const std::string& path)
    : FlatArchiveStream(archive, entry, path), mDecompressed(kFlatBlockBufferSize) {
    readBlockTable();
}

void FlatLZOReadStream::readBlockTable() {
    INonlinearStream* stream = mArchive->getArchiveStream();
    std::uint32_t count = 0;
    if (!stream || mEntry.storedSize < 4 || !stream->seek(SEEK_ORIGIN_BEGIN, static_cast<int>(mEntry.dataOffset)) ||
        !safeRead(stream, count))
        return;
    // The table and the compressed bytes all lie inside the entry's stored data.
    std::uint64_t dataSize = mEntry.storedSize - 4;
    if (std::uint64_t(count) * kFlatBlockEntrySize > dataSize) {
        debugError() << "Archive entry " << mPath << ": block count " << count << " exceeds its data";
        return;
    }
    dataSize -= std::uint64_t(count) * kFlatBlockEntrySize;
    mBlockDataStart = std::uint64_t(mEntry.dataOffset) + 4 + std::uint64_t(count) * kFlatBlockEntrySize;
    mBlockTable.reserve(count);
    std::uint64_t start = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        FlatArchive::LZOBlockEntry block;
        if (!safeRead(stream, block.compressedSize) || !safeRead(stream, block.uncompressedSize) ||
            !safeRead(stream, block.offset))
            break;
        if (block.uncompressedSize > kFlatBlockSize || block.compressedSize > lzoWorstCase(kFlatBlockSize) ||
            std::uint64_t(block.offset) + block.compressedSize > dataSize) {
            debugError() << "Archive entry " << mPath << ": block " << i << " is damaged";
            break;
        }
        mBlockTable.push_back(block);
        mBlockStarts.push_back(start);
        start += block.uncompressedSize;
    }
}

unsigned int FlatLZOReadStream::getSize() { return mEntry.size; }

bool FlatLZOReadStream::blockContains(int block, unsigned int position) const {
    std::uint64_t start = mBlockStarts[block];
    return start <= position && position < start + mBlockTable[block].uncompressedSize;
}

int FlatLZOReadStream::findBlock(unsigned int position) const {
    for (std::size_t i = 0; i < mBlockTable.size(); ++i)
        if (blockContains(static_cast<int>(i), position))
            return static_cast<int>(i);
    return -1;
}

bool FlatLZOReadStream::loadBlock(int block) {
    mCurrentBlock = -1;
    const FlatArchive::LZOBlockEntry& entry = mBlockTable[block];
    if (mCompressed.size() < entry.compressedSize)
        mCompressed.resize(entry.compressedSize + entry.compressedSize / 2);
    INonlinearStream* stream = mArchive->getArchiveStream();
    if (!stream || !stream->seek(SEEK_ORIGIN_BEGIN, static_cast<int>(mBlockDataStart + entry.offset)) ||
        stream->read(mCompressed.data(), entry.compressedSize) != entry.compressedSize ||
        !decompressBlock(FlatArchive::LZO_METHOD_1X_999, mCompressed.data(), entry.compressedSize,
                         mDecompressed.data(), entry.uncompressedSize)) {
        debugError() << "Archive entry " << mPath << ": block " << block << " cannot be decompressed";
        return false;
    }
    mCurrentBlock = block;
    return true;
}

unsigned int FlatLZOReadStream::read(void* buffer, unsigned int count) {
    if (count == 0)
        return 0;
    count = std::min(count, getSize() - mPosition);
    auto* target = static_cast<unsigned char*>(buffer);
    unsigned int copied = 0;
    while (copied < count) {
        if (mCurrentBlock < 0 || !blockContains(mCurrentBlock, mPosition)) {
            int block = findBlock(mPosition);
            if (block < 0 || !loadBlock(block))
                break;
        }
        auto inBlock = static_cast<unsigned int>(mPosition - mBlockStarts[mCurrentBlock]);
        unsigned int piece = std::min(count - copied, mBlockTable[mCurrentBlock].uncompressedSize - inBlock);
        std::memcpy(target + copied, mDecompressed.data() + inBlock, piece);
        copied += piece;
        mPosition += piece;
    }
    return copied;
}

unsigned int FlatLZOReadStream::write(const void*, unsigned int) { return 0; }

IStream* FlatLZOReadStream::clone() { return new FlatLZOReadStream(mArchive, mEntry, mPath); }

}  // namespace quor::tal2::io

