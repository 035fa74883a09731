// The path-map file of a cell map: five geometry values, the special blocks' fill patterns, then one record
// per block (a special block's index, or -1 and the block's words), all little-endian 32-bit values. A file
// is read whole and checked before the map takes anything from it.
#include "game/ai/path/CellMap.h"
#include "game/ai/path/FileWords.h"

#include "io/file/File.h"

#include <limits>
#include <optional>

namespace quor::gw::ai {

namespace {

using quor::tal2::io::File;
using quor::tal2::io::GamePath;

bool readWord(File& file, std::uint32_t& value) {
    unsigned char bytes[4];
    if (file.read(bytes, 4) != 4)
        return false;
    value = wordAt(bytes);
    return true;
}

// Joins the two strings without adding a separator; an empty result makes the callers fail before
// opening anything.
std::optional<GamePath> fileIn(const GamePath& directory, const std::string& name) {
    return GamePath::confine(directory.str() + name);
}

}  // namespace

std::string CellMap::rawFileBytes() {
    // Equal corners make forArea wrap round the whole map, so blocks that match a special one are
    // stored below as a single index.
    pack(MapPos(0, 0, 0), MapPos(0, 0, 0));
    std::string bytes;
    for (int value : {mBlocksXLog2, mBlocksZLog2, mBlockShift, mLevelShift, mBitShift})
        putWord(bytes, static_cast<std::uint32_t>(value));
    putWord(bytes, static_cast<std::uint32_t>(mSpecials.size()));
    // One word stands for the block, since special blocks are filled with a single repeated word.
    for (const std::uint32_t* special : mSpecials)
        putWord(bytes, special[0]);
    for (std::size_t i = 0; i < mBlocks.size(); ++i) {
        // A null entry is not on the special list either, so it is written as -1 and a block of
        // zeros. A new map of 16 x 16 blocks with two specials takes 24 + 8 + 1024 = 1056 bytes.
        const int special = mPrivate[i] ? -1 : getSpecialCellId(mBlocks[i]);
        putWord(bytes, static_cast<std::uint32_t>(special));
        if (special < 0)
            for (int w = 0; w < mWordsPerBlock; ++w)
                putWord(bytes, mBlocks[i] ? mBlocks[i][w] : 0u);
    }
    return bytes;
}

bool CellMap::saveRawFile(const GamePath& directory) {
    const std::optional<GamePath> path = fileIn(directory, mName + ".raw");
    File file;
    if (!path || !file.open(*path, quor::tal2::io::FM_CREATE, quor::tal2::io::FA_WRITE))
        return false;
    const std::string bytes = rawFileBytes();
    return file.write(bytes);
}

bool CellMap::loadRawFile(const GamePath& directory) {
    const std::optional<GamePath> path = fileIn(directory, mName + ".raw");
    File file;
    if (!path || !file.open(*path, quor::tal2::io::FM_OPEN_EXISTING, quor::tal2::io::FA_READ))
        return false;
    return readRawFile(file);
}

bool CellMap::readRawFile(File& file) {
    // Listed in the order rawFileBytes writes them. Demanding equality lets the rest rely on the
    // present size of mBlocks and on mWordsPerBlock.
    const std::uint32_t own[5] = {std::uint32_t(mBlocksXLog2), std::uint32_t(mBlocksZLog2), std::uint32_t(mBlockShift),
        std::uint32_t(mLevelShift), std::uint32_t(mBitShift)};
    for (std::uint32_t expected : own) {
        std::uint32_t value = 0;
        if (!readWord(file, value) || value != expected)
            return false;
    }
    std::uint32_t count = 0;
    if (!readWord(file, count))
        return false;
    const unsigned int size = file.getSize();
    // The 24 bytes are the six words already read, and each fill takes 4 more, so a 1056-byte file
    // allows a count of at most 258. This bounds the loop below before it starts.
    if (size >= 24u && count > (size - 24u) / 4u)
        return false;
    // Everything the file holds goes into scratch first; the map takes it only once all of it checked out.
    std::vector<std::uint32_t> fills;
    fills.reserve(std::min<std::uint32_t>(count, 65536u));
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t fill = 0;
        if (!readWord(file, fill))
            return false;
        fills.push_back(fill);
    }
    const std::size_t blockBytes = std::size_t(mWordsPerBlock) * 4;
    std::vector<std::int32_t> indexes(mBlocks.size());
    std::vector<std::uint32_t> words;
    std::vector<unsigned char> raw(blockBytes);
    for (std::int32_t& index : indexes) {
        std::uint32_t value = 0;
        if (!readWord(file, value))
            return false;
        index = static_cast<std::int32_t>(value);
        // Any value with the top bit set, not just -1, announces a block's own words. An index
        // must stay below count because it later selects from mSpecials.
        if (index >= 0) {
            if (std::uint32_t(index) >= count)
                return false;
            continue;
        }
        if (file.read(raw.data(), static_cast<unsigned int>(blockBytes)) != blockBytes)
            return false;
        for (std::size_t w = 0; w < std::size_t(mWordsPerBlock); ++w)
            words.push_back(wordAt(&raw[4 * w]));
    }
    // Every block the new contents need, before anything of the old goes.
    std::vector<std::uint32_t*> made;
    // The new blocks are ordered with the shared ones first, then one per owned block. If an
    // allocation fails, those made so far are freed and the map still has its old contents.
    const std::size_t privateCount = words.size() / std::size_t(mWordsPerBlock);
    made.reserve(fills.size() + privateCount);
    for (std::size_t i = 0; i < fills.size() + privateCount; ++i) {
        std::uint32_t* block = allocBlock();
        if (!block) {
            for (std::uint32_t* unused : made)
                freeBlock(unused);
            return false;
        }
        made.push_back(block);
    }
    // This also empties mSpecials and clears mPrivate, so the special list becomes the file's and
    // the flag is set below just for entries with words.
    releaseAllBlocks();
    for (std::size_t i = 0; i < fills.size(); ++i) {
        std::fill(made[i], made[i] + mWordsPerBlock, fills[i]);
        mSpecials.push_back(made[i]);
    }
    // next and source advance together, for owned entries alone. With two fills and indexes 0, -1,
    // 1, -1, made[2] goes to block 1 and made[3] to block 3.
    std::size_t next = fills.size();
    const std::uint32_t* source = words.data();
    for (std::size_t i = 0; i < mBlocks.size(); ++i) {
        if (indexes[i] >= 0) {
            mBlocks[i] = mSpecials[std::size_t(indexes[i])];
            continue;
        }
        std::copy(source, source + mWordsPerBlock, made[next]);
        source += mWordsPerBlock;
        mBlocks[i] = made[next++];
        mPrivate[i] = 1;
    }
    return true;
}

