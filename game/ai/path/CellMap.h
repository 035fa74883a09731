#pragma once
// One layer of packed cells (1 to 8 bits each) over a level's whole cell grid. Cells are stored in square
// blocks; a block whose words all equal one fill pattern points to a shared special block of that pattern
// instead of holding words of its own. Writing a cell gives its block private words first (unPack does so
// for an area); pack shares uniform blocks again. A map saves itself as a little-endian path-map file and
// can write an 8-bit grey image of itself.
#include "core/MemoryPool.h"
#include "core/SmartPtr.h"
#include "game/ai/api/MapPos.h"
#include "game/ai/path/Brush.h"
#include "io/api/GamePath.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quor::tal2::io {
class File;
}

namespace quor::gw::ai {

class CellMap {
public:
    // A cell covers 2^levelShift x 2^levelShift finest cells and holds 2^bitShift bits; a block spans
    // 2^blockShift finest cells a side. Every cell starts at 0.
    CellMap(std::string name, int levelShift, int bitShift, int blockShift, int sizeXBits, int sizeZBits);
    virtual ~CellMap();
    CellMap(const CellMap&) = delete;
    CellMap& operator=(const CellMap&) = delete;

    // Positions are finest-grid cells (x and z); callers keep them on the grid (MapPos::isValid). The
    // value written is not masked: callers pass values below 2^bits.
    virtual void setPixel(const MapPos& position, unsigned int value);
    // Raises the cell to the value when it holds less.
    virtual void orPixel(const MapPos& position, unsigned int value);
    virtual unsigned int getPixel(const MapPos& position) const;
    void setPixel(int x, int z, unsigned int value) { setPixel(MapPos(x, 0, z), value); }
    // Writes the value at every set brush cell centred on (x, z) that lies on the grid.
    void setBlob(int x, int z, unsigned int value, const Brush& brush);

    // The blocks from the first corner's block to the second's, wrapping at the map's edge when the second is
    // not past the first (so two corners in one block cover the whole axis).
    void unPack(const MapPos& min, const MapPos& max);
    void pack(const MapPos& min, const MapPos& max);
    void addSpecialCell(std::uint32_t fill);
    // The block's place in the special list, or -1.
    int getSpecialCellId(const std::uint32_t* block) const;
    // The first special block with the block's words, or the block itself.
    const std::uint32_t* getSpecialCell(const std::uint32_t* block) const;

    // <directory><name>.raw: true when the whole file was written (the map is packed first).
    bool saveRawFile(const quor::tal2::io::GamePath& directory);
    // True when the file was read whole and fits the map; otherwise the map is left as it was.
    bool loadRawFile(const quor::tal2::io::GamePath& directory);
    // <directory><name>8Bit.raw: one byte per cell, rows from z = 0, each cell scaled to 0..255.
    bool save8BitRawFile(const quor::tal2::io::GamePath& directory) const;
    // The path-map file as saveRawFile writes it.
    std::string rawFileBytes();
    std::string image8Bit() const;

    const std::string& getName() const { return mName; }
    int getLevelShift() const { return mLevelShift; }
    int getBitShift() const { return mBitShift; }
    int getBlockShift() const { return mBlockShift; }
    int getBlocksX() const { return mBlocksX; }
    int getBlocksZ() const { return mBlocksZ; }
    int getWordsPerBlock() const { return mWordsPerBlock; }
    std::size_t getSpecialCount() const { return mSpecials.size(); }
    // Whether the block holding the position has words of its own.
    bool isPrivateBlockAt(const MapPos& position) const { return mPrivate[blockIndex(position)] != 0; }

private:
    std::size_t blockIndex(const MapPos& position) const {
        const unsigned int bx = static_cast<unsigned int>(position.x >> mBlockShift) & unsigned(mBlocksX - 1);
        const unsigned int bz = static_cast<unsigned int>(position.z >> mBlockShift) & unsigned(mBlocksZ - 1);
        return std::size_t(bz) * std::size_t(mBlocksX) + bx;
    }
    // The word of the block holding the cell and the cell's bit offset in it.
    unsigned int cellInBlock(const MapPos& position, unsigned int& offset) const;
    // The block of the position with words of its own (made so when it was shared); null when no block can be
    // had.
    std::uint32_t* writableBlock(const MapPos& position);
    std::uint32_t* allocBlock();
    void freeBlock(std::uint32_t* block);
    bool sameWords(const std::uint32_t* a, const std::uint32_t* b) const;
    template <class Visit>
    void forArea(const MapPos& min, const MapPos& max, Visit visit);
    void releaseAllBlocks();
    bool readRawFile(quor::tal2::io::File& file);

    int mWordsPerBlock;
    int mWordsPerBlockLog2;
    int mBlockSide;
    int mBlockShift;
    int mBlocksX;
    int mBlocksXLog2;
    int mBlocksZ;
    int mBlocksZLog2;
    int mBitShift;
    int mBitsPerCell;
    int mLevelShift;
    int mBitsPerBlockRowLog2;
    std::vector<std::uint32_t*> mBlocks;  // row-major, index = block z x blocks along x + block x
    std::vector<unsigned char> mPrivate;  // per block: it holds words of its own
    std::vector<std::uint32_t*> mSpecials;
    std::string mName;
    quor::tal2::SmartPtr<quor::tal2::IMemoryPool> mPool;
};

}  // namespace quor::gw::ai
