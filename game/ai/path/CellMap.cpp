/*
 * Keeps small cells packed in 32-bit words, with copy-on-write per block. An mBlocks entry points
 * either to a block on the mSpecials list or to one it owns, and mPrivate records which, so the
 * two arrays must change together. Reads go from position to block, then to word and bit offset;
 * writes first pass through writableBlock, which swaps a shared block for a copy. unPack and pack
 * walk an area through forArea. The class at the end wraps a map for the road interface.
 */
#include "game/ai/path/CellMap.h"
#include "game/ai/path/RoadCellMap.h"

#include "core/ClassManager.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace quor::gw::ai {

namespace {

int clampShift(int shift, int low, int high) { return std::clamp(shift, low, high); }

}  // namespace

CellMap::CellMap(std::string name, int levelShift, int bitShift, int blockShift, int sizeXBits, int sizeZBits)
    : mName(std::move(name)) {
    mBitShift = clampShift(bitShift, 0, 5);
    mBitsPerCell = 1 << mBitShift;
    mLevelShift = clampShift(levelShift, 0, 30);
    mBlockShift = clampShift(blockShift, mLevelShift, 30);
    mBlockSide = 1 << mBlockShift;
    // A grid smaller than one block still has that block.
    mBlocksXLog2 = clampShift(sizeXBits - mBlockShift, 0, 30);
    mBlocksZLog2 = clampShift(sizeZBits - mBlockShift, 0, 30);
    mBlocksX = 1 << mBlocksXLog2;
    mBlocksZ = 1 << mBlocksZLog2;
    mBitsPerBlockRowLog2 = mBitShift + mBlockShift - mLevelShift;
    // Logs of bits per cell and cells per block, less 5 for a 32-bit word: 2-bit cells (shift 1)
    // in 64 x 64 blocks at level 0 give 1 + 12 - 5 = 8, so 256 words. The floor of 1 gives tiny
    // blocks two words.
    mWordsPerBlockLog2 = std::max(1, mBitShift + 2 * (mBlockShift - mLevelShift) - 5);
    mWordsPerBlock = 1 << mWordsPerBlockLog2;
    if (quor::tal2::classManager)
        mPool.reset(quor::tal2::createMemoryPool(mWordsPerBlock * 4, 4096, false, 0));
    addSpecialCell(0x00000000u);
    addSpecialCell(0xFFFFFFFFu);
    std::uint32_t* zeros = nullptr;
    // Searched by content, since addSpecialCell adds nothing when allocation fails and the first
    // entry may then be the all-ones block. With no zero block the entries start null, which
    // getPixel reads as 0.
    for (std::uint32_t* special : mSpecials)
        if (special && special[0] == 0) {
            zeros = special;
            break;
        }
    mBlocks.assign(std::size_t(mBlocksX) * std::size_t(mBlocksZ), zeros);
    mPrivate.assign(mBlocks.size(), 0);
}

CellMap::~CellMap() { releaseAllBlocks(); }

// Owned blocks go back through mBlocks, shared ones once through mSpecials; freeing a shared block
// per entry would free it repeatedly. The arrays keep their size, with null entries, so
// readRawFile can refill them.
void CellMap::releaseAllBlocks() {
    for (std::size_t i = 0; i < mBlocks.size(); ++i)
        if (mPrivate[i])
            freeBlock(mBlocks[i]);
    for (std::uint32_t* special : mSpecials)
        freeBlock(special);
    mSpecials.clear();
    std::fill(mBlocks.begin(), mBlocks.end(), nullptr);
    std::fill(mPrivate.begin(), mPrivate.end(), 0);
}

std::uint32_t* CellMap::allocBlock() {
    const std::size_t bytes = std::size_t(mWordsPerBlock) * 4;
    void* block = mPool ? mPool->alloc(bytes) : ::operator new(bytes, std::nothrow);
    return static_cast<std::uint32_t*>(block);
}

void CellMap::freeBlock(std::uint32_t* block) {
    if (!block)
        return;
    if (mPool)
        mPool->free(block);
    else
        ::operator delete(block);
}

