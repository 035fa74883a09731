// Path records: starting or reusing a path in a cache, and the searches' turns.
#include "game/ai/bot/BotNavigation.h"

#include "game/ai/bot/BotAvoidStart.h"

#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/behaviour/VehicleParts.h"
#include "game/ai/bot/BotBodyParts.h"
#include "game/ai/world/IPIMobile.h"

#include "core/Random.h"

#include <algorithm>

namespace quor::gw::ai {

using quor::tal2::Pos2;
using quor::tal2::Pos3;
using quor::tal2::Vec2;
using quor::tal2::Vec3;

namespace {

// The first local cell must be this near (squared, x-z) for a kept path to serve a new goal.
constexpr float kReuseReachSq = 64.0f;

MapPos cellOf(const Pos3& at) { return MapPos(Vec3(at)); }

// Caches 0 and 1 have a record each, while 2 and 3 share the third. The range is not checked here:
// -1 comes back as -1, so it must be tested before.
int recordIndex(int cache) { return cache <= 1 ? cache : 2; }

}  // namespace

const BotNavigation::Path* BotNavigation::getPathRecord(int cache) const {
    return cache >= 0 && cache <= 3 ? mCaches[recordIndex(cache)].get() : nullptr;
}

BotNavigation::BotNavigation() {
    // resetPathfinding clears these records rather than replacing them, so mActive, which only
    // points at one of them, stays valid.
    for (auto& path : mCaches)
        path.reset(new Path());
    mActive = mCaches[0].get();
}

BotNavigation::~BotNavigation() = default;

// Flags the records of all caches, not just the active one, because initPathfinding refuses to
// reuse a flagged path. The flag goes when that path is restarted or its local search begins a new
// chunk.
void BotNavigation::markObstaclesChanged() {
    for (auto& path : mCaches)
        path->set(Path::ObstaclesChanged, true);
}

bool BotNavigation::tryAddPotentialObstacle(const BotWayInput& way, unsigned int handle) {
    bool added = false;
    // The result of tryAdd and added are separate answers: the paths are flagged only for an
    // obstacle that was added by this call.
    const bool known = mObstacles.tryAdd(handle, way.equipment, way.side, way.changeTarget, added);
    if (added)
        markObstaclesChanged();
    return known;
}

void BotNavigation::releaseSearch() { mSearch.release(); }

bool BotNavigation::dropActivePath() { return mSearch.giveUp(*mActive); }

void BotNavigation::resetPathfinding() {
    for (auto& path : mCaches)
        path->clear();
    // Every path is gone, so a half-done search would only keep its engine from the other bots.
    releaseSearch();
    setActiveCache(0);
    mFollower.resetStallCounter();
}

void BotNavigation::setActiveCache(int cache) {
    // The held engine works on the old cache's path; if kept, it would make the next slice resume
    // that search on another path.
    if (cache != mCacheUsed)
        releaseSearch();
    mActive = mCaches[recordIndex(cache)].get();
    mCacheUsed = cache;
}

bool BotNavigation::initPathfinding(const BotWayInput& way, const Pos3& goal, int cache, float radius) {
    if (cache < 0 || cache > 3)
        return false;
    const BotBodyParts body = bodyPartsOf(way.equipment);
    if (!body.complete())
        return false;
    // A vehicle still held by its spawner keeps clear of the spawner.
    if (IAIObject* object = body.aiObject(); object && object->getObjectSpawnerHolding()) {
        IAIObject* spawner = object->getObjectSpawner();
        const unsigned int handle = spawner ? spawner->getInformation(way.side) : kNoHandle;
        if (handle != kNoHandle)
            tryAddPotentialObstacle(way, handle);
    }
    // Comes after the spawner was added, so that its record is among those the starting points are
    // resolved against.
    resolveAvoidStartingPoint(mStarts, way.equipment, mObstacles.getRecords());
    // Cache 3 is passed on as 2, the record they share, so that going from one to the other does
    // not look like a change of cache and end a running search.
    return initPathfinding(mCaches[recordIndex(cache)].get(), way.equipment, mStarts, goal, cache == 3 ? 2 : cache,
        radius);
}

bool BotNavigation::initPathfinding(Path* path, unsigned int currentEquipment, std::vector<Pos3>& starts,
    const Pos3& goal, int cache, float radius) {
    IAIPathfinding* finder = aiPathfinding;
    const BotBodyParts body = bodyPartsOf(currentEquipment);
    if (!finder || !body.complete() || starts.empty())
        return false;
    const int vehicle = body.vehicle;
    if (!finder->isValidPosition(vehicle, Vec2(goal.x, goal.z)))
        return false;
    const MapPos goalCell = cellOf(goal);
    MapPos encodedGoal(0, 0, 0);
    if (!finder->getEncodedMapPos(vehicle, goalCell, encodedGoal))
        return false;
    Pos3 start = starts.back();
    if (!finder->isValidPosition(vehicle, cellOf(start)) && !body.mobile->getValidPosition(start))
        return false;
    MapPos encodedStart(0, 0, 0);
    if (!finder->getEncodedMapPos(vehicle, cellOf(start), encodedStart))
        return false;

    // Must come before the goal fields are overwritten below, since the check compares the path's
    // old strategic goal with the new one.
    const bool reuse = !path->has(Path::ObstaclesChanged) && validateCachedPath(path, currentEquipment, encodedGoal);
    if (!reuse) {
        // Needed even when the cache stays the same: setActiveCache would then keep the engine,
        // and the next slice would resume the old search on the restarted path.
        releaseSearch();
        mFollower.restartStallCount();
    }
    setActiveCache(cache);
    if (!reuse) {
        path->strategicPath.clear();
        path->localPath.clear();
        path->state = Path::StrategicSearch;
        path->currentIndex = 0;
        path->stepRequest = 0;
        // The starts become the first local cells in their order, and the local search goes on
        // from the last one.
        for (const Pos3& at : starts)
            path->localPath.push_back(cellOf(at));
        path->strategicStart = encodedStart;
        path->flags = 0;
    }
    // Written for a reused path too, as the exact goal and its radius may differ although the path
    // still serves.
    path->goal = goalCell;
    path->strategicGoal = encodedGoal;
    path->goalXZ = Pos2(goal.x, goal.z);
    path->goalRadius = radius;
    return true;
}

// Decides whether a kept path serves the new goal. While its strategic search runs, a goal in the
// same strategic area is enough; afterwards the encoded goal must match in x and z, and the body
// must be able to join the first local cell. Success then rewinds currentIndex to that cell.
bool BotNavigation::validateCachedPath(Path* path, unsigned int currentEquipment, const MapPos& encodedGoal) {
    const BotBodyParts body = bodyPartsOf(currentEquipment);
    IAIPathfinding* finder = aiPathfinding;
    if (path->state == Path::NoPath || !body.record || !body.mobile || !finder)
        return false;
    const bool sameGoal = path->strategicGoal.x == encodedGoal.x && path->strategicGoal.z == encodedGoal.z;
    if (!sameGoal && !finder->isInSameStrategicArea(body.vehicle, encodedGoal, path->strategicGoal))
        return false;
    if (path->state == Path::StrategicSearch)
        return true;
    if (!sameGoal || path->localPath.empty())
        return false;
    const Pos3& at = body.position();
    if (!finder->isValidPosition(body.vehicle, Vec2(at.x, at.z)))
        return false;
    // The y of a Pos2 holds the world z. An offset of 5 and 6 gives 61 and passes the limit of 64,
    // while 6 and 6 gives 72 and fails.
    const Pos2 first = cellXZ(path->localPath.front());
    const float dx = first.x - at.x;
    const float dz = first.y - at.z;
    if (dx * dx + dz * dz > kReuseReachSq)
        return false;
    if (!finder->trace(body.vehicle, Pos2(at.x, at.z), first, nullptr))
        return false;
    path->currentIndex = 0;
    return true;
}

// Gives the active path one turn. True does not mean that the path is complete: a pending slice, a
// missing engine and a finished chunk return it as well. False means that there is no route, until
// initPathfinding starts one.
bool BotNavigation::updatePathfinding(const BotWayInput& way, const double& time, bool& pending, bool* noAStar) {
    pending = false;
    bool noEngine = false;
    bool& engineMissing = noAStar ? *noAStar : noEngine;
    engineMissing = false;
    // A body that stopped resolving cannot follow the path it had.
    const BotBodyParts body = bodyPartsOf(way.equipment);
    if (!body.complete() || !aiPathfinding)
        return dropActivePath();
    // Done before the search, so that a local slice in this same call already works with the
    // updated obstacles.
    if (mObstacles.update(way.equipment, way.side, way.changeTarget, way.waypoints))
        markObstaclesChanged();
    mActive->searchTime = time;
    switch (mActive->state) {
    case Path::StrategicSearch:
        return mSearch.strategic(*mActive, body.vehicle, pending, engineMissing);
    case Path::LocalSearch:
        return mSearch.local(*mActive, body.vehicle, mObstacles, pending, engineMissing);
    case Path::Complete:
        return true;
    default:
        return false;
    }
}

unsigned short BotNavigation::getStrategicPathLength() const {
    return static_cast<unsigned short>(mActive->strategicPath.size());
}

unsigned short BotNavigation::getStrategicPathPosition() const {
    // An empty path gives 65535, which is -1 in the unsigned return type. Otherwise the position
    // is 0, because nodes are dropped from the front as they are used up.
    return static_cast<unsigned short>(mActive->strategicPath.empty() ? -1 : 0);
}

MapPos BotNavigation::getStrategicPathCoord(unsigned short i) const {
    return i < mActive->strategicPath.size() ? mActive->strategicPath[i] : MapPos(0, 0, 0);
}

void BotNavigation::dropStrategicPathNode() {
    Path& path = *mActive;
    if (path.strategicPath.empty())
        return;
    // Kept as the local search keeps the node it reached, so new obstacles can lead back to it.
    path.lastStrategicNode = path.strategicPath.front();
    path.set(Path::HasLastStrategicNode, true);
    path.strategicPath.pop_front();
}

unsigned short BotNavigation::getLocalPathLength() const {
    return static_cast<unsigned short>(mActive->localPath.size());
}

int BotNavigation::getLocalPathPosition() const {
    return mActive->localPath.empty() ? -1 : static_cast<int>(mActive->currentIndex);
}

MapPos BotNavigation::getLocalPathCoord(unsigned short i) const {
    // An index past the end gives the cell (0, 0, 0), which looks like a real one, so callers
    // should compare with the length first.
    return i < mActive->localPath.size() ? mActive->localPath[i] : MapPos(0, 0, 0);
}

}  // namespace quor::gw::ai
