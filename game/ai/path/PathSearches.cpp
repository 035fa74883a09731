// The searches: whole ones that run to their end on the given engine, and time-sliced ones that a caller
// resumes frame by frame, each on the search map's shared search kinds.
#include "game/ai/path/PathSearches.h"

#include "core/Debug.h"
#include "game/ai/path/AStar.h"
#include "game/ai/path/SearchMapRegistry.h"

#include <algorithm>
#include <new>

namespace quor::gw::ai {

namespace {

bool onMap(const MapPos& a, const MapPos& b) { return a.isValid() && b.isValid(); }

unsigned short clampCount(int count, int maximumLength) {
    // A negative count or maximum gives 0, and the cap at 65535 keeps the cast from wrapping: a
    // count of 70000 with room for 100000 comes out as 65535, not 4464.
    return static_cast<unsigned short>(std::clamp(std::min(count, maximumLength), 0, 65535));
}

const MapPos kNoBox(0, 0, 0);

}  // namespace

PathSearches::PathSearches() = default;

PathSearches::~PathSearches() = default;

// Null for an index out of range and also for an engine that is not handed out, so a caller
// holding a released index gets a refused search instead of somebody else's idle engine.
AStar* PathSearches::engineAt(int engine) const {
    if (engine < 0 || std::size_t(engine) >= mEngines.size() || !mEngines[std::size_t(engine)].inUse)
        return nullptr;
    return mEngines[std::size_t(engine)].engine.get();
}

bool PathSearches::setNAStarResources(unsigned int count) {
    // Shrinking destroys idle engines at once but leaves those in use to releaseAStar. Going from
    // 4 to 2 while engine 3 is out frees engine 2 and keeps 3 working. mEngines itself keeps its
    // length, so indices already handed out stay valid.
    for (unsigned int i = count; i < mEngineCount && i < mEngines.size(); ++i)
        if (!mEngines[i].inUse)
            mEngines[i].engine.reset();
    // The indices of the engines just destroyed must leave the list, or requireAStar could hand
    // out an empty entry.
    std::erase_if(mFreeList, [count](int index) { return unsigned(index) >= count; });
    for (unsigned int i = mEngineCount; i < count; ++i) {
        if (i >= mEngines.size())
            mEngines.emplace_back();
        EngineEntry& entry = mEngines[i];
        // An engine still in use after a shrink comes back to the pool through its release.
        if (entry.engine)
            continue;
        entry.engine.reset(new (std::nothrow) AStar());
        if (!entry.engine) {
            quor::tal2::debugError() << "AI::Allocation failed";
            // The index stays off the free list, so an entry without an engine is not handed out,
            // although mEngineCount still includes it.
            continue;
        }
        entry.inUse = false;
        mFreeList.push_back(int(i));
    }
    mEngineCount = count;
    return true;
}

bool PathSearches::requireAStar(int& engine) {
    while (!mFreeList.empty() && unsigned(mFreeList.front()) >= mEngineCount)
        mFreeList.pop_front();
    if (mFreeList.empty())
        return false;
    // Indices leave at the front and come back at the back, so the engine that has been idle
    // longest goes out first. When none is free, the caller's index is left unchanged.
    engine = mFreeList.front();
    mFreeList.pop_front();
    mEngines[std::size_t(engine)].inUse = true;
    return true;
}

void PathSearches::releaseAStar(int& engine) {
    // Only an engine handed out and not yet given back: a second release must not free it for two owners.
    if (engine >= 0 && std::size_t(engine) < mEngines.size() && mEngines[std::size_t(engine)].inUse) {
        EngineEntry& entry = mEngines[std::size_t(engine)];
        // An engine within the count is restored before its index is listed again; one beyond the
        // count was kept only for its owner and is destroyed here.
        if (unsigned(engine) < mEngineCount) {
            if (entry.engine)
                entry.engine->restore();
            mFreeList.push_back(engine);
        } else {
            entry.engine.reset();
        }
        entry.inUse = false;
    }
    // The caller's index is cleared in every case, so engineAt refuses it from then on.
    engine = -1;
}

// Destroys engines still in use as well. An index a caller kept is then out of range and refused
// until the pool has grown past it and handed it out again.
void PathSearches::reset() {
    mEngineCount = 0;
    mEngines.clear();
    mFreeList.clear();
}

unsigned short PathSearches::pathInto(AStar& engine, int maximumLength, MapPos* positions) {
    return clampCount(positions ? engine.makePath(positions, maximumLength) : 0, maximumLength);
}

bool PathSearches::localSearch(const SearchMapRegistry& maps, int engine, int vehicle, const Vec3& start,
    const Vec3& goal, float radius, int maximumLength, MapPos* positions, unsigned short& count) {
    return localSearch(maps, engine, vehicle, MapPos(start), MapPos(goal), radius, maximumLength, positions, count);
}

// The engine and found answer two questions: null means the search was refused and never ran,
// while an engine with found false means it ran and found no path.
AStar* PathSearches::runLocalSearch(const SearchMapRegistry& maps, int engine, int vehicle, const MapPos& start,
    const MapPos& goal, float radius, bool& found) {
    found = false;
    AStar* a = engineAt(engine);
    VehicleMapInfo* type = maps.typeOf(vehicle);
    if (!a || !type || !onMap(start, goal))
        return nullptr;
    // The search kind belongs to the search map and not to the engine, so this setup replaces
    // whatever an earlier local search on the same map left in it.
    AStarLocalSearch& search = type->localMapInfo->localSearch;
    search.initNormal(type->vehicle.get(), start, goal, radius, -1.0f);
    found = a->search(search);
    return a;
}

bool PathSearches::localSearch(const SearchMapRegistry& maps, int engine, int vehicle, const MapPos& start,
    const MapPos& goal, float radius, int maximumLength, MapPos* positions, unsigned short& count) {
    count = 0;
    bool found = false;
    AStar* a = runLocalSearch(maps, engine, vehicle, start, goal, radius, found);
    // found can be true only after an engine was returned, so it also guards the dereference
    // below.
    if (!found)
        return false;
    count = pathInto(*a, maximumLength, positions);
    return true;
}

bool PathSearches::localSearch(const SearchMapRegistry& maps, int engine, int vehicle, const MapPos& start,
    const MapPos& goal, float radius, int maximumLength, quor::tal2::WrappedArray<MapPos>& positions,
    unsigned short& count, bool& done) {
    count = 0;
    bool found = false;
    AStar* a = runLocalSearch(maps, engine, vehicle, start, goal, radius, found);
    if (!a)
        return false;
    if (found)
        count = clampCount(a->makePath(positions, maximumLength), maximumLength);
    // Set once a search has run, with or without a path; a refused call returns earlier and leaves
    // done as the caller had it.
    done = true;
    return found;
}

bool PathSearches::strategicSearch(const SearchMapRegistry& maps, int engine, int vehicle, const Vec3& start,
    const Vec3& goal, int maximumLength, MapPos* positions, unsigned short& count, float radius) {
    count = 0;
    StrategicMap* map = maps.strategicOf(vehicle);
    MapPos from(start), to(goal);
    if (!map || !onMap(from, to))
        return false;
    // From here y no longer holds a height but the number getStrategicCellInfoNo gives for the
    // position. A negative number ends the call before an engine is touched.
    from.y = map->getStrategicCellInfoNo(from);
    to.y = map->getStrategicCellInfoNo(to);
    if (from.y < 0 || to.y < 0)
        return false;
    return strategicSearch(maps, engine, vehicle, from, to, maximumLength, positions, count, radius);
}

// Takes start and goal with that number already in y, as the overload above prepares them, and
// does not look it up itself.
bool PathSearches::strategicSearch(const SearchMapRegistry& maps, int engine, int vehicle, const MapPos& start,
    const MapPos& goal, int maximumLength, MapPos* positions, unsigned short& count, float radius) {
    count = 0;
    AStar* a = engineAt(engine);
    VehicleMapInfo* type = maps.typeOf(vehicle);
    if (!a || !type || !onMap(start, goal))
        return false;
    AStarStrategicSearch& search = type->localMapInfo->strategicSearch;
    search.init(type->vehicle.get(), start, goal, radius, kNoBox, kNoBox);
    if (!a->search(search))
        return false;
    count = pathInto(*a, maximumLength, positions);
    return true;
}

// Starts no search: makeFillPath works on the engine as an earlier search left it. Without an
// engine or a buffer the count is 0, and a negative count becomes 0 too. The same number is
// returned and stored in count.
unsigned int PathSearches::localFillSearch(int engine, int maximumLength, MapPos* positions, unsigned int& count) {
    AStar* a = engineAt(engine);
    count = a && positions ? unsigned(std::max(0, a->makeFillPath(positions, maximumLength))) : 0u;
    return count;
}

bool PathSearches::localSearch(const SearchMapRegistry& maps, int engine, int vehicle, MapPos& start,
    const MapPos& goal, float radius, const double& maximumTime, IPathBuffer& path, bool& unfinished, bool resume,
    std::vector<std::pair<Pos2, float>>* restrictions) {
    AStar* a = engineAt(engine);
    VehicleMapInfo* type = maps.typeOf(vehicle);
    // Stricter than the whole searches: both ends must also be valid positions for this vehicle in
    // the maps, and this is tested again on every resumed slice.
    if (!a || !type || !onMap(start, goal) || !maps.isValidPosition(vehicle, start) ||
        !maps.isValidPosition(vehicle, goal))
        return false;
    AStarLocalSearch& search = type->localMapInfo->localSearch;
    // Only the first slice sets up the kind; a resumed one must find it as the previous slice left
    // it. The restrictions are therefore read on the first call alone, and an empty list counts as
    // none.
    if (!resume) {
        if (restrictions && !restrictions->empty()) {
            if (!search.initRestrictedNormal(type->vehicle.get(), start, goal, *restrictions, radius, 1.0f))
                return false;
        } else {
            search.initNormal(type->vehicle.get(), start, goal, radius, -1.0f);
        }
    }
    if (!a->performSearch(search, resume, unfinished, maximumTime))
        return false;
    // True with unfinished set means the caller should come back with resume; the path buffer is
    // filled only by the slice that completes the search.
    if (!unfinished)
        a->makePath(path);
    return true;
}

bool PathSearches::strategicSearch(const SearchMapRegistry& maps, int engine, int vehicle, const MapPos& start,
    const MapPos& goal, float radius, const double& maximumTime, IPathBuffer& path, bool& unfinished, bool resume) {
    AStar* a = engineAt(engine);
    VehicleMapInfo* type = maps.typeOf(vehicle);
    if (!a || !type || !onMap(start, goal) || !maps.isValidPosition(vehicle, start) ||
        !maps.isValidPosition(vehicle, goal))
        return false;
    AStarStrategicSearch& search = type->localMapInfo->strategicSearch;
    search.init(type->vehicle.get(), start, goal, radius, kNoBox, kNoBox);
    if (!a->performSearch(search, resume, unfinished, maximumTime))
        return false;
    // As in the local search, the path is taken out only once nothing is left to do, so a true
    // result alone does not promise a path.
    if (!unfinished)
        a->makePath(path);
    return true;
}

}  // namespace quor::gw::ai