bool CellMap::sameWords(const std::uint32_t* a, const std::uint32_t* b) const {
    return a && b && std::memcmp(a, b, std::size_t(mWordsPerBlock) * 4) == 0;
}

unsigned int CellMap::cellInBlock(const MapPos& position, unsigned int& offset) const {
    const unsigned int within = unsigned(mBlockSide - 1);
    const unsigned int column = (static_cast<unsigned int>(position.x) & within) >> mLevelShift;
    const unsigned int row = (static_cast<unsigned int>(position.z) & within) >> mLevelShift;
    // Cells are numbered row by row. With 2-bit cells, 64 x 64 blocks and level shift 0, position
    // (70, 3) is column 6, row 3, so k = 198; at 16 cells a word that is word 12, bit offset 12.
    const unsigned int k = (row << (mBlockShift - mLevelShift)) + column;
    const int cellsPerWordLog2 = 5 - mBitShift;
    offset = (k & ((1u << cellsPerWordLog2) - 1u)) << mBitShift;
    return k >> cellsPerWordLog2;
}

unsigned int CellMap::getPixel(const MapPos& position) const {
    const std::uint32_t* block = mBlocks[blockIndex(position)];
    if (!block)
        return 0;
    unsigned int offset = 0;
    const unsigned int word = cellInBlock(position, offset);
    const std::uint32_t mask = mBitsPerCell >= 32 ? 0xFFFFFFFFu : (1u << mBitsPerCell) - 1u;
    return (block[word] >> offset) & mask;
}

std::uint32_t* CellMap::writableBlock(const MapPos& position) {
    const std::size_t index = blockIndex(position);
    if (mPrivate[index])
        return mBlocks[index];
    // A shared block is never written: every block pointing at it would change.
    std::uint32_t* copy = allocBlock();
    if (!copy)
        return nullptr;
    // A null entry reads as 0, so its copy starts as zeros to leave the block's other cells
    // unchanged.
    if (mBlocks[index])
        std::memcpy(copy, mBlocks[index], std::size_t(mWordsPerBlock) * 4);
    else
        std::memset(copy, 0, std::size_t(mWordsPerBlock) * 4);
    mBlocks[index] = copy;
    mPrivate[index] = 1;
    return copy;
}

void CellMap::setPixel(const MapPos& position, unsigned int value) {
    std::uint32_t* block = writableBlock(position);
    if (!block)
        return;
    unsigned int offset = 0;
    const unsigned int word = cellInBlock(position, offset);
    const std::uint32_t mask = mBitsPerCell >= 32 ? 0xFFFFFFFFu : (1u << mBitsPerCell) - 1u;
    block[word] = (block[word] & ~(mask << offset)) | (value << offset);
}

void CellMap::orPixel(const MapPos& position, unsigned int value) {
    // A numeric maximum, not a bitwise or: 1 raised with 2 becomes 2, not 3. Skipping equal or
    // lower values also leaves a shared block shared.
    if (getPixel(position) < value)
        setPixel(position, value);
}

void CellMap::setBlob(int x, int z, unsigned int value, const Brush& brush) {
    // Truncation centres odd widths: 5 covers x - 2 to x + 2, while 4 covers x - 2 to x + 1.
    const int left = x - static_cast<int>(0.5 * brush.mWidth);
    const int bottom = z - static_cast<int>(0.5 * brush.mHeight);
    for (unsigned int j = 0; j < brush.mHeight; ++j)
        for (unsigned int i = 0; i < brush.mWidth; ++i) {
            if (!brush.isSet(i, j))
                continue;
            const MapPos cell(left + int(i), 0, bottom + int(j));
            if (cell.isValid())
                setPixel(cell, value);
        }
}

