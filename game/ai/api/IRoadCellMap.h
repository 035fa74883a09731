#pragma once
// A cell map of path finding as the terrain editor marks roads in it: the editor sits below the AI and makes
// its road map through the hook, which the AI module fills while it runs.
#include "game/ai/api/MapPos.h"
#include "io/api/GamePath.h"

#include <memory>
#include <string>

namespace quor::gw::ai {

class IRoadCellMap {
public:
    virtual ~IRoadCellMap() = default;
    virtual void setPixel(const MapPos& position, unsigned int value) = 0;
    // Gives the blocks of the rectangle words of their own, so that their cells can be set one by one.
    virtual void unPack(const MapPos& min, const MapPos& max) = 0;
    // <directory><name>8Bit.raw, one byte per cell.
    virtual bool save8BitRawFile(const quor::tal2::io::GamePath& directory) const = 0;
};

// Makes a map (name, level shift, bit shift, block shift, size in bits on x and on z); null while no AI runs.
extern std::unique_ptr<IRoadCellMap> (*createRoadCellMap)(
    const std::string& name, int levelShift, int bitShift, int blockShift, int sizeXBits, int sizeZBits);

}  // namespace quor::gw::ai
