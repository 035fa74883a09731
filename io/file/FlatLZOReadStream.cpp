/*
 * Presents a compressed entry as a plain stream of its uncompressed bytes. The constructor loads
 * the head of the stored data and the block table; read then maps the position to a block and
 * takes its compressed bytes from the head or, beyond it, from the archive's stream. Positions
 * count uncompressed bytes, while block offsets count compressed ones, and mBlockStarts links the
 * two.
 */
#include "io/file/FlatLZOReadStream.h"

#include "core/Debug.h"
#include "io/file/FlatLZO.h"
#include "io/file/StreamHelpers.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace quor::tal2::io {

FlatLZOReadStream::FlatLZOReadStream(FlatArchive* archive, const FlatArchive::File& entry, const std::string& path)
    : FlatArchiveStream(archive, entry, path) {
    // The base class has to be set up first, as this uses mArchive, mEntry and mPath. A bad table
    // does not fail the construction; it shows later as short reads.
    readBlockTable();
}

namespace {

// The leading bytes of an entry read at once when its stream is made: the block count, the table and, for
// most files, every compressed block, so a whole small file costs one read of the archive.
constexpr std::uint32_t kHeadReadSize = 256u << 10;

}  // namespace

void FlatLZOReadStream::readBlockTable() {
    if (mEntry.storedSize < 4)
        return;
    // The table checked the entry's data against the archive's size, so a mapped entry lies inside it.
    INonlinearStream* stream = mArchive->getArchiveStream();
    // With the whole archive in memory the head covers the entire entry, so neither the separate
    // table read nor the block read from the stream is needed.
    if (const unsigned char* bytes = mArchive->getArchiveBytes()) {
        mHead = bytes + mEntry.dataOffset;
        mHeadSize = mEntry.storedSize;
    } else {
        if (!stream || !stream->seek(SEEK_ORIGIN_BEGIN, static_cast<int>(mEntry.dataOffset)))
            return;
        mHeadSize = std::min(mEntry.storedSize, kHeadReadSize);
        mHeadCopy = std::make_unique_for_overwrite<unsigned char[]>(mHeadSize);
        // The head shrinks to what was really read, so later checks against mHeadSize never accept
        // bytes that did not arrive.
        mHeadSize = stream->read(mHeadCopy.get(), mHeadSize);
        mHead = mHeadCopy.get();
    }
    if (mHeadSize < 4)
        return;
    std::uint32_t count = decodeLE<std::uint32_t>(mHead);
    // The table and the compressed bytes all lie inside the entry's stored data.
    std::uint64_t dataSize = mEntry.storedSize - 4;
    // Checked in 64 bits before anything is allocated, so a damaged count cannot wrap or ask for a
    // huge table.
    if (std::uint64_t(count) * kFlatBlockEntrySize > dataSize) {
        debugError() << "Archive entry " << mPath << ": block count " << count << " exceeds its data";
        return;
    }
    dataSize -= std::uint64_t(count) * kFlatBlockEntrySize;
    // With 3 blocks and 12-byte table entries, the compressed bytes start at 4 + 36 = 40 within
    // the entry.
    mBlockDataStart = 4 + std::uint64_t(count) * kFlatBlockEntrySize;
    const unsigned char* table = mHead + 4;
    std::vector<unsigned char> longTable;
    if (mBlockDataStart > mHeadSize) {
        // A table longer than the head (files of many megabytes): read on its own, checked above.
        longTable.resize(std::size_t(count) * kFlatBlockEntrySize);
        if (!stream->seek(SEEK_ORIGIN_BEGIN, static_cast<int>(mEntry.dataOffset + 4)))
            return;
        longTable.resize(stream->read(longTable.data(), static_cast<unsigned int>(longTable.size())));
        table = longTable.data();
        // After a short read only the table entries that arrived whole are used.
        count = static_cast<std::uint32_t>(longTable.size() / kFlatBlockEntrySize);
    }
    mBlockTable.reserve(count);
    mBlockStarts.reserve(count);
    std::uint64_t start = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const unsigned char* bytes = table + std::size_t(i) * kFlatBlockEntrySize;
        FlatArchive::LZOBlockEntry block;
        block.compressedSize = decodeLE<std::uint32_t>(bytes);
        block.uncompressedSize = decodeLE<std::uint32_t>(bytes + 4);
        block.offset = decodeLE<std::uint32_t>(bytes + 8);
        // The limits match the buffers: a block unpacks into kFlatBlockSize bytes, and mCompressed
        // is sized for the worst case of one block.
        if (block.uncompressedSize > kFlatBlockSize || block.compressedSize > lzoWorstCase(kFlatBlockSize) ||
            std::uint64_t(block.offset) + block.compressedSize > dataSize) {
            debugError() << "Archive entry " << mPath << ": block " << i << " is damaged";
            // Stops instead of skipping, because the start of each later block depends on the
            // sizes of those before it.
            break;
        }
        mBlockTable.push_back(block);
        mBlockStarts.push_back(start);
        start += block.uncompressedSize;
    }
}

