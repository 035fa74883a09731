// Seeds of the strategic-map target: maps of each size, empty and computed over an open level, saved by the
// map's own writers.
#include "fuzz/Seeds.h"
#include "fuzz/StrategicMaps.h"
#include "game/ai/path/CellMap.h"

namespace tarvos::fuzz::seeds {

std::vector<std::string> strategicMaps() {
    std::vector<std::string> seeds;
    for (std::uint8_t mode : {0, 1, 2}) {
        for (bool computed : {false, true}) {
            StrategicWorld world(strategicBits(mode));
            if (computed)
                world.strategic.update(quor::gw::ai::MapPos(0, 0, 0), quor::gw::ai::MapPos(0, 0, 0));
            seeds.push_back(
                strategicInput(mode, world.strategic.fileBytes(), world.strategic.getInfoMap()->rawFileBytes()));
        }
    }
    return seeds;
}

}  // namespace tarvos::fuzz::seeds
