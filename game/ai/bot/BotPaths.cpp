// Path records and their searches: starting or reusing a path in a cache, and the strategic and local
// searches that the bot manager advances a slice at a time.
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/behaviour/VehicleParts.h"
#include "game/ai/bot/BotBodyParts.h"
#include "game/ai/bot/BotMain.h"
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

int recordIndex(int cache) { return cache <= 1 ? cache : 2; }

}  // namespace

const BotMain::Path* BotMain::getPathRecord(int cache) const {
    return cache >= 0 && cache <= 3 ? pathCaches[recordIndex(cache)].get() : nullptr;
}

void BotMain::releaseSearch() {
    if (aStarId == -1)
        return;
    if (aiPathfinding)
        aiPathfinding->releaseAStar(aStarId);
    aStarId = -1;
}

bool BotMain::dropActivePath() {
    activePath->state = Path::NoPath;
    releaseSearch();
    return false;
}

void BotMain::resetPathfinding() {
    for (auto& path : pathCaches)
        path->clear();
    // Every path is gone, so a half-done search would only keep its engine from the other bots.
    releaseSearch();
    setActiveCache(0);
    stallCounter = StallCounter();
}

void BotMain::setActiveCache(int cache) {
    if (cache != pathCacheUsed)
        releaseSearch();
    activePath = pathCaches[recordIndex(cache)].get();
    pathCacheUsed = cache;
}

bool BotMain::initPathfinding(const Pos3& goal, int cache, float radius) {
    if (cache < 0 || cache > 3)
        return false;
    const BotBodyParts body = bodyPartsOf(currentEquipment);
    if (!body.complete())
        return false;
    // A vehicle still held by its spawner keeps clear of the spawner.
    if (IAIObject* object = body.aiObject(); object && object->getObjectSpawnerHolding()) {
        IAIObject* spawner = object->getObjectSpawner();
        const unsigned int handle = spawner ? spawner->getInformation(side) : kNoHandle;
        if (handle != kNoHandle)
            tryAddPotentialObstacle(handle);
    }
    resolveAvoidStartingPoint(startPositions);
    return initPathfinding(pathCaches[recordIndex(cache)].get(), startPositions, goal, cache == 3 ? 2 : cache, radius);
}

bool BotMain::initPathfinding(Path* path, std::vector<Pos3>& starts, const Pos3& goal, int cache, float radius) {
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

    const bool reuse = !path->has(Path::ObstaclesChanged) && validateCachedPath(path, encodedGoal, goal);
    if (!reuse) {
        releaseSearch();
        stallCounter.count = 0;
    }
    setActiveCache(cache);
    if (!reuse) {
        path->strategicPath.clear();
        path->localPath.clear();
        path->state = Path::StrategicSearch;
        path->currentIndex = 0;
        path->stepRequest = 0;
        for (const Pos3& at : starts)
            path->localPath.push_back(cellOf(at));
        path->strategicStart = encodedStart;
        path->flags = 0;
    }
    path->goal = goalCell;
    path->strategicGoal = encodedGoal;
    path->goalXZ = Pos2(goal.x, goal.z);
    path->goalRadius = radius;
    return true;
}

