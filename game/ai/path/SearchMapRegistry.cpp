// Declaring the search maps, search types and vehicle classes, finding them by index, and their per-map and
// per-vehicle settings.
#include "game/ai/path/SearchMapRegistry.h"

#include "core/Debug.h"
#include "game/api/IGame.h"
#include "game/ai/path/CellMap.h"
#include "geom/api/ITerrain.h"

#include <algorithm>
#include <cmath>

namespace quor::gw::ai {

namespace {

// A name that becomes part of file paths: not empty, and below the game's folders.
bool confinedName(const std::string& name) {
    // The empty name is turned away before confine is asked, and a path that confine accepts must
    // also pass within.
    const std::optional<quor::tal2::io::GamePath> path =
        name.empty() ? std::nullopt : quor::tal2::io::GamePath::confine(name);
    return path && path->within("Pathfinding/").has_value();
}

// Blocks and brushes are square, so the shorter side of the map limits them: sides of 11 and 10
// bits give 10.
int gridBits() { return std::min(MapPos::mSizeXInBits, MapPos::mSizeZInBits); }

}  // namespace

// Without a game the path is just the folder's own name. Callers must test the result, as confine
// may return nothing.
std::optional<quor::tal2::io::GamePath> SearchMapRegistry::pathfindingFolder() {
    const std::string level = quor::gw::game ? quor::gw::game->getGameLevelPath() : std::string();
    return quor::tal2::io::GamePath::confine(level + "Pathfinding/");
}

// The registry keeps ownership. Entries are held by unique_ptr, so the pointer stays good while
// further vehicles are added and ends with clearMaps.
VehicleInfo* SearchMapRegistry::vehicleAt(int vehicle) const {
    return vehicle >= 0 && std::size_t(vehicle) < mVehicles.size() ? mVehicles[std::size_t(vehicle)].get() : nullptr;
}

// Null both for an index out of range and for a vehicle declared without a search type; vehicleOf
// and strategicOf pass that null on.
VehicleMapInfo* SearchMapRegistry::typeOf(int vehicle) const {
    const VehicleInfo* info = vehicleAt(vehicle);
    return info ? info->searchType : nullptr;
}

Vehicle* SearchMapRegistry::vehicleOf(int vehicle) const {
    const VehicleMapInfo* type = typeOf(vehicle);
    return type ? type->vehicle.get() : nullptr;
}

StrategicMap* SearchMapRegistry::strategicOf(int vehicle) const {
    const VehicleMapInfo* type = typeOf(vehicle);
    return type ? type->strategicMap.get() : nullptr;
}

LocalMapInfo* SearchMapRegistry::searchMapAt(unsigned int searchMap) const {
    return searchMap < mSearchMaps.size() ? mSearchMaps[searchMap].get() : nullptr;
}

// Names are not checked for duplicates when vehicles are added; the lowest index wins.
int SearchMapRegistry::getVehicleIndex(const std::string& name) const {
    for (std::size_t i = 0; i < mVehicles.size(); ++i)
        if (mVehicles[i]->name == name)
            return int(i);
    return -1;
}

// The vehicle only borrows the type, which several vehicles may share. Smoothing starts at the
// type's lowest search level, or at 0 without a type.
void SearchMapRegistry::addVehicle(const std::string& name, VehicleMapInfo* type) {
    auto vehicle = std::make_unique<VehicleInfo>();
    vehicle->name = name;
    vehicle->searchType = type;
    vehicle->smoothingLevel = type ? unsigned(type->vehicle->getMinSearchLevel()) : 0u;
    mVehicles.push_back(std::move(vehicle));
}

bool SearchMapRegistry::addSearchMap(const std::string& name, bool waterMap, float waterDepth, float maximumSlope,
    float brush, float firstSliceHeight, float secondSliceHeight, bool update, unsigned int minimumLevel,
    unsigned int maximumLevel) {
    auto info = std::make_unique<LocalMapInfo>();
    info->name = name;
    info->brush = brush;
    info->update = update;
    info->sliceHeights[0] = firstSliceHeight;
    info->sliceHeights[1] = secondSliceHeight;
    const float reach = std::fabs(brush);
    // The brush's width in cells: 2.7 truncates to 2 and gives 5. It is computed as a double so
    // that a huge brush cannot overflow, and one that is not finite counts as infinitely wide.
    const double side = std::isfinite(reach) ? 2.0 * std::trunc(double(reach)) + 1.0 : INFINITY;
    // The first test that fails gives the reason. A block of the maximum level spans level + 6
    // bits, so a map of 10 bits takes level 4 (1024 cells) and refuses 5. The limit of 24 is
    // tested before the cast to int, and the test for 31 bits keeps the shift in range. With 10
    // bits a brush of 511 is 1023 wide and fits, while 512 gives 1025 and does not.
    const char* refusal = nullptr;
    if (!confinedName(name))
        refusal = "its name is not a path below the game's folders";
    else if (minimumLevel > maximumLevel)
        refusal = "its minimum level is above its maximum";
    else if (maximumLevel > 24 || int(maximumLevel) + 6 > gridBits())
        refusal = "the blocks of its maximum level are larger than the map";
    else if (gridBits() < 31 && side > double(1u << gridBits()))
        refusal = "its brush is wider than the map";
    if (refusal) {
        // The entry keeps its index, so the maps declared after it keep theirs.
        quor::tal2::debugError() << "addSearchMap " << name << " refused: " << refusal;
        mSearchMaps.push_back(std::move(info));
        return false;
    }
    // A refused entry never gets here, so a null map is what marks it as inert for the code below.
    info->map = std::make_unique<LocalMap>(name, quor::tal2::geom::terrainBase, waterMap, waterDepth, maximumSlope,
        minimumLevel, maximumLevel, MapPos::mSizeXInBits, MapPos::mSizeZInBits);
    mSearchMaps.push_back(std::move(info));
    return true;
}

// True only when a new search type was made. False covers the refusals as well as a vehicle added
// without a type or with an existing one.
bool SearchMapRegistry::addSearchType(const std::string& name, unsigned int searchMap, unsigned int minimumLevel) {
    // The largest unsigned value asks for a vehicle with no search map at all.
    if (searchMap == ~0u) {
        addVehicle(name, nullptr);
        return false;
    }
    LocalMapInfo* map = searchMapAt(searchMap);
    // The order matters: the later tests read the map that the first two have proved to exist, and
    // the difference is taken once the level is known not to exceed the maximum. With a maximum of
    // 8, level 2 passes (difference 6) and level 1 is refused (7).
    const char* refusal = !map                                     ? "there is no such search map"
                          : !map->map                              ? "its search map was refused"
                          : minimumLevel < map->map->getMinLevel() ? "its level is below the map's minimum"
                          : minimumLevel > map->map->getMaxLevel() ? "its level is above the map's maximum"
                          : map->map->getMaxLevel() - minimumLevel > 6
                              ? "the map's maximum is more than 6 above its level"
                              : nullptr;
    if (refusal) {
        quor::tal2::debugError() << "addSearchType " << name << " refused: " << refusal;
        return false;
    }
    // A search map and a minimum level identify a type. Vehicles that agree in both share one
    // Vehicle and one strategic map, which keeps the name of the vehicle declared first.
    for (const auto& type : mSearchTypes)
        if (type->searchMap == searchMap && unsigned(type->vehicle->getMinSearchLevel()) == minimumLevel) {
            addVehicle(name, type.get());
            return false;
        }
    // The new search type's strategic map files are named after the vehicle.
    if (!confinedName(name)) {
        quor::tal2::debugError() << "addSearchType " << name
                                 << " refused: its name is not a path below the game's folders";
        return false;
    }
    auto type = std::make_unique<VehicleMapInfo>();
    type->searchMap = searchMap;
    type->localMapInfo = map;
    // The size of mVehicles is the index addVehicle is about to give this vehicle, so no other
    // vehicle may be added in between.
    type->vehicle = std::make_unique<Vehicle>(map->map.get(), int(mVehicles.size()), int(minimumLevel));
    type->strategicMap =
        std::make_unique<StrategicMap>(name, type->vehicle.get(), MapPos::mSizeXInBits, MapPos::mSizeZInBits);
    // The two objects point at each other: the strategic map takes the vehicle when it is built,
    // so the way back can be set only now.
    type->vehicle->setStrategicMap(type->strategicMap.get());
    mSearchTypes.push_back(std::move(type));
    addVehicle(name, mSearchTypes.back().get());
    return true;
}

// Goes from users to used: vehicles point at types, and types at search maps. Pointers handed out
// earlier are dead afterwards.
void SearchMapRegistry::clearMaps() {
    mVehicles.clear();
    mSearchTypes.clear();
    mSearchMaps.clear();
}

// --- search-map settings (an inert map has none) ---

namespace {

// Gives 0 for an index out of range and for a refused map alike, so a caller cannot tell these
// from a setting that is 0.
template <class Read>
float readOf(LocalMapInfo* map, Read read) {
    return map && map->map ? read(*map) : 0.0f;
}

}  // namespace

void SearchMapRegistry::setSearchMapMaxSlope(unsigned int searchMap, float slope) {
    if (LocalMapInfo* map = searchMapAt(searchMap); map && map->map)
        map->map->setMaxSlope(slope);
}

float SearchMapRegistry::getSearchMapMaxSlope(unsigned int searchMap) const {
    return readOf(searchMapAt(searchMap), [](LocalMapInfo& m) { return m.map->getMaxSlope(); });
}

void SearchMapRegistry::setWaterDepth(unsigned int searchMap, float depth) {
    if (LocalMapInfo* map = searchMapAt(searchMap); map && map->map)
        map->map->setWaterDepth(depth);
}

float SearchMapRegistry::getWaterDepth(unsigned int searchMap) const {
    return readOf(searchMapAt(searchMap), [](LocalMapInfo& m) { return m.map->getWaterDepth(); });
}

void SearchMapRegistry::setWaterCutOffDepth(unsigned int searchMap, float depth) {
    if (LocalMapInfo* map = searchMapAt(searchMap); map && map->map)
        map->map->setWaterCutOffDepth(depth);
}

float SearchMapRegistry::getWaterCutOffDepth(unsigned int searchMap) const {
    return readOf(searchMapAt(searchMap), [](LocalMapInfo& m) { return m.map->getWaterCutOffDepth(); });
}

// Stored for the next createSearchMap, which builds its disc from it; cells already computed stay
// as they are.
void SearchMapRegistry::setBrush(unsigned int searchMap, float brush) {
    if (LocalMapInfo* map = searchMapAt(searchMap); map && map->map)
        map->brush = brush;
}

float SearchMapRegistry::getBrush(unsigned int searchMap) const {
    return readOf(searchMapAt(searchMap), [](LocalMapInfo& m) { return m.brush; });
}

// Replaces the earlier points and does not add to them. They are used when the map is next
// created.
void SearchMapRegistry::setMapSpawnPoints(unsigned int searchMap, const std::list<quor::tal2::Vec2>& points) {
    if (LocalMapInfo* map = searchMapAt(searchMap); map && map->map)
        map->spawnPoints.assign(points.begin(), points.end());
}

std::vector<quor::tal2::Vec2> SearchMapRegistry::getMapSpawnPoints(unsigned int searchMap) const {
    // No test for a refused map is needed: the setter never fills its list, so the copy is empty.
    const LocalMapInfo* map = searchMapAt(searchMap);
    return map ? map->spawnPoints : std::vector<quor::tal2::Vec2>();
}

// --- vehicle settings ---

unsigned int SearchMapRegistry::getVehicleMinLevel(int vehicle) const {
    const Vehicle* v = vehicleOf(vehicle);
    return v ? unsigned(v->getMinSearchLevel()) : 0u;
}

unsigned int SearchMapRegistry::getVehicleMaxLevel(int vehicle) const {
    const Vehicle* v = vehicleOf(vehicle);
    return v ? unsigned(v->getMaxSearchLevel()) : 0u;
}

bool SearchMapRegistry::isValidPosition(int vehicle, const MapPos& position) const {
    if (vehicle == -1)
        return true;
    const Vehicle* v = vehicleOf(vehicle);
    return v && isValidPosition(vehicle, position, unsigned(v->getMinSearchLevel()));
}

// A pixel of 0 means free. A vehicle without a search type, a position off the map and a level
// without a map all give false; the bound of 31 comes before the level is cast to int.
bool SearchMapRegistry::isValidPosition(int vehicle, const MapPos& position, unsigned int level) const {
    if (vehicle == -1)
        return true;
    const Vehicle* v = vehicleOf(vehicle);
    if (!v || !position.isValid() || level > 31)
        return false;
    const CellMap* map = v->getLocalMap()->getLevelMap(int(level));
    return map && int(level) >= int(v->getLocalMap()->getMinLevel()) && map->getPixel(position) == 0;
}

void SearchMapRegistry::setSmoothing(unsigned int vehicle, unsigned int smoothing) {
    if (VehicleInfo* info = vehicleAt(int(vehicle)))
        info->smoothing = smoothing;
}

// Clamped to the levels the vehicle searches: with 1 to 4, a level of 7 becomes 4. Without a
// search type both limits are 0, and so is the result.
void SearchMapRegistry::setSmoothingLevel(unsigned int vehicle, unsigned int level) {
    if (VehicleInfo* info = vehicleAt(int(vehicle)))
        info->smoothingLevel = std::clamp(level, getVehicleMinLevel(int(vehicle)), getVehicleMaxLevel(int(vehicle)));
}

// The costs belong to the shared Vehicle, so they change for all vehicles of the same search type.
void SearchMapRegistry::setLocalLevelCost(unsigned int vehicle, const std::vector<unsigned int>& costs) {
    if (Vehicle* v = vehicleOf(int(vehicle)))
        v->setLocalLevelCost(costs);
}

}  // namespace quor::gw::ai
