/*
 * Stands in for the bots' path-finding service in tests, through its query interface and its
 * set-up interface at once. The base fake puts itself into the global slots when constructed, so
 * code that reaches path finding through them lands here without being handed the object. Most
 * calls do no work and return a value-initialised result; the few that report success also note
 * the call in public members, which a test reads afterwards. Derived fakes override just the
 * answers they need, as the two-vehicle one below does for vehicles and valid positions.
 */
#pragma once
// Path finding that answers every query with nothing, records the number of A* engines it is given and the
// traces asked of it (each ends at its target), and counts its resets. While it lives it fills the two
// path-finding slots, as the service does.
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IAIPathfindingSetup.h"

#include <vector>

namespace tarvos::test {

// A body of "return {}" gives the empty value of its return type: 0, false, an empty string, a
// null pointer or a default MapPos. Such bodies leave their output parameters untouched, so a
// caller must check the result, or set those variables first, before it reads them. A derived fake
// inherits these answers for each overload it does not override.
struct FakeAIPathfinding : quor::gw::ai::IAIPathfinding, quor::gw::ai::IAIPathfindingSetup {
    using MapPos = quor::gw::ai::MapPos;
    using IPathBuffer = quor::gw::ai::IPathBuffer;
    using Vehicle = quor::gw::ai::Vehicle;
    template <class T>
    using WrappedArray = quor::tal2::WrappedArray<T>;
    // Keeps both ends by value, so a record stays good after the positions passed by reference are
    // gone.
    struct Trace {
        int vehicle;
        Pos2 from, to;
    };

    // Writes this object into both slots, over whatever they held. For a derived fake this runs as
    // the base constructor, and calls through the slots reach the derived overrides once its
    // construction is done.
    FakeAIPathfinding();
    // Sets both slots to null and does not bring back an earlier occupant. Keep one such fake
    // alive at a time: with two, the first to be destroyed empties the slots for the other as
    // well.
    ~FakeAIPathfinding() override;

