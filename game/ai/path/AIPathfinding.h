#pragma once
// The one path-finding service of the AI: the search maps, search types and vehicle classes that scripts
// declare (IAIPathfindingSetup), the queries and searches the bots make on them (IAIPathfinding), and the
// pool of A* engines the time-sliced searches run on. Constructing it fills aiPathfinding and
// aiPathfindingSetup; destroying it empties them. A vehicle or search-map index out of range counts as not
// used: queries answer false, -1, 0 or nothing.
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IAIPathfindingSetup.h"
#include "game/ai/path/PathfindingMaps.h"
#include "io/api/GamePath.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace quor::gw::ai {

class AStar;

class AIPathfinding : public IAIPathfinding, public IAIPathfindingSetup {
public:
    AIPathfinding();
    ~AIPathfinding() override;
    AIPathfinding(const AIPathfinding&) = delete;
    AIPathfinding& operator=(const AIPathfinding&) = delete;
    static IAIPathfinding* create() { return new AIPathfinding(); }

    // Registries.
    unsigned int getNSearchMaps() override { return unsigned(mSearchMaps.size()); }
    unsigned int getNSearchTypes() override { return unsigned(mSearchTypes.size()); }
    unsigned int getNVehicles() override { return unsigned(mVehicles.size()); }
    bool isVehicleUsed(int vehicle) override;
    unsigned int getNAStarResources() override { return mEngineCount; }
    std::string getVehicleName(int vehicle) override;
    int getVehicleIndex(const std::string& name) override;
    std::string getVehicleLocalMapName(int vehicle) override;
    std::string getVehicleStrategicMapName(int vehicle) override;
    unsigned int getSmoothing(unsigned int vehicle) override;
    unsigned int getSmoothingLevel(unsigned int vehicle) override;
    unsigned int getVehicleMinLevel(int vehicle) override;
    unsigned int getVehicleMaxLevel(int vehicle) override;
    Vehicle* getVehicle(int vehicle) override;
    unsigned int getDebugLevel() override { return mDebugLevel; }
    bool reset() override;

    // Positions, boxes and traces.
    bool areInSameBox(int vehicle, const Vec3& a, const Vec3& b) override;
    bool areInSameBox(int vehicle, const MapPos& a, const MapPos& b) override;
    bool getBox(int vehicle, const Pos2& position, Pos2& minimum, Pos2& maximum, Pos2& centre) override;
    bool getBox(int vehicle, const Pos2& a, const Pos2& b, Pos2& minimum, Pos2& maximum, Pos2& centre) override;
    bool trace(int vehicle, const Pos2& from, const Pos2& to, Pos2* end) override;
    bool trace(int vehicle, const Pos2& from, const Pos2& to, unsigned int level, Pos2* end) override;
    bool traceValidPoint(int vehicle, const Pos2& from, const Pos2& to, Pos2& valid) override;
    bool traceValidPoint(int vehicle, const Pos2& from, const Pos2& to, Pos2& valid, unsigned int level) override;
    bool isValidPosition(int vehicle, const MapPos& position) override;
    bool isValidPosition(int vehicle, const MapPos& position, unsigned int level) override;
    bool isValidPosition(int vehicle, const Vec2& position) override;
    bool isValidPosition(int vehicle, const Vec2& position, unsigned int level) override;
    void getSearchBox(int vehicle, const MapPos& position, MapPos& upper, MapPos& lower) override;
    int getLevel(int vehicle, const Pos3& position) override;
    int getLevel(int vehicle, MapPos& position) override;

    // Strategic areas.
    bool isInSameStrategicArea(int vehicle, const MapPos& a, const MapPos& b) override;
    unsigned int areaInStrategicRegionCount(unsigned int vehicle, const MapPos& position, bool* flag) override;
    unsigned int getAreaId(unsigned int vehicle, unsigned int area, const MapPos& position) override;
    MapPos getStrategicPosition(unsigned int vehicle, const MapPos& position, unsigned int area) override;
    bool getStrategicPosition(int vehicle, const MapPos& position, MapPos& strategic) override;
    bool getEncodedMapPos(int vehicle, const MapPos& position, MapPos& encoded) override;
    bool checkStrategicPositionForAll(const MapPos& position) override;
    void getStrategicPositionFromEncMapPos(int vehicle, const MapPos& encoded, MapPos& position) override;
    bool getNearStrategicPosition(int vehicle, const MapPos& position, MapPos& strategic) override;
    bool getStrategicPositionsWithInRadius(int vehicle, const MapPos& position, float radius,
        std::vector<MapPos>& positions) override;

