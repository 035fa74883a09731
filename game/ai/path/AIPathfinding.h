/*
 * Presents one object behind two interfaces and passes most calls straight to its two parts, the
 * registry and the searches. Scripts declare maps and types and load them through the set-up side;
 * a bot then gets an engine number from requireAStar, searches with it and hands it back with
 * releaseAStar. The registry is passed along with each search that names a vehicle. Kept here are
 * only the obstacle limits, the mesh-rendering switch and the debug level.
 */
#pragma once
// The one path-finding service of the AI: the search maps, search types and vehicle classes that scripts
// declare (IAIPathfindingSetup), the queries and searches the bots make on them (IAIPathfinding), and the
// pool of A* engines the time-sliced searches run on. Constructing it fills aiPathfinding and
// aiPathfindingSetup; destroying it empties them. A vehicle or search-map index out of range counts as not
// used: queries answer false, -1, 0 or nothing. It owns the registry of maps and the searches as parts and
// answers the position and area queries itself.
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IAIPathfindingSetup.h"
#include "game/ai/path/PathSearches.h"
#include "game/ai/path/PathfindingMaps.h"
#include "game/ai/path/SearchMapRegistry.h"
#include "io/api/GamePath.h"

#include <optional>
#include <vector>

namespace quor::gw::ai {

// Copying is ruled out because the globals hold the object's address and the destructor compares
// them with this. A new query usually needs its override here and the work in one of the two
// parts.
class AIPathfinding : public IAIPathfinding, public IAIPathfindingSetup {
public:
    AIPathfinding();
    ~AIPathfinding() override;
    AIPathfinding(const AIPathfinding&) = delete;
    AIPathfinding& operator=(const AIPathfinding&) = delete;
    // The result shows only the query side; the set-up side of the same object is in
    // aiPathfindingSetup, which the constructor has filled by the time this returns.
    static IAIPathfinding* create() { return new AIPathfinding(); }

    // Registries.
    unsigned int getNSearchMaps() override { return unsigned(maps.searchMapCount()); }
    unsigned int getNSearchTypes() override { return unsigned(maps.searchTypeCount()); }
    // The length of the registry's vehicle list. isVehicleUsed makes its own check, on the
    // vehicle's map info.
    unsigned int getNVehicles() override { return unsigned(maps.vehicles().size()); }
    bool isVehicleUsed(int vehicle) override;
    unsigned int getNAStarResources() override { return searches.engineCount(); }
    // An empty string stands for a vehicle that is not found; the two map-name queries below
    // answer likewise.
    std::string getVehicleName(int vehicle) override;
    int getVehicleIndex(const std::string& name) override { return maps.getVehicleIndex(name); }
    std::string getVehicleLocalMapName(int vehicle) override;
    std::string getVehicleStrategicMapName(int vehicle) override;
    // The answer 0 can mean an unknown vehicle or one whose smoothing is 0; the same holds for
    // getSmoothingLevel.
    unsigned int getSmoothing(unsigned int vehicle) override;
    unsigned int getSmoothingLevel(unsigned int vehicle) override;
    unsigned int getVehicleMinLevel(int vehicle) override { return maps.getVehicleMinLevel(vehicle); }
    unsigned int getVehicleMaxLevel(int vehicle) override { return maps.getVehicleMaxLevel(vehicle); }
    // Null when the vehicle is not found, so check the result before use.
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
    // Unlike the overload above, this one takes the position by non-const reference, so the call
    // is free to change it. Pass a copy if the old value is still needed.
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
    bool requireAStar(int& engine) override { return searches.requireAStar(engine); }
    // Takes the number by reference, as requireAStar does, so the pool can write to the caller's
    // variable in both calls.
    void releaseAStar(int& engine) override { searches.releaseAStar(engine); }
    // The time-limited search: it takes maximumTime and a path buffer where the overloads below
    // take a maximum length and an array. The start is a non-const reference, so it may differ
    // after the call; strategicSearch takes its start as const.
    bool localSearch(int engine, int vehicle, MapPos& start, const MapPos& goal, float radius,
        const double& maximumTime, IPathBuffer& path, bool& unfinished, bool resume,
        std::vector<std::pair<Pos2, float>>* restrictions) override {
        return searches.localSearch(maps, engine, vehicle, start, goal, radius, maximumTime, path, unfinished, resume,
            restrictions);
    }
    bool strategicSearch(int engine, int vehicle, const MapPos& start, const MapPos& goal, float radius,
        const double& maximumTime, IPathBuffer& path, bool& unfinished, bool resume) override {
        return searches.strategicSearch(maps, engine, vehicle, start, goal, radius, maximumTime, path, unfinished,
            resume);
    }
    // The one search that gets neither the registry nor a vehicle, so the engine number alone
    // tells it what to work on. maximumLength is the only size that goes with positions, so the
    // array needs room for that many entries.
    unsigned int localFillSearch(int engine, int maximumLength, MapPos* positions, unsigned int& count) override {
        return searches.localFillSearch(engine, maximumLength, positions, count);
    }
    // Passes the Vec3 positions on as they are; the conversion to map positions is left to the
    // searches. The count is an unsigned short, so it cannot report more than 65535 positions.
    bool localSearch(int engine, int vehicle, const Vec3& start, const Vec3& goal, float radius, int maximumLength,
        MapPos* positions, unsigned short& count) override {
        return searches.localSearch(maps, engine, vehicle, start, goal, radius, maximumLength, positions, count);
    }
    bool localSearch(int engine, int vehicle, const MapPos& start, const MapPos& goal, float radius, int maximumLength,
        MapPos* positions, unsigned short& count) override {
        return searches.localSearch(maps, engine, vehicle, start, goal, radius, maximumLength, positions, count);
    }
    // Differs from the overload above in taking a WrappedArray in place of a bare pointer and in
    // reporting through done as well.
    bool localSearch(int engine, int vehicle, const MapPos& start, const MapPos& goal, float radius, int maximumLength,
        quor::tal2::WrappedArray<MapPos>& positions, unsigned short& count, bool& done) override {
        return searches.localSearch(maps, engine, vehicle, start, goal, radius, maximumLength, positions, count, done);
    }
    // Here the radius comes last, after count, while the localSearch overloads take it before the
    // maximum length.
    bool strategicSearch(int engine, int vehicle, const Vec3& start, const Vec3& goal, int maximumLength,
        MapPos* positions, unsigned short& count, float radius) override {
        return searches.strategicSearch(maps, engine, vehicle, start, goal, maximumLength, positions, count, radius);
    }
    bool strategicSearch(int engine, int vehicle, const MapPos& start, const MapPos& goal, int maximumLength,
        MapPos* positions, unsigned short& count, float radius) override {
        return searches.strategicSearch(maps, engine, vehicle, start, goal, maximumLength, positions, count, radius);
    }

