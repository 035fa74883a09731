#include "tools/demo/DemoPathMaps.h"

#include "core/Debug.h"
#include "core/Random.h"
#include "game/ai/api/MapPos.h"
#include "game/ai/path/AIPathfinding.h"
#include "game/api/IGame.h"
#include "game/api/IGWSpawnPointManager.h"
#include "game/rules/spawn/GWSpawnGroup.h"
#include "geom/api/ITerrain.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"
#include "world/api/IObject.h"
#include "world/api/ISpawnPointManager.h"

#include <bit>
#include <list>

namespace quor::tal2::tool {

namespace {

// The searches' coin tosses start from here on every build.
constexpr std::uint32_t kSeed = 20261229;

struct MapDeclaration {
    const char* name;
    float waterDepth, maxSlopeDegrees, brush, lowSlice, highSlice;
    unsigned int minLevel, maxLevel;
};

// A soldier wades up to his chest and climbs 45 degrees; the jeep fords half a metre, climbs 30 degrees and
// keeps a wheelbase off what it meets. Both cut objects at knee and head height.
constexpr MapDeclaration kMaps[] = {
    {kDemoSoldierMap, 1.2f, 45.0f, 0.5f, 0.5f, 1.6f, 0, 2},
    {kDemoJeepMap, 0.5f, 30.0f, 1.5f, 0.5f, 1.6f, 1, 3},
};

// The cell of every spawn point of the two teams' groups.
std::list<Vec2> spawnCells() {
    std::list<Vec2> cells;
    gw::IGWSpawnPointManager* spawns = gw::getGWSpawnPointManager();
    for (int group = 1; spawns && group <= 2; ++group)
        if (gw::GWSpawnGroup* spawnGroup = spawns->getSpawnGroup(group))
            for (world::ISpawnPoint* point : spawnGroup->spawnPoints)
                if (auto* object =
                        point ? static_cast<world::IObject*>(point->queryInterface(world::IID_IObject)) : nullptr) {
                    const Pos3 at = object->getAbsolutePosition();
                    cells.emplace_back(at.x, at.z);
                }
    return cells;
}

// The grid's bits for a side of the level: the power of two that covers it.
int sizeBits(float side) { return std::bit_width(static_cast<unsigned int>(side) - 1u); }

}  // namespace

bool declareDemoPathMaps(gw::ai::AIPathfinding& service) {
    if (!geom::terrainBase || geom::terrainBase->getSizeX() < 1.0f || geom::terrainBase->getSizeZ() < 1.0f) {
        debugError() << "demo path maps: no terrain";
        return false;
    }
    const std::list<Vec2> spawns = spawnCells();
    if (spawns.empty()) {
        debugError() << "demo path maps: the level has no spawn points";
        return false;
    }
    gw::ai::MapPos::setSizeInBits(sizeBits(geom::terrainBase->getSizeX()), 32, sizeBits(geom::terrainBase->getSizeZ()));
    gw::ai::MapPos::setScale(1.0f, 1.0f, 1.0f);
    for (unsigned int index = 0; index < std::size(kMaps); ++index) {
        const MapDeclaration& map = kMaps[index];
        service.addSearchMap(map.name, false, map.waterDepth, map.maxSlopeDegrees, map.brush, map.lowSlice,
            map.highSlice, false, map.minLevel, map.maxLevel);
        service.setMapSpawnPoints(index, spawns);
        service.addSearchType(map.name, index, map.minLevel);
    }
    return true;
}

std::string makeDemoPathMaps(gw::ai::AIPathfinding& service) {
    if (!declareDemoPathMaps(service))
        return std::string();
    Rand.setSeed(kSeed);
    return service.createAllMaps();
}

void dropDemoPathMapPictures() {
    const std::string folder = (gw::game ? gw::game->getGameLevelPath() : std::string()) + "Pathfinding/";
    for (const MapDeclaration& map : kMaps)
        for (unsigned int level = map.minLevel; level <= map.maxLevel; ++level)
            if (const auto picture =
                    io::GamePath::confine(folder + map.name + "Level" + std::to_string(level) + "Map8Bit.raw"))
                io::fileManager->deleteFile(*picture);
}

}  // namespace quor::tal2::tool