std::string CellMap::image8Bit() const {
    // Counts the cells of whole blocks, so a grid smaller than a block still yields the full
    // block. 16 blocks of side 64 at level shift 1 give 1024 >> 1 = 512.
    const int width = (mBlocksX << mBlockShift) >> mLevelShift;
    const int height = (mBlocksZ << mBlockShift) >> mLevelShift;
    const std::uint64_t top = mBitsPerCell >= 32 ? 0xFFFFFFFFull : (1ull << mBitsPerCell) - 1ull;
    // The top cell value lands on 255: 1-bit cells scale by 255, 2-bit by 85, 4-bit by 17 and
    // 8-bit by 1.
    const std::uint64_t scale = 255ull / top;
    std::string bytes;
    bytes.reserve(std::size_t(width) * std::size_t(height));
    for (int z = 0; z < height; ++z)
        for (int x = 0; x < width; ++x) {
            const std::uint64_t value = getPixel(MapPos(x << mLevelShift, 0, z << mLevelShift));
            bytes.push_back(static_cast<char>((value * scale) & 0xFFu));
        }
    return bytes;
}

bool CellMap::save8BitRawFile(const GamePath& directory) const {
    const std::optional<GamePath> path = fileIn(directory, mName + "8Bit.raw");
    File file;
    if (!path || !file.open(*path, quor::tal2::io::FM_CREATE, quor::tal2::io::FA_WRITE))
        return false;
    return file.write(image8Bit());
}

}  // namespace quor::gw::ai
