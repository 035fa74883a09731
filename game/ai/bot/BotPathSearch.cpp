/*
 * Advances a bot's path through two searches that share one engine slot, mEngine, where -1 means
 * none is held. An engine still held when a search is called marks a slice to resume; otherwise a
 * new one is requested. The strategic search fills the path with nodes, and the local search then
 * uses up one node per finished chunk, until a chunk aimed at the goal itself makes the path
 * Complete. A pending slice keeps the engine, while a finished or failed search gives it back.
 */
#include "game/ai/bot/BotPathSearch.h"

#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/bot/BotObstacles.h"

#include "core/Random.h"

#include <algorithm>

namespace quor::gw::ai {

void BotPathSearch::release() {
    if (mEngine == -1)
        return;
    if (aiPathfinding)
        aiPathfinding->releaseAStar(mEngine);
    mEngine = -1;
}

bool BotPathSearch::giveUp(BotPath& path) {
    path.state = BotPath::NoPath;
    release();
    return false;
}

bool BotPathSearch::strategic(BotPath& path, int vehicle, bool& pending, bool& noAStar) {
    IAIPathfinding& finder = *aiPathfinding;
    const bool resume = mEngine != -1;
    if (!resume) {
        if (finder.isInSameStrategicArea(vehicle, path.strategicStart, path.strategicGoal)) {
            path.state = BotPath::LocalSearch;
            return true;
        }
        // Finding no free engine is not a failure: the state stays as it is and true is returned,
        // so the next call asks again. mEngine is set back to -1 or that call would take itself
        // for a resumed one.
        if (!finder.requireAStar(mEngine)) {
            mEngine = -1;
            noAStar = true;
            return true;
        }
    }
    if (!finder.strategicSearch(mEngine, vehicle, path.strategicStart, path.strategicGoal, 0.01f, path.searchTime, path,
            pending, resume))
        return giveUp(path);
    if (pending)
        return true;
    release();
    // The start area needs no node, nor does the goal area when it is the only one left.
    if (!path.strategicPath.empty())
        path.strategicPath.pop_front();
    // Nodes A, B, C leave B and C; A, B leave none, and the local search then heads straight for
    // the goal.
    if (path.strategicPath.size() == 1)
        path.strategicPath.pop_front();
    path.state = BotPath::LocalSearch;
    return true;
}

bool BotPathSearch::local(BotPath& path, int vehicle, BotObstacles& obstacles, bool& pending, bool& noAStar) {
    IAIPathfinding& finder = *aiPathfinding;
    noAStar = false;
    if (path.localPath.empty())
        return giveUp(path);
    const bool resume = mEngine != -1;
    if (!resume) {
        // Enough cells ahead: the next chunk waits until fewer are left.
        if (path.localPath.size() >= finder.getSmoothing(static_cast<unsigned int>(vehicle)))
            return true;
        if (!finder.requireAStar(mEngine)) {
            mEngine = -1;
            noAStar = true;
            return true;
        }
        path.set(BotPath::ObstaclesChanged, false);
        if (path.strategicPath.empty()) {
            path.searchRadius = path.goalRadius;
            path.localTarget = path.goal;
        } else {
            // The radius varies by chunk but ends at least 1 above the widest avoid circle: a draw
            // of 0.5 gives 17 and so 18, or 31 if a circle of 30 is known.
            float radius = 10.0f + 14.0f * quor::tal2::Rand.getUniform();
            for (const auto& circle : obstacles.getAvoidCircles())
                radius = std::max(radius, circle.second);
            path.searchRadius = radius + 1.0f;
            finder.getStrategicPositionFromEncMapPos(vehicle, path.strategicPath.front(), path.localTarget);
        }
    }
    // The search may move its start; the cell is handed over by value so the path can grow meanwhile.
    const std::size_t startIndex = path.localPath.size() - 1;
    MapPos start = path.localPath[startIndex];
    const bool found = finder.localSearch(mEngine, vehicle, start, path.localTarget, path.searchRadius, path.searchTime,
        path, pending, resume, obstacles.searchCircles());
    path.localPath[startIndex] = start;
    if (!found)
        return giveUp(path);
    if (pending)
        return true;
    release();
    if (path.strategicPath.empty()) {
        path.state = BotPath::Complete;
    } else {
        // The state stays LocalSearch here, so a later call starts the chunk towards the next
        // node.
        path.lastStrategicNode = path.strategicPath.front();
        path.set(BotPath::HasLastStrategicNode, true);
        path.strategicPath.pop_front();
    }
    return true;
}

}  // namespace quor::gw::ai
