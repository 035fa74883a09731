#pragma once
// Path finding as the bots query it, in its slot order: the vehicles and their maps, validity and levels of
// map positions, traces, the strategic positions and areas, and the searches (time-sliced into a path
// buffer, or whole into an array). The path-finding service implements it with IAIPathfindingSetup; the
// AI main object makes the service, whose constructor fills aiPathfinding and its destructor empties it.
// Positions are cells of MapPos; a Vec2 or Pos2 carries a world x and z.
#include "core/Vector.h"
#include "core/WrappedArray.h"
#include "game/ai/api/IPathBuffer.h"
#include "game/ai/api/MapPos.h"

#include <string>
#include <utility>
#include <vector>

namespace quor::gw::ai {

class Vehicle;

class IAIPathfinding {
public:
    using Pos2 = quor::tal2::Pos2;
    using Pos3 = quor::tal2::Pos3;
    using Vec2 = quor::tal2::Vec2;
    using Vec3 = quor::tal2::Vec3;

    virtual ~IAIPathfinding() = default;
    virtual unsigned int getNSearchMaps() = 0;
    virtual unsigned int getNSearchTypes() = 0;
    virtual unsigned int getNVehicles() = 0;
    // True for -1 and for a vehicle with a search type.
    virtual bool isVehicleUsed(int vehicle) = 0;
    virtual unsigned int getNAStarResources() = 0;
    virtual std::string getVehicleName(int vehicle) = 0;
    // -1 when no vehicle has the name.
    virtual int getVehicleIndex(const std::string& name) = 0;
    virtual std::string getVehicleLocalMapName(int vehicle) = 0;
    virtual std::string getVehicleStrategicMapName(int vehicle) = 0;
    virtual unsigned int getSmoothing(unsigned int vehicle) = 0;
    virtual unsigned int getSmoothingLevel(unsigned int vehicle) = 0;
    virtual bool areInSameBox(int vehicle, const Vec3& a, const Vec3& b) = 0;
    virtual bool areInSameBox(int vehicle, const MapPos& a, const MapPos& b) = 0;
    virtual bool getBox(int vehicle, const Pos2& position, Pos2& minimum, Pos2& maximum, Pos2& centre) = 0;
    virtual bool getBox(int vehicle, const Pos2& a, const Pos2& b, Pos2& minimum, Pos2& maximum, Pos2& centre) = 0;
    virtual unsigned int getVehicleMinLevel(int vehicle) = 0;
    virtual unsigned int getVehicleMaxLevel(int vehicle) = 0;
    virtual bool trace(int vehicle, const Pos2& from, const Pos2& to, Pos2* end) = 0;
    virtual bool trace(int vehicle, const Pos2& from, const Pos2& to, unsigned int level, Pos2* end) = 0;
    virtual bool traceValidPoint(int vehicle, const Pos2& from, const Pos2& to, Pos2& valid) = 0;
    virtual bool traceValidPoint(int vehicle, const Pos2& from, const Pos2& to, Pos2& valid, unsigned int level) = 0;
    // A free search engine; false when none is free.
    virtual bool requireAStar(int& engine) = 0;
    virtual void releaseAStar(int& engine) = 0;
    // The time-sliced searches: the path goes to the buffer; unfinished tells that a resumed call must go on.
    virtual bool localSearch(int engine, int vehicle, MapPos& start, const MapPos& goal, float radius,
        const double& maximumTime, IPathBuffer& path, bool& unfinished, bool resume,
        std::vector<std::pair<Pos2, float>>* restrictions) = 0;
    virtual bool strategicSearch(int engine, int vehicle, const MapPos& start, const MapPos& goal, float radius,
        const double& maximumTime, IPathBuffer& path, bool& unfinished, bool resume) = 0;
    virtual bool isInSameStrategicArea(int vehicle, const MapPos& a, const MapPos& b) = 0;
    virtual bool isValidPosition(int vehicle, const MapPos& position) = 0;
    virtual bool isValidPosition(int vehicle, const MapPos& position, unsigned int level) = 0;
    virtual bool isValidPosition(int vehicle, const Vec2& position) = 0;
    virtual bool isValidPosition(int vehicle, const Vec2& position, unsigned int level) = 0;
    virtual unsigned int areaInStrategicRegionCount(unsigned int vehicle, const MapPos& position, bool* flag) = 0;
    virtual unsigned int getAreaId(unsigned int vehicle, unsigned int area, const MapPos& position) = 0;
    virtual MapPos getStrategicPosition(unsigned int vehicle, const MapPos& position, unsigned int area) = 0;
    virtual bool getStrategicPosition(int vehicle, const MapPos& position, MapPos& strategic) = 0;
    virtual bool getEncodedMapPos(int vehicle, const MapPos& position, MapPos& encoded) = 0;
    virtual bool checkStrategicPositionForAll(const MapPos& position) = 0;
    virtual void getStrategicPositionFromEncMapPos(int vehicle, const MapPos& encoded, MapPos& position) = 0;
    virtual bool getNearStrategicPosition(int vehicle, const MapPos& position, MapPos& strategic) = 0;
    virtual bool getStrategicPositionsWithInRadius(int vehicle, const MapPos& position, float radius,
        std::vector<MapPos>& positions) = 0;
    virtual unsigned int localFillSearch(int engine, int maximumLength, MapPos* positions, unsigned int& count) = 0;
    virtual void getSearchBox(int vehicle, const MapPos& position, MapPos& upper, MapPos& lower) = 0;
    virtual Vehicle* getVehicle(int vehicle) = 0;
    virtual int getLevel(int vehicle, const Pos3& position) = 0;
    virtual int getLevel(int vehicle, MapPos& position) = 0;
    // The whole searches: at most maximumLength positions into the array.
    virtual bool localSearch(int engine, int vehicle, const Vec3& start, const Vec3& goal, float radius,
        int maximumLength, MapPos* positions, unsigned short& count) = 0;
    virtual bool localSearch(int engine, int vehicle, const MapPos& start, const MapPos& goal, float radius,
        int maximumLength, MapPos* positions, unsigned short& count) = 0;
    virtual bool localSearch(int engine, int vehicle, const MapPos& start, const MapPos& goal, float radius,
        int maximumLength, quor::tal2::WrappedArray<MapPos>& positions, unsigned short& count, bool& done) = 0;
    virtual bool strategicSearch(int engine, int vehicle, const Vec3& start, const Vec3& goal, int maximumLength,
        MapPos* positions, unsigned short& count, float radius) = 0;
    virtual bool strategicSearch(int engine, int vehicle, const MapPos& start, const MapPos& goal,
        int maximumLength, MapPos* positions, unsigned short& count, float radius) = 0;
    virtual bool reset() = 0;
    virtual unsigned int getDebugLevel() = 0;
};

// The path-finding service (IAIPathfinding::instance); null while there is none.
extern IAIPathfinding* aiPathfinding;
// Makes the path-finding service (the AI main object owns it); null until one is linked in.
extern IAIPathfinding* (*createAIPathfinding)();

}  // namespace quor::gw::ai