    // Set-up.
    bool setNSearchMaps(unsigned int) override { return true; }
    // Ignores the number and reports success, as setNSearchMaps does. The counts that
    // getNSearchMaps and getNSearchTypes give come from the registry, so they need not match what
    // was asked for here.
    bool setNSearchTypes(unsigned int) override { return true; }
    // Unlike the two setters above, this one passes its number on, and it can fail.
    bool setNAStarResources(unsigned int count) override { return searches.setNAStarResources(count); }
    bool addSearchMap(const std::string& name, bool waterMap, float waterDepth, float maximumSlope, float brush,
        float firstSliceHeight, float secondSliceHeight, bool update, unsigned int minimumLevel,
        unsigned int maximumLevel) override {
        return maps.addSearchMap(name, waterMap, waterDepth, maximumSlope, brush, firstSliceHeight, secondSliceHeight,
            update, minimumLevel, maximumLevel);
    }
    // The type refers to its search map by number, not by name, so the caller has to know the
    // number of the map it means.
    bool addSearchType(const std::string& name, unsigned int searchMap, unsigned int minimumLevel) override {
        return maps.addSearchType(name, searchMap, minimumLevel);
    }
    // Clears the registry only; the engines and obstacle limits are reset separately in reset().
    // The destructor calls this too, and during destruction the call ends at this class's version
    // even if a derived class overrides it.
    void clearMaps() override { maps.clearMaps(); }
    void setSearchMapMaxSlope(unsigned int searchMap, float slope) override {
        maps.setSearchMapMaxSlope(searchMap, slope);
    }
    float getSearchMapMaxSlope(unsigned int searchMap) override { return maps.getSearchMapMaxSlope(searchMap); }
    void setWaterDepth(unsigned int searchMap, float depth) override { maps.setWaterDepth(searchMap, depth); }
    float getWaterDepth(unsigned int searchMap) override { return maps.getWaterDepth(searchMap); }
    void setWaterCutOffDepth(unsigned int searchMap, float depth) override {
        maps.setWaterCutOffDepth(searchMap, depth);
    }
    float getWaterCutOffDepth(unsigned int searchMap) override { return maps.getWaterCutOffDepth(searchMap); }
    void setBrush(unsigned int searchMap, float brush) override { maps.setBrush(searchMap, brush); }
    float getBrush(unsigned int searchMap) override { return maps.getBrush(searchMap); }
    // Takes a vehicle index, as do the two setters below, whereas the setters around them take a
    // search-map index. Both are plain unsigned numbers, so the compiler does not catch a mix-up.
    void setSmoothing(unsigned int vehicle, unsigned int smoothing) override { maps.setSmoothing(vehicle, smoothing); }
    void setSmoothingLevel(unsigned int vehicle, unsigned int level) override {
        maps.setSmoothingLevel(vehicle, level);
    }
    void setLocalLevelCost(unsigned int vehicle, const std::vector<unsigned int>& costs) override {
        maps.setLocalLevelCost(vehicle, costs);
    }
    // The points come in as a list, but getMapSpawnPoints gives them out as a vector.
    void setMapSpawnPoints(unsigned int searchMap, const std::list<quor::tal2::Vec2>& points) override {
        maps.setMapSpawnPoints(searchMap, points);
    }
    // The search maps go first, and when they fail the search types are not tried at all. A false
    // result does not tell which of the two failed.
    bool loadMaps() override { return loadSearchMaps() && loadSearchTypes(); }
    bool loadSearchMaps() override { return maps.loadSearchMaps(); }
    bool loadSearchTypes() override { return maps.loadSearchTypes(); }
    // The create calls and validateMaps return the registry's text unchanged, not a bool as the
    // load calls do.
    std::string createMaps(unsigned int vehicle) override { return maps.createMaps(vehicle); }
    std::string createSearchMaps(unsigned int vehicle) override { return maps.createSearchMaps(vehicle); }
    std::string createSearchTypes(unsigned int vehicle) override { return maps.createSearchTypes(vehicle); }
    std::string createAllMaps() override { return maps.createAllMaps(); }
    std::string createAllSearchMaps() override { return maps.createAllSearchMaps(); }
    std::string createAllSearchTypes() override { return maps.createAllSearchTypes(); }
    std::string validateMaps() override { return maps.validateMaps(); }
    // Stored here, not in the registry; reset() puts it back to 1.
    void setPotentialObstacleMaxSpeed(float speed) override { mPotentialObstacleMaxSpeed = speed; }
    float getPotentialObstacleMaxSpeed() override { return mPotentialObstacleMaxSpeed; }
    // Measured in seconds; reset() puts it back to 10.
    void setPotentialObstacleMaxAge(float seconds) override { mPotentialObstacleMaxAge = seconds; }
    float getPotentialObstacleMaxAge() override { return mPotentialObstacleMaxAge; }
    void setAIMeshRendering(bool on) override;
    // Tells what was last asked for. It is true even when no set-up hook was there to run, and
    // draw() then still needs its own hook to show anything.
    bool getAIMeshRendering() override { return mAIMeshRendering; }
    void draw(quor::tal2::rend::IRenderView* view) override;
    // The number picks the layer in the registry's flags. This and the next four pairs use 0 to 4,
    // and a setter and its getter must name the same one, or the switch would report another
    // layer's state.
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
    // Only stores the level for getDebugLevel to return; reset() leaves it alone.
    void setDebugLevel(unsigned int level) override { mDebugLevel = level; }

