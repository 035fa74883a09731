// Creating the maps from the level (the local maps from its terrain and objects, the strategic maps from the
// local maps), saving and loading them in the level's path-finding folder, and checking them against each
// other. Creation and validation report as text; loading by its result.
#include "game/ai/path/SearchMapRegistry.h"

#include "game/ai/path/AIMeshLoader.h"
#include "game/ai/path/CellMap.h"

#include <memory>

namespace quor::gw::ai {

namespace {

using quor::tal2::io::GamePath;

// A loader for the duration of a creation when there is none.
class ScopedMeshLoader {
public:
    ScopedMeshLoader() {
        // With a loader already present mOwn stays null, and the end of the scope leaves that
        // loader alone.
        if (!aiMeshLoader)
            mOwn = std::make_unique<AIMeshLoader>();
    }

private:
    std::unique_ptr<AIMeshLoader> mOwn;
};

std::string noSearchType(unsigned int vehicle) { return "Vehicle " + std::to_string(vehicle) + " has no search map"; }

}  // namespace

// The map must exist, so callers skip refused entries. The result of the load is not looked at:
// update runs whether or not there was a file, and the new state is then written in both formats.
void SearchMapRegistry::createSearchMap(LocalMapInfo& info, const GamePath& folder) {
    const Brush brush = discBrush(info.brush);
    LocalMap& map = *info.map;
    map.loadRawFile(folder);
    map.update(MapPos(0, 0, 0), MapPos(0, 0, 0), &brush, info.spawnPoints, info.sliceHeights, 2, 0, mMapLayerFlags,
        info.update);
    map.saveRawFile(folder);
    map.save8BitRawFile(folder);
}

std::string SearchMapRegistry::createSearchMaps(unsigned int vehicle) {
    VehicleMapInfo* type = typeOf(int(vehicle));
    const std::optional<GamePath> folder = pathfindingFolder();
    if (!type || !folder)
        return noSearchType(vehicle);
    // Lives until the function returns, so the loader is there for the whole update.
    ScopedMeshLoader loader;
    // The map is there without a test, because addSearchType gives no vehicle a refused search
    // map.
    createSearchMap(*type->localMapInfo, *folder);
    return "Local search map for " + mVehicles[vehicle]->name + ":" + type->localMapInfo->name + " created";
}

std::string SearchMapRegistry::createAllSearchMaps() {
    const std::optional<GamePath> folder = pathfindingFolder();
    std::string report;
    if (!folder)
        return report;
    // One loader serves all the maps of the loop.
    ScopedMeshLoader loader;
    for (const auto& info : mSearchMaps)
        if (info->map) {
            createSearchMap(*info, *folder);
            report += "Local search map " + info->name + " created \n";
        }
    return report;
}

std::string SearchMapRegistry::createSearchTypes(unsigned int vehicle) {
    VehicleMapInfo* type = typeOf(int(vehicle));
    if (!type)
        return noSearchType(vehicle);
    const std::optional<GamePath> folder = pathfindingFolder();
    const std::string& name = mVehicles[vehicle]->name;
    // The strategic map is computed from the local map, which is read back from its file here, so
    // createSearchMaps must have saved it before. A vehicle that has a type is also known to be in
    // range, which the index into mVehicles relies on.
    if (!folder || !type->localMapInfo->map->loadRawFile(*folder))
        return "Unable to load local map " + name + ":" + type->localMapInfo->name;
    type->strategicMap->update(MapPos(0, 0, 0), MapPos(0, 0, 0));
    type->strategicMap->save(*folder);
    return "Strategic search map created for " + name + ":" + type->strategicMap->getName() + "\n";
}

std::string SearchMapRegistry::createAllSearchTypes() {
    const std::optional<GamePath> folder = pathfindingFolder();
    // All local maps are loaded before the first strategic map is touched, so a failure leaves
    // every strategic map as it was. A missing folder also returns here if there is any type,
    // which lets the second loop use the folder untested.
    for (const auto& type : mSearchTypes)
        if (!folder || !type->localMapInfo->map->loadRawFile(*folder))
            return "Unable to load local map " + type->localMapInfo->name +
                   " that is necessary for the generation of the strategic map.";
    std::string report;
    for (const auto& type : mSearchTypes) {
        type->strategicMap->update(MapPos(0, 0, 0), MapPos(0, 0, 0));
        type->strategicMap->save(*folder);
        report += "Strategic search map created for " + type->strategicMap->getName() + ".\n";
    }
    return report;
}

std::string SearchMapRegistry::createMaps(unsigned int vehicle) {
    if (!typeOf(int(vehicle)))
        return noSearchType(vehicle);
    // Kept in a variable to fix the order: the operands of + may be evaluated in either order, and
    // the strategic maps need the files this call writes.
    const std::string maps = createSearchMaps(vehicle);
    return "Loading maps for " + mVehicles[vehicle]->name + "\n" + maps + "\n" + createSearchTypes(vehicle);
}

std::string SearchMapRegistry::createAllMaps() {
    // Runs first for the same reason as in createMaps.
    const std::string maps = createAllSearchMaps();
    return maps + "\n" + createAllSearchTypes();
}

bool SearchMapRegistry::loadSearchMaps() {
    const std::optional<GamePath> folder = pathfindingFolder();
    if (!folder)
        return false;
    // Refused maps are passed over. The first failure ends the loop, and the maps loaded before it
    // keep their new contents.
    for (const auto& info : mSearchMaps)
        if (info->map && !info->map->loadRawFile(*folder))
            return false;
    return true;
}

bool SearchMapRegistry::loadSearchTypes() {
    const std::optional<GamePath> folder = pathfindingFolder();
    if (!folder)
        return false;
    // Stops at the first failure as well. The strategic maps are not compared with the local maps
    // here; validateMaps does that.
    for (const auto& type : mSearchTypes)
        if (!type->strategicMap->load(*folder))
            return false;
    return true;
}

// Works on what is in memory and loads nothing. For each area it tests whether the stored position
// is free on the lowest search level; the connections are not tested. An empty report means that
// no mismatch was found.
std::string SearchMapRegistry::validateMaps() const {
    std::string report;
    for (const auto& type : mSearchTypes) {
        const StrategicMap& map = *type->strategicMap;
        const CellMap* level = type->vehicle->getMinLevelMap();
        // Also a loop condition, so the first bad position ends all three loops and a map is
        // reported once. Without a level map it is incompatible from the start.
        bool fits = level != nullptr;
        for (int cz = 0; cz < map.getNZ() && fits; ++cz)
            for (int cx = 0; cx < map.getNX() && fits; ++cx)
                for (int area = 0; area < 4 && fits; ++area) {
                    if (!map.cell(cx, cz)->has(area))
                        continue;
                    // A strategic cell is 64 cells wide, so cell 3 begins at 192.
                    const MapPos at = map.getPosition(MapPos(cx << 6, 0, cz << 6), area);
                    fits = at.isValid() && level->getPixel(at) == 0;
                }
        if (!fits)
            report += type->localMapInfo->name + ":" + map.getName() + " is incompatible" + "\n";
    }
    return report;
}

}  // namespace quor::gw::ai