bool BotMain::validateCachedPath(Path* path, const MapPos& encodedGoal, const Pos3& goal) {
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

bool BotMain::updatePathfinding(const double& time, bool& pending, bool* noAStar) {
    pending = false;
    bool noEngine = false;
    bool& engineMissing = noAStar ? *noAStar : noEngine;
    engineMissing = false;
    // A body that stopped resolving cannot follow the path it had.
    if (!bodyPartsOf(currentEquipment).complete() || !aiPathfinding)
        return dropActivePath();
    updatePotentialObstacles();
    activePath->searchTime = time;
    switch (activePath->state) {
    case Path::StrategicSearch:
        return updateStrategicPath(pending, engineMissing);
    case Path::LocalSearch:
        return updateLocalPath(pending, engineMissing);
    case Path::Complete:
        return true;
    default:
        return false;
    }
}

bool BotMain::updateStrategicPath(bool& pending, bool& noAStar) {
    Path& path = *activePath;
    IAIPathfinding& finder = *aiPathfinding;
    const int vehicle = bodyPartsOf(currentEquipment).vehicle;
    const bool resume = aStarId != -1;
    if (!resume) {
        if (finder.isInSameStrategicArea(vehicle, path.strategicStart, path.strategicGoal)) {
            path.state = Path::LocalSearch;
            return true;
        }
        if (!finder.requireAStar(aStarId)) {
            aStarId = -1;
            noAStar = true;
            return true;
        }
    }
    if (!finder.strategicSearch(aStarId, vehicle, path.strategicStart, path.strategicGoal, 0.01f, path.searchTime, path,
            pending, resume))
        return dropActivePath();
    if (pending)
        return true;
    releaseSearch();
    // The start area needs no node, nor does the goal area when it is the only one left.
    if (!path.strategicPath.empty())
        path.strategicPath.pop_front();
    if (path.strategicPath.size() == 1)
        path.strategicPath.pop_front();
    path.state = Path::LocalSearch;
    return true;
}

bool BotMain::updateLocalPath(bool& pending, bool& noAStar) {
    Path& path = *activePath;
    IAIPathfinding& finder = *aiPathfinding;
    const int vehicle = bodyPartsOf(currentEquipment).vehicle;
    noAStar = false;
    if (path.localPath.empty())
        return dropActivePath();
    const bool resume = aStarId != -1;
    if (!resume) {
        // Enough cells ahead: the next chunk waits until fewer are left.
        if (path.localPath.size() >= finder.getSmoothing(static_cast<unsigned int>(vehicle)))
            return true;
        if (!finder.requireAStar(aStarId)) {
            aStarId = -1;
            noAStar = true;
            return true;
        }
        path.set(Path::ObstaclesChanged, false);
        if (path.strategicPath.empty()) {
            path.searchRadius = path.goalRadius;
            path.localTarget = path.goal;
        } else {
            float radius = 10.0f + 14.0f * quor::tal2::Rand.getUniform();
            for (const auto& circle : avoidCircles)
                radius = std::max(radius, circle.second);
            path.searchRadius = radius + 1.0f;
            finder.getStrategicPositionFromEncMapPos(vehicle, path.strategicPath.front(), path.localTarget);
        }
    }
    // The search may move its start; the cell is handed over by value so the path can grow meanwhile.
    const std::size_t startIndex = path.localPath.size() - 1;
    MapPos start = path.localPath[startIndex];
    const bool found = finder.localSearch(aStarId, vehicle, start, path.localTarget, path.searchRadius, path.searchTime,
        path, pending, resume, avoidCircles.empty() ? nullptr : &avoidCircles);
    path.localPath[startIndex] = start;
    if (!found)
        return dropActivePath();
    if (pending)
        return true;
    releaseSearch();
    if (path.strategicPath.empty()) {
        path.state = Path::Complete;
    } else {
        path.lastStrategicNode = path.strategicPath.front();
        path.set(Path::HasLastStrategicNode, true);
        path.strategicPath.pop_front();
    }
    return true;
}

unsigned short BotMain::getStrategicPathLength() {
    return static_cast<unsigned short>(activePath->strategicPath.size());
}

unsigned short BotMain::getStrategicPathPosition() {
    return static_cast<unsigned short>(activePath->strategicPath.empty() ? -1 : 0);
}

MapPos BotMain::getStrategicPathCoord(unsigned short i) {
    return i < activePath->strategicPath.size() ? activePath->strategicPath[i] : MapPos(0, 0, 0);
}

void BotMain::dropStrategicPathNode() {
    Path& path = *activePath;
    if (path.strategicPath.empty())
        return;
    // Kept as the local search keeps the node it reached, so new obstacles can lead back to it.
    path.lastStrategicNode = path.strategicPath.front();
    path.set(Path::HasLastStrategicNode, true);
    path.strategicPath.pop_front();
}

unsigned short BotMain::getLocalPathLength() { return static_cast<unsigned short>(activePath->localPath.size()); }

int BotMain::getLocalPathPosition() {
    return activePath->localPath.empty() ? -1 : static_cast<int>(activePath->currentIndex);
}

MapPos BotMain::getLocalPathCoord(unsigned short i) {
    return i < activePath->localPath.size() ? activePath->localPath[i] : MapPos(0, 0, 0);
}

}  // namespace quor::gw::ai