    // The level's path-finding folder: the game's level path followed by "Pathfinding/".
    static std::optional<quor::tal2::io::GamePath> pathfindingFolder() {
        // Static, so the folder can be asked for without a service. The result can be empty and
        // has to be checked before use.
        return SearchMapRegistry::pathfindingFolder();
    }
    // Belongs to neither interface, so it takes an AIPathfinding, not one of the global interface
    // pointers. The same goes for getMapSpawnPoints.
    unsigned int getMapLayerFlags() const { return maps.getMapLayerFlags(); }
    // The search map's spawn points; none for a number that is not a search map.
    std::vector<quor::tal2::Vec2> getMapSpawnPoints(unsigned int searchMap) const {
        // Returned by value, so the caller's vector is its own and later changes to the map's
        // points do not reach it.
        return maps.getMapSpawnPoints(searchMap);
    }

private:
    // Short names for the registry's lookups. They are const yet hand out non-const pointers, so a
    // const method can still change a vehicle through them. The callers test each result for null
    // before using it.
    VehicleInfo* vehicleAt(int vehicle) const { return maps.vehicleAt(vehicle); }
    VehicleMapInfo* typeOf(int vehicle) const { return maps.typeOf(vehicle); }
    Vehicle* vehicleOf(int vehicle) const { return maps.vehicleOf(vehicle); }
    StrategicMap* strategicOf(int vehicle) const { return maps.strategicOf(vehicle); }
    bool layer(int bit) const { return maps.layer(bit); }
    void setLayer(int bit, bool on) { maps.setLayer(bit, on); }
    // The representative of the cell's area nearest to the position; false for a cell without areas.
    bool nearestInCell(StrategicMap& map, const MapPos& inCell, const MapPos& position, MapPos& out) const;
    bool walkLine(int vehicle, const Pos2& from, const Pos2& to, unsigned int level, bool stopOnValid, Pos2& last);

    // Members are destroyed in reverse order, so the searches go first and the registry they work
    // on is still there. Keep the registry declared before them.
    SearchMapRegistry maps;
    PathSearches searches;
    // This default and the next are repeated in reset(), so that a reset service starts out like a
    // new one.
    float mPotentialObstacleMaxSpeed = 1.0f;
    float mPotentialObstacleMaxAge = 10.0f;
    // Remembers the last setting, so that the set-up and clean-up hooks run only on a change and
    // the destructor cleans up only when the rendering is on.
    bool mAIMeshRendering = false;
    unsigned int mDebugLevel = 0;
};

}  // namespace quor::gw::ai
