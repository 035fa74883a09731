#pragma once
// A cell map of the bots' path finding as the terrain editor marks roads in it, in cells (x, z) of the grid one
// cell high. The editor sits below the bots: these are its own hooks, which the AI module fills while it runs.
#include "io/api/GamePath.h"

#include <memory>
#include <string>

namespace quor::tal2::tool {

class IRoadCellMap {
public:
    virtual ~IRoadCellMap() = default;
    virtual void setPixel(int x, int z, unsigned int value) = 0;
    // Gives the blocks of the rectangle words of their own, so that their cells can be set one by one.
    virtual void unPack(int minX, int minZ, int maxX, int maxZ) = 0;
    // <directory><name>8Bit.raw, one byte per cell.
    virtual bool save8BitRawFile(const io::GamePath& directory) const = 0;
};

// Makes a map (name, level shift, bit shift, block shift, size in bits on x and on z); null while no AI runs.
extern std::unique_ptr<IRoadCellMap> (*createRoadCellMap)(
    const std::string& name, int levelShift, int bitShift, int blockShift, int sizeXBits, int sizeZBits);
// Sizes the path finding's grid, 2^xBits by 2^zBits cells and one high, as the level the editor reshapes is;
// null while no AI runs.
extern void (*setPathGridSizeInBits)(int xBits, int zBits);

}  // namespace quor::tal2::tool
