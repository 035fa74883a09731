/*
 * Declares the parsed maps and types on the path-finding service, has it create the maps, and can
 * delete the pictures the creation leaves behind. declareDemoPathMaps first fits the cell grid to
 * the loaded terrain, then adds each map with its spawn cells, and the types last because they
 * name maps by index. The service must hold no maps beforehand, or those indexes would point at
 * the wrong ones.
 */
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

// The cell of every spawn point of the groups.
std::list<Vec2> spawnCells(const std::vector<int>& groups) {
    // Without a spawn manager the list stays empty; unknown groups, null points and points that
    // offer no IObject are passed over. The caller reports a map whose list ends up empty.
    std::list<Vec2> cells;
    gw::IGWSpawnPointManager* spawns = gw::getGWSpawnPointManager();
    for (const int group : groups)
        if (spawns)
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

bool declareDemoPathMaps(gw::ai::AIPathfinding& service, const DemoPathMapDeclarations& declarations) {
    // A side below 1 would become 0 in sizeBits, and taking 1 from that would wrap to the largest
    // unsigned value.
    if (!geom::terrainBase || geom::terrainBase->getSizeX() < 1.0f || geom::terrainBase->getSizeZ() < 1.0f) {
        debugError() << "demo path maps: no terrain";
        return false;
    }
    // A side of 1000 or 1024 gives 10 bits (999 and 1023 both need ten), while 1025 gives 11.
    gw::ai::MapPos::setSizeInBits(sizeBits(geom::terrainBase->getSizeX()), 32, sizeBits(geom::terrainBase->getSizeZ()));
    gw::ai::MapPos::setScale(1.0f, 1.0f, 1.0f);
    bool declared = true;
    for (unsigned int index = 0; index < declarations.maps.size(); ++index) {
        const DemoSearchMap& map = declarations.maps[index];
        // A refused map keeps its place (inert), so the types' indexes still hold; the tool fails all the same.
        declared = service.addSearchMap(map.name, false, map.waterDepth, map.maxSlopeDegrees, map.brush, map.lowSlice,
                       map.highSlice, false, map.minLevel, map.maxLevel) &&
                   declared;
        // A failure here or above only clears the flag and the loop goes on, so one run reports
        // every map without spawn points.
        const std::list<Vec2> spawns = spawnCells(map.floodGroups);
        if (spawns.empty()) {
            debugError() << "demo path maps: map \"" << map.name << "\" floods from groups without spawn points";
            declared = false;
        }
        service.setMapSpawnPoints(index, spawns);
    }
    for (const DemoSearchType& type : declarations.types)
        declared = service.addSearchType(type.name, type.map, type.minLevel) && declared;
    return declared;
}

std::string makeDemoPathMaps(gw::ai::AIPathfinding& service, const DemoPathMapDeclarations& declarations) {
    if (!declareDemoPathMaps(service, declarations))
        return std::string();
    // Seeded right before the creation, so random numbers drawn earlier, while the level loaded or
    // the maps were declared, cannot change the result.
    Rand.setSeed(kSeed);
    return service.createAllMaps();
}

void dropDemoPathMapPictures(const DemoPathMapDeclarations& declarations) {
    const std::string folder = (gw::game ? gw::game->getGameLevelPath() : std::string()) + "Pathfinding/";
    // Both ends of the level range count: a map "foot" with levels 0 to 2 has
    // "footLevel0Map8Bit.raw" up to "footLevel2Map8Bit.raw" deleted.
    for (const DemoSearchMap& map : declarations.maps)
        for (unsigned int level = map.minLevel; level <= map.maxLevel; ++level)
            if (const auto picture =
                    io::GamePath::confine(folder + map.name + "Level" + std::to_string(level) + "Map8Bit.raw"))
                io::fileManager->deleteFile(*picture);
}

}  // namespace quor::tal2::tool