template <class Visit>
void CellMap::forArea(const MapPos& min, const MapPos& max, Visit visit) {
    const int x0 = min.x >> mBlockShift, z0 = min.z >> mBlockShift;
    int x1 = max.x >> mBlockShift, z1 = max.z >> mBlockShift;
    // With 16 blocks, corners in blocks 14 and 2 become 14 to 18, and the mask below visits 14,
    // 15, 0, 1, 2. Equal corners, say 3 and 3, run 3 to 19 and visit block 3 twice, so visitors
    // must bear a repeat.
    if (x1 <= x0)
        x1 += mBlocksX;
    if (z1 <= z0)
        z1 += mBlocksZ;
    for (int bz = z0; bz <= z1; ++bz)
        for (int bx = x0; bx <= x1; ++bx) {
            const std::size_t row = std::size_t(unsigned(bz) & unsigned(mBlocksZ - 1));
            visit(row * std::size_t(mBlocksX) + (unsigned(bx) & unsigned(mBlocksX - 1)));
        }
}

void CellMap::unPack(const MapPos& min, const MapPos& max) {
    forArea(min, max, [this](std::size_t index) {
        if (mPrivate[index] || !mBlocks[index])
            return;
        std::uint32_t* copy = allocBlock();
        if (!copy)
            return;
        std::memcpy(copy, mBlocks[index], std::size_t(mWordsPerBlock) * 4);
        mBlocks[index] = copy;
        mPrivate[index] = 1;
    });
}

void CellMap::pack(const MapPos& min, const MapPos& max) {
    forArea(min, max, [this](std::size_t index) {
        // An entry already pointing at the special block is left before its words are compared.
        // When two specials have equal words, the earlier one wins; a block matching none stays as
        // it is.
        for (std::uint32_t* special : mSpecials) {
            if (special == mBlocks[index])
                return;
            if (!sameWords(special, mBlocks[index]))
                continue;
            // A block in the special list is only pointed away from, never given back.
            if (mPrivate[index])
                freeBlock(mBlocks[index]);
            mBlocks[index] = special;
            mPrivate[index] = 0;
            return;
        }
    });
}

void CellMap::addSpecialCell(std::uint32_t fill) {
    std::uint32_t* block = allocBlock();
    if (!block)
        return;
    // The fill is a whole word, not a cell value: 2-bit cells that all hold 1 need 0x55555555.
    std::fill(block, block + mWordsPerBlock, fill);
    mSpecials.push_back(block);
}

// Goes by address, so an owned block gets -1 even when its words equal a special's; getSpecialCell
// goes by words.
int CellMap::getSpecialCellId(const std::uint32_t* block) const {
    for (std::size_t i = 0; i < mSpecials.size(); ++i)
        if (mSpecials[i] == block)
            return static_cast<int>(i);
    return -1;
}

const std::uint32_t* CellMap::getSpecialCell(const std::uint32_t* block) const {
    for (const std::uint32_t* special : mSpecials)
        if (sameWords(special, block))
            return special;
    return block;
}

namespace {

// The terrain editor's road map.
class RoadCellMap final : public quor::tal2::tool::IRoadCellMap {
public:
    RoadCellMap(const std::string& name, int levelShift, int bitShift, int blockShift, int sizeXBits, int sizeZBits)
        : mMap(name, levelShift, bitShift, blockShift, sizeXBits, sizeZBits) {}
    void setPixel(int x, int z, unsigned int value) override {
        // A cell off the grid has no block to write.
        const MapPos position(x, 0, z);
        if (position.isValid())
            mMap.setPixel(position, value);
    }
    void unPack(int minX, int minZ, int maxX, int maxZ) override {
        mMap.unPack(MapPos(minX, 0, minZ), MapPos(maxX, 0, maxZ));
    }
    bool save8BitRawFile(const quor::tal2::io::GamePath& directory) const override {
        return mMap.save8BitRawFile(directory);
    }

private:
    CellMap mMap;
};

}  // namespace

std::unique_ptr<quor::tal2::tool::IRoadCellMap> makeRoadCellMap(
    const std::string& name, int levelShift, int bitShift, int blockShift, int sizeXBits, int sizeZBits) {
    return std::make_unique<RoadCellMap>(name, levelShift, bitShift, blockShift, sizeXBits, sizeZBits);
}

// RoadCellMap asks isValid of the position alone, while blockIndex wraps by the map's own block
// counts, so this size and the one given to makeRoadCellMap need to agree.
void setRoadGridSizeInBits(int xBits, int zBits) { MapPos::setSizeInBits(xBits, 0, zBits); }

}  // namespace quor::gw::ai