unsigned int FlatLZOReadStream::getSize() { return mEntry.size; }

// The end is exclusive, so a position on a border belongs to the following block and an empty
// block contains nothing.
bool FlatLZOReadStream::blockContains(int block, unsigned int position) const {
    std::uint64_t start = mBlockStarts[block];
    return start <= position && position < start + mBlockTable[block].uncompressedSize;
}

// Returns -1 past the last kept block, which happens when the table was cut short at a damaged
// entry.
int FlatLZOReadStream::findBlock(unsigned int position) const {
    for (std::size_t i = 0; i < mBlockTable.size(); ++i)
        if (blockContains(static_cast<int>(i), position))
            return static_cast<int>(i);
    return -1;
}

bool FlatLZOReadStream::decompressInto(int block, unsigned char* target) {
    const FlatArchive::LZOBlockEntry& entry = mBlockTable[block];
    std::uint64_t begin = mBlockDataStart + entry.offset;
    const unsigned char* source = nullptr;
    // Only a block lying wholly in the head is used from there; one that straddles its end is read
    // again in full.
    if (begin + entry.compressedSize <= mHeadSize) {
        source = mHead + begin;
    } else {
        // Grown straight to the worst case, so the buffer is allocated once for all blocks.
        if (mCompressed.size() < entry.compressedSize)
            mCompressed.resize(lzoWorstCase(kFlatBlockSize));
        INonlinearStream* stream = mArchive->getArchiveStream();
        if (stream && stream->seek(SEEK_ORIGIN_BEGIN, static_cast<int>(mEntry.dataOffset + begin)) &&
            stream->read(mCompressed.data(), entry.compressedSize) == entry.compressedSize)
            source = mCompressed.data();
    }
    if (!source || !decompressBlock(FlatArchive::LZO_METHOD_1X_999, source, entry.compressedSize, target,
                       entry.uncompressedSize)) {
        debugError() << "Archive entry " << mPath << ": block " << block << " cannot be decompressed";
        return false;
    }
    return true;
}

bool FlatLZOReadStream::loadBlock(int block) {
    // Cleared first, because a failed decompression may leave mDecompressed half overwritten, and
    // it must not pass for the earlier block.
    mCurrentBlock = -1;
    mDecompressed.resize(kFlatBlockSize);
    if (!decompressInto(block, mDecompressed.data()))
        return false;
    mCurrentBlock = block;
    return true;
}

unsigned int FlatLZOReadStream::read(void* buffer, unsigned int count) {
    if (count == 0)
        return 0;
    // Relies on mPosition never exceeding the size; otherwise the subtraction would wrap.
    count = std::min(count, getSize() - mPosition);
    auto* target = static_cast<unsigned char*>(buffer);
    unsigned int copied = 0;
    // From position 30000, a read of 50000 in full 32768-byte blocks copies 2768 bytes from block
    // 0, unpacks block 1 straight into the buffer, and copies the last 14464 from block 2.
    while (copied < count) {
        if (mCurrentBlock < 0 || !blockContains(mCurrentBlock, mPosition)) {
            int block = findBlock(mPosition);
            if (block < 0)
                break;
            // A whole block the caller asked for goes straight into the caller's buffer.
            unsigned int blockSize = mBlockTable[block].uncompressedSize;
            // Needs both the block's first byte and room for all of it, since decompression cannot
            // start midway or stop early. The cached block stays valid, as mDecompressed is not
            // touched.
            if (mBlockStarts[block] == mPosition && count - copied >= blockSize) {
                if (!decompressInto(block, target + copied))
                    break;
                copied += blockSize;
                mPosition += blockSize;
                continue;
            }
            if (!loadBlock(block))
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

// The copy reads its own head and table and is not given this stream's position.
IStream* FlatLZOReadStream::clone() { return new FlatLZOReadStream(mArchive, mEntry, mPath); }

}  // namespace quor::tal2::io