    // Engines and searches.
    bool requireAStar(int& engine) override;
    void releaseAStar(int& engine) override;
    bool localSearch(int engine, int vehicle, MapPos& start, const MapPos& goal, float radius,
        const double& maximumTime, IPathBuffer& path, bool& unfinished, bool resume,
        std::vector<std::pair<Pos2, float>>* restrictions) override;
    bool strategicSearch(int engine, int vehicle, const MapPos& start, const MapPos& goal, float radius,
        const double& maximumTime, IPathBuffer& path, bool& unfinished, bool resume) override;
    unsigned int localFillSearch(int engine, int maximumLength, MapPos* positions, unsigned int& count) override;
    bool localSearch(int engine, int vehicle, const Vec3& start, const Vec3& goal, float radius, int maximumLength,
        MapPos* positions, unsigned short& count) override;
    bool localSearch(int engine, int vehicle, const MapPos& start, const MapPos& goal, float radius, int maximumLength,
        MapPos* positions, unsigned short& count) override;
    bool localSearch(int engine, int vehicle, const MapPos& start, const MapPos& goal, float radius, int maximumLength,
        quor::tal2::WrappedArray<MapPos>& positions, unsigned short& count, bool& done) override;
    bool strategicSearch(int engine, int vehicle, const Vec3& start, const Vec3& goal, int maximumLength,
        MapPos* positions, unsigned short& count, float radius) override;
    bool strategicSearch(int engine, int vehicle, const MapPos& start, const MapPos& goal, int maximumLength,
        MapPos* positions, unsigned short& count, float radius) override;

    // Set-up.
    bool setNSearchMaps(unsigned int) override { return true; }
    bool setNSearchTypes(unsigned int) override { return true; }
    bool setNAStarResources(unsigned int count) override;
    bool addSearchMap(const std::string& name, bool waterMap, float waterDepth, float maximumSlope, float brush,
        float firstSliceHeight, float secondSliceHeight, bool update, unsigned int minimumLevel,
        unsigned int maximumLevel) override;
    bool addSearchType(const std::string& name, unsigned int searchMap, unsigned int minimumLevel) override;
    void clearMaps() override;
    void setSearchMapMaxSlope(unsigned int searchMap, float slope) override;
    float getSearchMapMaxSlope(unsigned int searchMap) override;
    void setWaterDepth(unsigned int searchMap, float depth) override;
    float getWaterDepth(unsigned int searchMap) override;
    void setWaterCutOffDepth(unsigned int searchMap, float depth) override;
    float getWaterCutOffDepth(unsigned int searchMap) override;
    void setBrush(unsigned int searchMap, float brush) override;
    float getBrush(unsigned int searchMap) override;
    void setSmoothing(unsigned int vehicle, unsigned int smoothing) override;
    void setSmoothingLevel(unsigned int vehicle, unsigned int level) override;
    void setLocalLevelCost(unsigned int vehicle, const std::vector<unsigned int>& costs) override;
    void setMapSpawnPoints(unsigned int searchMap, const std::list<quor::tal2::Vec2>& points) override;
    bool loadMaps() override;
    bool loadSearchMaps() override;
    bool loadSearchTypes() override;
    std::string createMaps(unsigned int vehicle) override;
    std::string createSearchMaps(unsigned int vehicle) override;
    std::string createSearchTypes(unsigned int vehicle) override;
    std::string createAllMaps() override;
    std::string createAllSearchMaps() override;
    std::string createAllSearchTypes() override;
    std::string validateMaps() override;
    void setPotentialObstacleMaxSpeed(float speed) override { mPotentialObstacleMaxSpeed = speed; }
    float getPotentialObstacleMaxSpeed() override { return mPotentialObstacleMaxSpeed; }
    void setPotentialObstacleMaxAge(float seconds) override { mPotentialObstacleMaxAge = seconds; }
    float getPotentialObstacleMaxAge() override { return mPotentialObstacleMaxAge; }
    void setAIMeshRendering(bool on) override;
    bool getAIMeshRendering() override { return mAIMeshRendering; }
    void draw(quor::tal2::rend::IRenderView* view) override;
    void setLandscapeRendering(bool on) override { setLayer(0, on); }
    bool getLandscapeRendering() override { return layer(0); }
    void setFloodingRendering(bool on) override { setLayer(1, on); }
    bool getFloodingRendering() override { return layer(1); }
    void setObjectsRendering(bool on) override { setLayer(2, on); }
    bool getObjectsRendering() override { return layer(2); }
    void setTriRemovalRendering(bool on) override { setLayer(3, on); }
    bool getTriRemovalRendering() override { return layer(3); }
    void setObjectLocalRendering(bool on) override { setLayer(4, on); }
    bool getObjectLocalRendering() override { return layer(4); }
    void compileAIMeshes() override;
    void setDebugLevel(unsigned int level) override { mDebugLevel = level; }

