/*
 * Moves a bot along its local path in two separate calls. updatePath drops cells from the front as
 * the body reaches or passes them, for each path record and not just the active one.
 * getNewIntermediatePathPos then picks the cell to steer to on the active path, restarts the local
 * search when obstacles have changed, and counts calls without progress. The chosen index is
 * stored in the path, and the next updatePath uses it to judge which cells were passed.
 */
#include "game/ai/bot/BotPathFollower.h"

#include "game/ai/bot/BotAvoidStart.h"

#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/bot/BotBodyParts.h"
#include "game/ai/bot/BotNavigation.h"
#include "game/ai/bot/BotObstacles.h"
#include "game/ai/bot/BotPathSearch.h"
#include "game/ai/world/IPIMobile.h"

#include <algorithm>
#include <cmath>

namespace quor::gw::ai {

using quor::tal2::Pos2;
using quor::tal2::Pos3;
using quor::tal2::Vec3;

namespace {

// Calls near the goal without moving before the path counts as stuck, and before it is given up.
constexpr unsigned int kStuckCount = 150;
// Both limits are held against the same running count, so a path is marked stuck at 151 and, if
// nothing resets the count, given up at 401.
constexpr unsigned int kGiveUpCount = 400;
// Obstructed after this many stalled calls.
constexpr unsigned int kObstructedTotal = 3000;

// The result is at least 0.495, which lets a value of 0 or less mean "not measured yet". A radius
// of 3 with an offset of 1 gives 1.98.
float removalDistance(const BotBodyParts& body) {
    const float offset = body.rotatedOffset().getMagnitude();
    return 0.99f * std::max(0.5f, body.smallestRadius() - offset);
}

float distanceSqXZ(const Pos2& a, const Pos2& b) {
    const float dx = a.x - b.x;
    const float dz = a.y - b.y;
    return dx * dx + dz * dz;
}

// Whether the segment from o to q keeps out of every circle.
bool clearsCircles(const Pos2& o, const Pos2& q, const std::vector<std::pair<Pos2, float>>& circles) {
    const float length = std::sqrt(distanceSqXZ(o, q));
    // Very short segments count as clear, which also keeps the division below away from a zero
    // length.
    if (length < 1.0f)
        return true;
    const Pos2 u((q.x - o.x) / length, (q.y - o.y) / length);
    for (const auto& [centre, radius] : circles) {
        const Pos2 w(centre.x - o.x, centre.y - o.y);
        // The circle's centre is split into its distance across the line and its position along
        // it. From (0,0) to (10,0), a circle of radius 3 at (5,2) blocks with 2 across and 5
        // along, while one at (14,0) doesn't, as 14 is beyond 13. The test is a box, so near the
        // ends it is slightly stricter than a true circle.
        const float across = std::fabs(w.x * u.y - w.y * u.x);
        const float along = w.x * u.x + w.y * u.y;
        if (across < radius && -radius < along && along < length + radius)
            return false;
    }
    return true;
}

}  // namespace

float BotPathFollower::getMaxPathPosRemovalDistance(unsigned int currentEquipment) {
    if (mMaxRemovalDistance > 0.0f)
        return mMaxRemovalDistance;
    const BotBodyParts body = bodyPartsOf(currentEquipment);
    // The 0 returned here isn't stored, so the next call tries to measure again.
    if (!body.record || !body.physical)
        return 0.0f;
    mMaxRemovalDistance = removalDistance(body);
    return mMaxRemovalDistance;
}

bool BotPathFollower::updatePath(const BotWayInput& way, const Paths& paths) {
    const BotBodyParts body = bodyPartsOf(way.equipment);
    if (!body.complete()) {
        if (paths.active.state != BotPath::NoPath)
            paths.search.giveUp(paths.active);
        return false;
    }
    const Pos3 centre = body.sphereCentre();
    mMaxRemovalDistance = removalDistance(body);
    // All requests are worked out before any path is stepped. The active path's request has to be
    // read in between, because stepInPath sets it back to 0.
    for (const auto& path : paths.records)
        path->stepRequest = checkAgainstPath(*path, centre, body.smallestRadius());
    const bool stepping = paths.active.stepRequest != 0;
    for (const auto& path : paths.records)
        stepInPath(*path, paths.active);
    return stepping;
}

// Returns 1 when the body is within its radius of the first cell, 2 when it has passed that cell,
// and 0 otherwise.
int BotPathFollower::checkAgainstPath(const BotPath& path, const Pos3& centre, float radius) const {
    if (path.state == BotPath::NoPath || path.localPath.empty())
        return 0;
    const Pos2 first = cellXZ(path.localPath.front());
    const Pos2 at(centre.x, centre.z);
    if (distanceSqXZ(first, at) < radius * radius)
        return 1;
    std::size_t i = path.currentIndex;
    // Index 0 is the first cell itself and gives no direction, so the second cell is used; a path
    // with a single cell can only be reached, not passed.
    if (i == 0) {
        if (path.localPath.size() < 2)
            return 0;
        i = 1;
    }
    if (i >= path.localPath.size())
        return 0;
    const Pos2 next = cellXZ(path.localPath[i]);
    // A dot product tells whether the body is beyond the first cell in the direction of the next.
    // With cells (0,0) and (10,0), a body at (2,5) gives 20 and has passed; one at (-1,0) gives
    // -10 and has not.
    const float along = (at.x - first.x) * (next.x - first.x) + (at.y - first.y) * (next.y - first.y);
    return along >= 0.0f ? 2 : 0;
}

void BotPathFollower::stepInPath(BotPath& path, const BotPath& active) {
    // The last cell is never removed, as reachedEndOfPath recognises the end by exactly one cell
    // being left.
    if (path.stepRequest == 0 || path.localPath.size() <= 1)
        return;
    // A passed cell that is still the steering target stays.
    if (path.stepRequest == 2 && &path == &active && path.currentIndex == 0) {
        path.stepRequest = 0;
        return;
    }
    path.localPath.pop_front();
    // The index moves down with the cells so that it still names the same one: index 3 becomes 2
    // after the front is dropped.
    if (path.currentIndex > 0)
        --path.currentIndex;
    path.stepRequest = 0;
}

bool BotPathFollower::reachedEndOfPath(const BotPath& active) {
    return active.state == BotPath::Complete && active.localPath.size() == 1 && !active.has(BotPath::Stuck);
}

bool BotPathFollower::getNewIntermediatePathPos(const BotWayInput& way, const Paths& paths, const BotObstacles& kept,
    bool& reachedEnd, MapPos& pos) {
    reachedEnd = false;
    BotPath& path = paths.active;
    if (path.state == BotPath::NoPath)
        return false;
    const BotBodyParts body = bodyPartsOf(way.equipment);
    IAIPathfinding* finder = aiPathfinding;
    if (!body.complete() || !finder || path.localPath.empty())
        return paths.search.giveUp(path);
    // Below full detail the bot simply heads for the front cell. Sight tests, re-planning and
    // stall counting are all skipped, and a pending obstacle change stays flagged for later.
    if (way.lod != BLLFull) {
        path.currentIndex = 0;
        reachedEnd = reachedEndOfPath(path);
        pos = path.localPath.front();
        return true;
    }

    // New obstacles: the local path is searched afresh from starts that lead out of them.
    if (path.state != BotPath::StrategicSearch && !kept.empty() && path.has(BotPath::ObstaclesChanged)) {
        if (!resolveAvoidStartingPoint(mStarts, way.equipment, kept.getRecords()))
            return paths.search.giveUp(path);
        if (path.state == BotPath::Complete) {
            path.state = BotPath::LocalSearch;
        } else if (path.state == BotPath::LocalSearch && path.has(BotPath::HasLastStrategicNode) &&
                   (path.strategicPath.empty() || !(path.strategicPath.front() == path.lastStrategicNode))) {
            // The node the interrupted search was heading for goes back to the front, so the new
            // local search aims for it again. The test above keeps it from being added twice.
            path.strategicPath.push_front(path.lastStrategicNode);
        }
        path.localPath.clear();
        for (const Pos3& at : mStarts)
            path.localPath.push_back(MapPos(MapPos::toCell(at.x), 0, MapPos::toCell(at.z)));
        // Cleared so that the search isn't restarted on every call; only another obstacle change
        // sets it off again.
        path.set(BotPath::ObstaclesChanged, false);
        paths.search.release();
    }

    const Pos3& at = body.position();
    const Pos2 ground(at.x, at.z);
    const bool obstacles = !kept.empty();
    // The circles already include the bot's radius, so they are tested from its sphere centre. The
    // terrain trace starts from the body's position instead.
    const Pos2 eye = obstacles ? groundOf(body.sphereCentre()) : ground;
    path.currentIndex = 0;
    bool seen = false;
    if (finder->isValidPosition(body.vehicle, MapPos(Vec3(at)))) {
        const unsigned int vehicle = static_cast<unsigned int>(body.vehicle);
        const std::size_t scan = std::min<std::size_t>(path.localPath.size(), finder->getSmoothing(vehicle));
        const unsigned int level = finder->getSmoothingLevel(vehicle);
        // Runs from the farthest candidate back to the first, so the first hit is the best
        // shortcut. With ten cells and a smoothing of 4, it tries indices 3, 2, 1 and 0; if none
        // passes, the front cell is used.
        for (std::size_t i = scan; i-- > 0;) {
            const Pos2 cell = cellXZ(path.localPath[i]);
            if (!finder->trace(body.vehicle, ground, cell, level, nullptr))
                continue;
            if (obstacles && !clearsCircles(eye, cell, kept.getAvoidCircles()))
                continue;
            path.currentIndex = static_cast<unsigned int>(i);
            seen = true;
            break;
        }
    }
    bool stuck = false;
    // No visible cell counts as a stall only when no search is held; while one is, the counters
    // are left alone.
    if (!seen && !paths.search.held()) {
        ++mStall.count;
        ++mStall.total;
        stuck = true;
    }
    if (path.currentIndex >= path.localPath.size())
        path.currentIndex = 0;
    pos = path.localPath[path.currentIndex];

    if (!stuck && !paths.search.held()) {
        const float reach = getMaxPathPosRemovalDistance(way.equipment);
        bool still = false;
        if (distanceSqXZ(ground, path.goalXZ) < reach * reach)
            still = body.mobile->getSpeedMagnitude() < 1.0f || body.mobile->getRotationalSpeed().y < 0.1f;
        if (still) {
            ++mStall.count;
            ++mStall.total;
        } else {
            // Any call that isn't stalled clears the total as well as the count, so both limits
            // need an unbroken run of stalled calls.
            mStall = StallCounter();
        }
        stuck = mStall.count > kStuckCount;
    }
    // The flag must be stored before the end test below, since a stuck path doesn't count as
    // having reached its end.
    path.set(BotPath::Stuck, stuck);
    if (mStall.count > kGiveUpCount)
        return paths.search.giveUp(path);
    reachedEnd = reachedEndOfPath(path);
    return true;
}

bool BotPathFollower::isObstructed(unsigned int& total) const {
    // The total survives restartStallCount, so it can keep growing across several paths while the
    // count starts again with each.
    total = mStall.total;
    return total > kObstructedTotal;
}

}  // namespace quor::gw::ai
