// Seeds of the path-map target: cell maps of each shape the target makes, empty and edited, saved by the
// cell map's own writer.
#include "fuzz/PathMaps.h"
#include "fuzz/Seeds.h"
#include "game/ai/path/CellMap.h"

namespace tarvos::fuzz::seeds {

std::vector<std::string> pathMaps() {
    using quor::gw::ai::CellMap;
    using quor::gw::ai::MapPos;
    std::vector<std::string> seeds;
    for (std::uint8_t mode : {0x00, 0x01, 0x04, 0x08, 0x0B, 0x10, 0x16}) {
        const PathMapShape shape = pathMapShape(mode);
        const int side = 1 << shape.sizeBits;
        for (int edits : {0, 1, 40}) {
            CellMap map("fuzz", shape.levelShift, shape.bitShift, shape.blockShift, shape.sizeBits, shape.sizeBits);
            for (int i = 0; i < edits; ++i)
                map.setPixel(MapPos((i * 37) % side, 0, (i * 11) % side),
                    1u + unsigned(i) % ((1u << (1 << shape.bitShift)) - 1u));
            if (edits == 40)
                map.addSpecialCell(0x55555555u);
            seeds.push_back(std::string(1, char(mode)) + map.rawFileBytes());
        }
    }
    return seeds;
}

}  // namespace tarvos::fuzz::seeds