    // The level's path-finding folder: the game's level path followed by "Pathfinding/".
    static std::optional<quor::tal2::io::GamePath> pathfindingFolder();
    unsigned int getMapLayerFlags() const { return mMapLayerFlags; }
    // The search map's spawn points; none for a number that is not a search map.
    std::vector<quor::tal2::Vec2> getMapSpawnPoints(unsigned int searchMap) const;

private:
    struct EngineEntry {
        std::unique_ptr<AStar> engine;
        bool inUse = false;
    };

    VehicleInfo* vehicleAt(int vehicle) const;
    VehicleMapInfo* typeOf(int vehicle) const;
    Vehicle* vehicleOf(int vehicle) const;
    StrategicMap* strategicOf(int vehicle) const;
    LocalMapInfo* searchMapAt(unsigned int searchMap) const;
    AStar* engineAt(int engine) const;
    bool layer(int bit) const { return (mMapLayerFlags >> bit) & 1u; }
    void setLayer(int bit, bool on) {
        mMapLayerFlags = on ? mMapLayerFlags | (1u << bit) : mMapLayerFlags & ~(1u << bit);
    }
    void addVehicle(const std::string& name, VehicleMapInfo* type);
    // The search map's files from the folder, or its creation: what createSearchMaps does for one map.
    void createSearchMap(LocalMapInfo& map, const quor::tal2::io::GamePath& folder);
    // The engine's path into the buffer and the outputs of a whole search.
    static unsigned short pathInto(AStar& engine, int maximumLength, MapPos* positions);
    // The vehicle's local search from start to goal run on the engine: the engine, or null when the engine, the
    // vehicle or the positions allow none; found tells whether a path came out.
    AStar* runLocalSearch(int engine, int vehicle, const MapPos& start, const MapPos& goal, float radius, bool& found);
    // The representative of the cell's area nearest to the position; false for a cell without areas.
    bool nearestInCell(StrategicMap& map, const MapPos& inCell, const MapPos& position, MapPos& out) const;
    bool walkLine(int vehicle, const Pos2& from, const Pos2& to, unsigned int level, bool stopOnValid, Pos2& last);

    std::vector<std::unique_ptr<LocalMapInfo>> mSearchMaps;
    std::vector<std::unique_ptr<VehicleMapInfo>> mSearchTypes;
    std::vector<std::unique_ptr<VehicleInfo>> mVehicles;
    float mPotentialObstacleMaxSpeed = 1.0f;
    float mPotentialObstacleMaxAge = 10.0f;
    unsigned int mEngineCount = 0;
    std::deque<int> mFreeList;
    std::vector<EngineEntry> mEngines;
    bool mAIMeshRendering = false;
    unsigned int mMapLayerFlags = 15;
    unsigned int mDebugLevel = 0;
};

}  // namespace quor::gw::ai
