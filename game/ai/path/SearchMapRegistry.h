#pragma once
// The search maps, search types and vehicle classes that scripts declare, with their per-map and
// per-vehicle settings, and the maps' creation, loading and validation in the level's path-finding folder.
// A vehicle or search-map index out of range finds nothing.
#include "core/Vector.h"
#include "game/ai/path/PathfindingMaps.h"
#include "io/api/GamePath.h"

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quor::gw::ai {

class SearchMapRegistry {
public:
    SearchMapRegistry() = default;
    SearchMapRegistry(const SearchMapRegistry&) = delete;
    SearchMapRegistry& operator=(const SearchMapRegistry&) = delete;

    // The level's path-finding folder: the game's level path followed by "Pathfinding/".
    static std::optional<quor::tal2::io::GamePath> pathfindingFolder();

    std::size_t searchMapCount() const { return mSearchMaps.size(); }
    std::size_t searchTypeCount() const { return mSearchTypes.size(); }
    const std::vector<std::unique_ptr<VehicleInfo>>& vehicles() const { return mVehicles; }
    VehicleInfo* vehicleAt(int vehicle) const;
    VehicleMapInfo* typeOf(int vehicle) const;
    Vehicle* vehicleOf(int vehicle) const;
    StrategicMap* strategicOf(int vehicle) const;
    LocalMapInfo* searchMapAt(unsigned int searchMap) const;
    int getVehicleIndex(const std::string& name) const;
    // 0 for a vehicle without a search type.
    unsigned int getVehicleMinLevel(int vehicle) const;
    unsigned int getVehicleMaxLevel(int vehicle) const;
    // Whether the vehicle may stand on the cell, at its lowest search level or at the level given; vehicle -1
    // stands anywhere.
    bool isValidPosition(int vehicle, const MapPos& position) const;
    bool isValidPosition(int vehicle, const MapPos& position, unsigned int level) const;

    bool addSearchMap(const std::string& name, bool waterMap, float waterDepth, float maximumSlope, float brush,
        float firstSliceHeight, float secondSliceHeight, bool update, unsigned int minimumLevel,
        unsigned int maximumLevel);
    bool addSearchType(const std::string& name, unsigned int searchMap, unsigned int minimumLevel);
    void clearMaps();
    void setSearchMapMaxSlope(unsigned int searchMap, float slope);
    float getSearchMapMaxSlope(unsigned int searchMap) const;
    void setWaterDepth(unsigned int searchMap, float depth);
    float getWaterDepth(unsigned int searchMap) const;
    void setWaterCutOffDepth(unsigned int searchMap, float depth);
    float getWaterCutOffDepth(unsigned int searchMap) const;
    void setBrush(unsigned int searchMap, float brush);
    float getBrush(unsigned int searchMap) const;
    void setSmoothing(unsigned int vehicle, unsigned int smoothing);
    void setSmoothingLevel(unsigned int vehicle, unsigned int level);
    void setLocalLevelCost(unsigned int vehicle, const std::vector<unsigned int>& costs);
    void setMapSpawnPoints(unsigned int searchMap, const std::list<quor::tal2::Vec2>& points);
    // The search map's spawn points; none for a number that is not a search map.
    std::vector<quor::tal2::Vec2> getMapSpawnPoints(unsigned int searchMap) const;

    // The layers of the level that go into a created search map.
    unsigned int getMapLayerFlags() const { return mMapLayerFlags; }
    bool layer(int bit) const { return (mMapLayerFlags >> bit) & 1u; }
    void setLayer(int bit, bool on) {
        mMapLayerFlags = on ? mMapLayerFlags | (1u << bit) : mMapLayerFlags & ~(1u << bit);
    }

    bool loadSearchMaps();
    bool loadSearchTypes();
    std::string createMaps(unsigned int vehicle);
    std::string createSearchMaps(unsigned int vehicle);
    std::string createSearchTypes(unsigned int vehicle);
    std::string createAllMaps();
    std::string createAllSearchMaps();
    std::string createAllSearchTypes();
    std::string validateMaps() const;

private:
    void addVehicle(const std::string& name, VehicleMapInfo* type);
    // The search map's files from the folder, or its creation: what createSearchMaps does for one map.
    void createSearchMap(LocalMapInfo& map, const quor::tal2::io::GamePath& folder);

    std::vector<std::unique_ptr<LocalMapInfo>> mSearchMaps;
    std::vector<std::unique_ptr<VehicleMapInfo>> mSearchTypes;
    std::vector<std::unique_ptr<VehicleInfo>> mVehicles;
    unsigned int mMapLayerFlags = 15;
};

}  // namespace quor::gw::ai
