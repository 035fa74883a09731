#include "world/object/WorldCommands.h"

#include "world/api/IObjectManager.h"

namespace quor::tal2::world {

const ConsoleTable& terrainCommands() {
    using namespace console;
    static const ConsoleTable table{
        SetConsoleClassDefaults("Terrain", 2),
        // Samples the light of every static root object from the terrain again.
        method("refreshTerrainSampling", on(&objectManager, &IObjectManager::refreshTerrainSampling)),
    };
    return table;
}

}  // namespace quor::tal2::world