    unsigned int getNSearchMaps() override { return {}; }
    unsigned int getNSearchTypes() override { return {}; }
    unsigned int getNVehicles() override { return {}; }
    bool isVehicleUsed(int vehicle) override { return {}; }
    unsigned int getNAStarResources() override { return {}; }
    std::string getVehicleName(int vehicle) override { return {}; }
    int getVehicleIndex(const std::string& name) override { return {}; }
    std::string getVehicleLocalMapName(int vehicle) override { return {}; }
    std::string getVehicleStrategicMapName(int vehicle) override { return {}; }
    unsigned int getSmoothing(unsigned int vehicle) override { return {}; }
    unsigned int getSmoothingLevel(unsigned int vehicle) override { return {}; }
    bool areInSameBox(int vehicle, const Vec3& a, const Vec3& b) override { return {}; }
    bool areInSameBox(int vehicle, const MapPos& a, const MapPos& b) override { return {}; }
    bool getBox(int vehicle, const Pos2& position, Pos2& minimum, Pos2& maximum, Pos2& centre) override { return {}; }
    bool getBox(int vehicle, const Pos2& a, const Pos2& b, Pos2& minimum, Pos2& maximum, Pos2& centre) override {
        return {};
    }
    unsigned int getVehicleMinLevel(int vehicle) override { return {}; }
    unsigned int getVehicleMaxLevel(int vehicle) override { return {}; }
    // Reports a free way to the target whatever the vehicle or distance. For vehicle 0 from (1, 2)
    // to (5, 6) it appends {0, (1, 2), (5, 6)}, sets *end to (5, 6) and returns true. The record
    // is made before the end is written, so it keeps the original start even when the caller
    // passes the same variable as start and end.
    bool trace(int vehicle, const Pos2& from, const Pos2& to, Pos2* end) override {
        traced.push_back({vehicle, from, to});
        // A caller that does not want the end point may pass null.
        if (end)
            *end = to;
        return true;
    }
    // Unlike the overload without a level, this one fails, leaves the end alone and adds nothing
    // to the traced list.
    bool trace(int vehicle, const Pos2& from, const Pos2& to, unsigned int level, Pos2* end) override { return {}; }
    bool traceValidPoint(int vehicle, const Pos2& from, const Pos2& to, Pos2& valid) override { return {}; }
    bool traceValidPoint(int vehicle, const Pos2& from, const Pos2& to, Pos2& valid, unsigned int level) override {
        return {};
    }
    // No engine is ever handed out and the caller's engine number stays as it was, so code that
    // needs one takes its failure path unless a derived fake overrides this.
    bool requireAStar(int& engine) override { return {}; }
    void releaseAStar(int& engine) override {}
    // Fails at once with the path buffer and the unfinished flag unchanged; a test that needs a
    // path has to override it, as well as the engine request.
    bool localSearch(int engine, int vehicle, MapPos& start, const MapPos& goal, float radius,
        const double& maximumTime, IPathBuffer& path, bool& unfinished, bool resume,
        std::vector<std::pair<Pos2, float>>* restrictions) override {
        return {};
    }
    bool strategicSearch(int engine, int vehicle, const MapPos& start, const MapPos& goal, float radius,
        const double& maximumTime, IPathBuffer& path, bool& unfinished, bool resume) override {
        return {};
    }
    bool isInSameStrategicArea(int vehicle, const MapPos& a, const MapPos& b) override { return {}; }
    bool isValidPosition(int vehicle, const MapPos& position) override { return {}; }
    bool isValidPosition(int vehicle, const MapPos& position, unsigned int level) override { return {}; }
    bool isValidPosition(int vehicle, const Vec2& position) override { return {}; }
    bool isValidPosition(int vehicle, const Vec2& position, unsigned int level) override { return {}; }
    unsigned int areaInStrategicRegionCount(unsigned int vehicle, const MapPos& position, bool* flag) override {
        return {};
    }
    unsigned int getAreaId(unsigned int vehicle, unsigned int area, const MapPos& position) override { return {}; }
    MapPos getStrategicPosition(unsigned int vehicle, const MapPos& position, unsigned int area) override { return {}; }
    bool getStrategicPosition(int vehicle, const MapPos& position, MapPos& strategic) override { return {}; }
    bool getEncodedMapPos(int vehicle, const MapPos& position, MapPos& encoded) override { return {}; }
    bool checkStrategicPositionForAll(const MapPos& position) override { return {}; }
    // With no return value and no write, the caller cannot tell that nothing was converted; it
    // goes on with the position it passed in.
    void getStrategicPositionFromEncMapPos(int vehicle, const MapPos& encoded, MapPos& position) override {}
    bool getNearStrategicPosition(int vehicle, const MapPos& position, MapPos& strategic) override { return {}; }
    bool getStrategicPositionsWithInRadius(int vehicle, const MapPos& position, float radius,
        std::vector<MapPos>& positions) override {
        return {};
    }
    unsigned int localFillSearch(int engine, int maximumLength, MapPos* positions, unsigned int& count) override {
        return {};
    }
    void getSearchBox(int vehicle, const MapPos& position, MapPos& upper, MapPos& lower) override {}
    Vehicle* getVehicle(int vehicle) override { return {}; }
    int getLevel(int vehicle, const Pos3& position) override { return {}; }
    int getLevel(int vehicle, MapPos& position) override { return {}; }
    bool localSearch(int engine, int vehicle, const Vec3& start, const Vec3& goal, float radius, int maximumLength,
        MapPos* positions, unsigned short& count) override {
        return {};
    }
    bool localSearch(int engine, int vehicle, const MapPos& start, const MapPos& goal, float radius, int maximumLength,
        MapPos* positions, unsigned short& count) override {
        return {};
    }
    bool localSearch(int engine, int vehicle, const MapPos& start, const MapPos& goal, float radius, int maximumLength,
        quor::tal2::WrappedArray<MapPos>& positions, unsigned short& count, bool& done) override {
        return {};
    }
    bool strategicSearch(int engine, int vehicle, const Vec3& start, const Vec3& goal, int maximumLength,
        MapPos* positions, unsigned short& count, float radius) override {
        return {};
    }
    bool strategicSearch(int engine, int vehicle, const MapPos& start, const MapPos& goal, int maximumLength,
        MapPos* positions, unsigned short& count, float radius) override {
        return {};
    }
    // Counts the call and nothing more: recorded traces and engine counts survive a reset.
    bool reset() override {
        ++resets;
        return true;
    }
    unsigned int getDebugLevel() override { return {}; }
    bool setNSearchMaps(unsigned int count) override { return {}; }
    bool setNSearchTypes(unsigned int count) override { return {}; }
    // Appends each count instead of replacing the last, so setting 4 and then 2 leaves {4, 2}. The
    // matching getter still answers 0.
    bool setNAStarResources(unsigned int count) override {
        engines.push_back(count);
        return true;
    }
    bool addSearchMap(const std::string& name, bool waterMap, float waterDepth, float maximumSlope, float brush,
        float firstSliceHeight, float secondSliceHeight, bool update, unsigned int minimumLevel,
        unsigned int maximumLevel) override {
        return {};
    }
    bool addSearchType(const std::string& name, unsigned int searchMap, unsigned int minimumLevel) override {
        return {};
    }
    void clearMaps() override {}
    // The setters from here on drop their values; a getter called after its setter still gives 0
    // or false.
    void setSearchMapMaxSlope(unsigned int searchMap, float slope) override {}
    float getSearchMapMaxSlope(unsigned int searchMap) override { return {}; }
    void setWaterDepth(unsigned int searchMap, float depth) override {}
    float getWaterDepth(unsigned int searchMap) override { return {}; }
    void setWaterCutOffDepth(unsigned int searchMap, float depth) override {}
    float getWaterCutOffDepth(unsigned int searchMap) override { return {}; }
    void setBrush(unsigned int searchMap, float brush) override {}
    float getBrush(unsigned int searchMap) override { return {}; }
    void setSmoothing(unsigned int vehicle, unsigned int smoothing) override {}
    void setSmoothingLevel(unsigned int vehicle, unsigned int level) override {}
    void setLocalLevelCost(unsigned int vehicle, const std::vector<unsigned int>& costs) override {}
    void setMapSpawnPoints(unsigned int searchMap, const std::list<quor::tal2::Vec2>& points) override {}
    // The loads report failure, so set-up code that checks them follows its error branch.
    bool loadMaps() override { return {}; }
    bool loadSearchMaps() override { return {}; }
    bool loadSearchTypes() override { return {}; }
    std::string createMaps(unsigned int vehicle) override { return {}; }
    std::string createSearchMaps(unsigned int vehicle) override { return {}; }
    std::string createSearchTypes(unsigned int vehicle) override { return {}; }
    std::string createAllMaps() override { return {}; }
    std::string createAllSearchMaps() override { return {}; }
    std::string createAllSearchTypes() override { return {}; }
    std::string validateMaps() override { return {}; }
    void setPotentialObstacleMaxSpeed(float speed) override {}
    float getPotentialObstacleMaxSpeed() override { return {}; }
    void setPotentialObstacleMaxAge(float seconds) override {}
    float getPotentialObstacleMaxAge() override { return {}; }
    void setAIMeshRendering(bool on) override {}
    bool getAIMeshRendering() override { return {}; }
    void draw(quor::tal2::rend::IRenderView* view) override {}
    void setLandscapeRendering(bool on) override {}
    bool getLandscapeRendering() override { return {}; }
    void setFloodingRendering(bool on) override {}
    bool getFloodingRendering() override { return {}; }
    void setObjectsRendering(bool on) override {}
    bool getObjectsRendering() override { return {}; }
    void setTriRemovalRendering(bool on) override {}
    bool getTriRemovalRendering() override { return {}; }
    void setObjectLocalRendering(bool on) override {}
    bool getObjectLocalRendering() override { return {}; }
    void compileAIMeshes() override {}
    void setDebugLevel(unsigned int level) override {}

