/*
 * Puts a CellMap behind the IRoadCellMap interface, so that users of makeRoadCellMap need not
 * include the cell map's own header. Calls pass straight through, except that setPixel ignores
 * positions that are not valid.
 */
#include "game/ai/path/RoadCellMap.h"

#include "game/ai/path/CellMap.h"

namespace quor::gw::ai {

namespace {

class RoadCellMap final : public IRoadCellMap {
public:
    // The five integers must keep CellMap's order; all are plain ints, so the compiler would
    // accept a swapped pair.
    RoadCellMap(const std::string& name, int levelShift, int bitShift, int blockShift, int sizeXBits, int sizeZBits)
        : mMap(name, levelShift, bitShift, blockShift, sizeXBits, sizeZBits) {}
    void setPixel(const MapPos& position, unsigned int value) override {
        // A cell off the grid has no block to write.
        if (position.isValid())
            mMap.setPixel(position, value);
    }
    void unPack(const MapPos& min, const MapPos& max) override { mMap.unPack(min, max); }
    bool save8BitRawFile(const quor::tal2::io::GamePath& directory) const override {
        return mMap.save8BitRawFile(directory);
    }

private:
    CellMap mMap;
};

}  // namespace

std::unique_ptr<IRoadCellMap> makeRoadCellMap(
    const std::string& name, int levelShift, int bitShift, int blockShift, int sizeXBits, int sizeZBits) {
    return std::make_unique<RoadCellMap>(name, levelShift, bitShift, blockShift, sizeXBits, sizeZBits);
}

}  // namespace quor::gw::ai
