// The searches: whole ones that run to their end on the given engine, and time-sliced ones that a caller
// resumes frame by frame, each on the search map's shared search kinds.
#include "game/ai/path/AIPathfinding.h"

#include "game/ai/path/AStar.h"

#include <algorithm>

namespace quor::gw::ai {

namespace {

bool onMap(const MapPos& a, const MapPos& b) { return a.isValid() && b.isValid(); }

// Fits a count into the caller's limit and then into 16 bits. A count of 300 with a limit of 200
// gives 200, 70000 with a limit of 100000 gives 65535, and a negative one gives 0.
unsigned short clampCount(int count, int maximumLength) {
    return static_cast<unsigned short>(std::clamp(std::min(count, maximumLength), 0, 65535));
}

const MapPos kNoBox(0, 0, 0);

}  // namespace

unsigned short AIPathfinding::pathInto(AStar& engine, int maximumLength, MapPos* positions) {
    // Without a buffer the path is not written and the count is 0, though the search itself may
    // have succeeded.
    return clampCount(positions ? engine.makePath(positions, maximumLength) : 0, maximumLength);
}

bool AIPathfinding::localSearch(int engine, int vehicle, const Vec3& start, const Vec3& goal, float radius,
    int maximumLength, MapPos* positions, unsigned short& count) {
    return localSearch(engine, vehicle, MapPos(start), MapPos(goal), radius, maximumLength, positions, count);
}

// Separates two failures: a null engine means that the search could not start, while an engine
// with found false means that it ran and found no path.
AStar* AIPathfinding::runLocalSearch(
    int engine, int vehicle, const MapPos& start, const MapPos& goal, float radius, bool& found) {
    found = false;
    AStar* a = engineAt(engine);
    VehicleMapInfo* type = typeOf(vehicle);
    if (!a || !type || !onMap(start, goal))
        return nullptr;
    AStarLocalSearch& search = type->localMapInfo->localSearch;
    // The search object is shared by the vehicle type, so it is set up again right before each
    // run.
    search.initNormal(type->vehicle.get(), start, goal, radius, -1.0f);
    found = a->search(search);
    return a;
}

bool AIPathfinding::localSearch(int engine, int vehicle, const MapPos& start, const MapPos& goal, float radius,
    int maximumLength, MapPos* positions, unsigned short& count) {
    count = 0;
    bool found = false;
    AStar* a = runLocalSearch(engine, vehicle, start, goal, radius, found);
    // Found is true only when an engine came back, so this one test also protects the dereference
    // below.
    if (!found)
        return false;
    count = pathInto(*a, maximumLength, positions);
    return true;
}

bool AIPathfinding::localSearch(int engine, int vehicle, const MapPos& start, const MapPos& goal, float radius,
    int maximumLength, quor::tal2::WrappedArray<MapPos>& positions, unsigned short& count, bool& done) {
    count = 0;
    bool found = false;
    AStar* a = runLocalSearch(engine, vehicle, start, goal, radius, found);
    if (!a)
        return false;
    // The ring overload of makePath returns the path's full length even when the ring had less
    // room, so the count is clamped here as well.
    if (found)
        count = clampCount(a->makePath(positions, maximumLength), maximumLength);
    // Set once the search has run, with or without a path. If it could not start, done keeps its
    // old value.
    done = true;
    return found;
}

bool AIPathfinding::strategicSearch(int engine, int vehicle, const Vec3& start, const Vec3& goal, int maximumLength,
    MapPos* positions, unsigned short& count, float radius) {
    count = 0;
    StrategicMap* map = strategicOf(vehicle);
    MapPos from(start), to(goal);
    if (!map || !onMap(from, to))
        return false;
    // The overload called below takes positions whose y names an area slot, so the heights are
    // replaced here. A position in no area gives -1 and ends the search before it starts.
    from.y = map->getStrategicCellInfoNo(from);
    to.y = map->getStrategicCellInfoNo(to);
    if (from.y < 0 || to.y < 0)
        return false;
    return strategicSearch(engine, vehicle, from, to, maximumLength, positions, count, radius);
}

bool AIPathfinding::strategicSearch(int engine, int vehicle, const MapPos& start, const MapPos& goal, int maximumLength,
    MapPos* positions, unsigned short& count, float radius) {
    count = 0;
    AStar* a = engineAt(engine);
    VehicleMapInfo* type = typeOf(vehicle);
    if (!a || !type || !onMap(start, goal))
        return false;
    AStarStrategicSearch& search = type->localMapInfo->strategicSearch;
    search.init(type->vehicle.get(), start, goal, radius, kNoBox, kNoBox);
    if (!a->search(search))
        return false;
    count = pathInto(*a, maximumLength, positions);
    return true;
}

// Runs no search of its own: it lists the closed nodes the engine still holds. It must follow a
// successful search on that engine and come before a reset, since a failed search empties the
// lists.
unsigned int AIPathfinding::localFillSearch(int engine, int maximumLength, MapPos* positions, unsigned int& count) {
    AStar* a = engineAt(engine);
    count = a && positions ? unsigned(std::max(0, a->makeFillPath(positions, maximumLength))) : 0u;
    return count;
}

bool AIPathfinding::localSearch(int engine, int vehicle, MapPos& start, const MapPos& goal, float radius,
    const double& maximumTime, IPathBuffer& path, bool& unfinished, bool resume,
    std::vector<std::pair<Pos2, float>>* restrictions) {
    AStar* a = engineAt(engine);
    VehicleMapInfo* type = typeOf(vehicle);
    // Checked on resumed calls too, so a search already under way gives false once either end can
    // no longer be stood on. The unfinished flag is not written then.
    if (!a || !type || !onMap(start, goal) || !isValidPosition(vehicle, start) || !isValidPosition(vehicle, goal))
        return false;
    AStarLocalSearch& search = type->localMapInfo->localSearch;
    // A resumed search goes on with the engine's own copy of the kind, so setting up the shared
    // one again would have no effect on it.
    if (!resume) {
        if (restrictions && !restrictions->empty()) {
            if (!search.initRestrictedNormal(type->vehicle.get(), start, goal, *restrictions, radius, 1.0f))
                return false;
        } else {
            search.initNormal(type->vehicle.get(), start, goal, radius, -1.0f);
        }
    }
    // False means failed. True with unfinished set means that the caller should come back with
    // resume, and true without it means that the goal was reached.
    if (!a->performSearch(search, resume, unfinished, maximumTime))
        return false;
    // The path is handed over once the search is complete. This makePath also resets the engine,
    // so it must not run between slices.
    if (!unfinished)
        a->makePath(path);
    return true;
}

bool AIPathfinding::strategicSearch(int engine, int vehicle, const MapPos& start, const MapPos& goal, float radius,
    const double& maximumTime, IPathBuffer& path, bool& unfinished, bool resume) {
    AStar* a = engineAt(engine);
    VehicleMapInfo* type = typeOf(vehicle);
    if (!a || !type || !onMap(start, goal) || !isValidPosition(vehicle, start) || !isValidPosition(vehicle, goal))
        return false;
    AStarStrategicSearch& search = type->localMapInfo->strategicSearch;
    // Runs on resumed calls as well, which does no harm: the engine reads the kind it is given on
    // a fresh start and otherwise keeps to its copy.
    search.init(type->vehicle.get(), start, goal, radius, kNoBox, kNoBox);
    if (!a->performSearch(search, resume, unfinished, maximumTime))
        return false;
    if (!unfinished)
        a->makePath(path);
    return true;
}

}  // namespace quor::gw::ai