    // In call order. Nothing in this class empties these lists or the counter, so they cover the
    // object's whole life unless the test clears them.
    std::vector<unsigned int> engines;
    std::vector<Trace> traced;
    int resets = 0;
};

// Two path-finding vehicles over two search maps, "wheels" (0, used) and "keel" (1, used when keelUsed), for
// the strategic areas' order positions; a position is valid from minimumX on.
struct TwoPathVehicles : FakeAIPathfinding {
    ~TwoPathVehicles() override;
    unsigned int getNSearchMaps() override { return 2; }
    unsigned int getNVehicles() override { return 2; }
    // Any index other than 0 and 1 is unused, negative ones included.
    bool isVehicleUsed(int vehicle) override { return vehicle == 0 || (vehicle == 1 && keelUsed); }
    // Does not check the range: every index but 0 is named "keel", so 5 gives "keel", which maps
    // back to 1.
    std::string getVehicleName(int vehicle) override { return vehicle == 0 ? "wheels" : "keel"; }
    // An unknown name gives -1; the match is exact and case-sensitive.
    int getVehicleIndex(const std::string& name) override { return name == "wheels" ? 0 : name == "keel" ? 1 : -1; }
    using FakeAIPathfinding::isValidPosition;
    // Overriding one overload would hide the others from calls made on this type, hence the using
    // declaration; those others still answer false. Only x counts, and the bound is inclusive:
    // with minimumX at 10, x = 10 is valid and x = 9.5 is not, for any vehicle.
    bool isValidPosition(int, const Vec2& position) override { return position.x >= minimumX; }

    // Read on each query, so a test can switch the second vehicle on midway; the vehicle count
    // stays 2 either way.
    bool keelUsed = false;
    // So low by default that any ordinary position is valid until the test raises it.
    float minimumX = -1.0e30f;
};

}  // namespace tarvos::test
