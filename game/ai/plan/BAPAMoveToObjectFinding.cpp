/*
 * Picks ground near or away from a target object, starts a path there and follows it. The
 * constructor and the replan branch of update both go through initObjectFinding, which calls
 * chooseGoal to fill mGoal and then hands that to the bot's path finding. chooseGoal compares the
 * distance to the target with the near distance and passes on to chooseGoalNear or chooseGoalAway.
 * Handles are resolved afresh on each use, and mPointValid carries the outcome to the getters.
 */
#include "game/ai/plan/BAPAMoveToObjectFinding.h"

#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/PlanTargets.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace quor::gw::ai {

constinit MemoryPool BAPAMoveToObjectFinding::s_pool(sizeof(BAPAMoveToObjectFinding), 10);

namespace {

// Pos2 keeps the world z in its y member. Callers compare with squared limits, which saves the
// square root.
float squaredDistance(const Pos2& a, const Pos2& b) {
    const float dx = a.x - b.x, dz = a.y - b.y;
    return dx * dx + dz * dz;
}

}  // namespace

BAPAMoveToObjectFinding::BAPAMoveToObjectFinding(Bot* bot, unsigned int handle, float approachDistance, float speed1,
    float speed2, BAPCondition* breakCondition, std::uint64_t controls, int behaviourId, bool cacheFlag,
    BAPCondition* replanCondition, float minDistance)
    : BAPAMoveToObject(handle, approachDistance, speed1, speed2, breakCondition, controls, behaviourId), mPoints(bot),
      mCacheFlag(cacheFlag), mReplanCondition(adopt(replanCondition, this)),
      mNearDistance(std::min(minDistance, approachDistance)) {
    MapPos cell(0, 0, 0);
    mPointValid = bot && lookUpInformation(bot->getCurrentEquipment()) && lookUpInformation(mTarget) &&
                  initObjectFinding() && mPoints.takeNextCell(cell);
}

BAPAMoveToObjectFinding::~BAPAMoveToObjectFinding() { delete mReplanCondition; }

// The flag is cleared first so that each early return leaves the point invalid.
bool BAPAMoveToObjectFinding::initObjectFinding() {
    mPointValid = false;
    Bot* bot = mPoints.getBot();
    Information* own = bot ? lookUpInformation(bot->getCurrentEquipment()) : nullptr;
    Information* target = lookUpInformation(mTarget);
    int vehicle = -1;
    // The tests run left to right: the records are checked before they are dereferenced, and
    // vehicleClassOf fills vehicle before chooseGoal reads it.
    if (!own || !target || !aiPathfinding || !vehicleClassOf(bot, vehicle) || !chooseGoal(*own, *target, vehicle))
        return false;
    auto* physical = static_cast<IPIPhysical*>(target->getPlugIn(IPTPhysical));
    // The goal radius is capped at 1.1 times the target's radius: with an approach distance of 10
    // and a radius of 4 the path gets 4.4. Without a physical view the approach distance stands.
    const float radiusLimit = physical ? 1.1f * physical->getRadius() : std::numeric_limits<float>::max();
    setLastSpeed(0.0f);
    mPoints.clearPathFlag();
    mPointValid = bot->initPathfinding(mGoal, mCacheFlag ? 2 : 3, std::min(mApproachDistance, radiusLimit));
    return mPointValid;
}

bool BAPAMoveToObjectFinding::chooseGoal(Information& own, Information& target, int vehicle) {
    const Pos3& at = own.getPosition();
    Pos2 from(at.x, at.z);
    // When the bot stands where its vehicle class cannot, its mobile view's valid position becomes
    // the starting point; without one there is no goal.
    if (!aiPathfinding->isValidPosition(vehicle, quor::tal2::Vec2(from.x, from.y))) {
        IPIMobile* ownMobile = mobileViewOf(own);
        Pos3 valid(0.0f, 0.0f, 0.0f);
        if (!ownMobile || !ownMobile->getValidPosition(valid))
            return false;
        from = Pos2(valid.x, valid.z);
    }
    const Pos3& targetAt = target.getPosition();
    const Pos2 to(targetAt.x, targetAt.z);
    // A bot at exactly the near distance counts as too close and is sent away.
    if (squaredDistance(to, from) > mNearDistance * mNearDistance)
        return chooseGoalNear(target, from, vehicle);
    return chooseGoalAway(own, from, to, vehicle);
}

// Tries four sources in order and takes the first that fits: the target's own position, its mobile
// view's valid position, a point traced between target and bot, and one traced between target and
// a strategic position. The last three must also lie within the approach distance of the target.
// Traced goals get height 0, while the first two keep theirs.
bool BAPAMoveToObjectFinding::chooseGoalNear(Information& target, const Pos2& from, int vehicle) {
    const Pos3 targetAt = target.getPosition();
    const Pos2 to(targetAt.x, targetAt.z);
    const float reach = mApproachDistance * mApproachDistance;
    if (aiPathfinding->isValidPosition(vehicle, quor::tal2::Vec2(to.x, to.y))) {
        mGoal = targetAt;
        return true;
    }
    // The view is fetched for the bot's side. Its valid position is tested again because it must
    // suit this bot's vehicle class.
    if (IPIMobile* mobile = targetMobileView(target, mPoints.getBot()->getSide())) {
        Pos3 valid(0.0f, 0.0f, 0.0f);
        if (mobile->getValidPosition(valid) &&
            aiPathfinding->isValidPosition(vehicle, quor::tal2::Vec2(valid.x, valid.z)) &&
            squaredDistance(Pos2(valid.x, valid.z), to) <= reach) {
            mGoal = valid;
            return true;
        }
    }
    Pos2 traced(0.0f, 0.0f);
    if (aiPathfinding->traceValidPoint(vehicle, to, from, traced) && squaredDistance(traced, to) <= reach) {
        mGoal = Pos3(traced.x, 0.0f, traced.y);
        return true;
    }
    MapPos strategic(0, 0, 0);
    if (!aiPathfinding->getNearStrategicPosition(vehicle, MapPos(static_cast<int>(to.x), 0, static_cast<int>(to.y)),
            strategic))
        return false;
    const Pos2 towards(static_cast<float>(strategic.getX()), static_cast<float>(strategic.getZ()));
    if (aiPathfinding->traceValidPoint(vehicle, to, towards, traced) && squaredDistance(traced, to) <= reach) {
        mGoal = Pos3(traced.x, 0.0f, traced.y);
        return true;
    }
    return false;
}

// First tries to back straight off, opposite to the bot's facing, by the approach distance. If
// that trace fails or ends too close to the target, the best strategic position around the bot is
// chosen instead.
bool BAPAMoveToObjectFinding::chooseGoalAway(Information& own, const Pos2& from, const Pos2& to, int vehicle) {
    const float near2 = mNearDistance * mNearDistance;
    const auto& forward = own.getTransformation().at(2);
    // From (0, 0) with forward (0, 0, 1) and an approach distance of 20 this is (0, -20).
    const Pos2 behind(from.x - mApproachDistance * forward.x, from.y - mApproachDistance * forward.z);
    Pos2 reached(0.0f, 0.0f);
    if (aiPathfinding->trace(vehicle, from, behind, &reached) && squaredDistance(to, reached) >= near2) {
        mGoal = Pos3(reached.x, 0.0f, reached.y);
        return true;
    }
    std::vector<MapPos> candidates;
    aiPathfinding->getStrategicPositionsWithInRadius(vehicle,
        MapPos(static_cast<int>(from.x), 0, static_cast<int>(from.y)), mApproachDistance, candidates);
    const float ux = to.x - from.x, uz = to.y - from.y;
    const float length = std::sqrt(ux * ux + uz * uz);
    // The score divides by length, so a bot standing on its target gets no goal here.
    if (length < 0.001f || candidates.empty())
        return false;
    float best = 0.0f;
    const MapPos* winner = nullptr;
    for (const MapPos& candidate : candidates) {
        const Pos2 c(static_cast<float>(candidate.getX()), static_cast<float>(candidate.getZ()));
        const float e2 = squaredDistance(to, c);
        if (e2 <= near2)
            continue;
        float vx = c.x - from.x, vz = c.y - from.y;
        const float v = std::sqrt(vx * vx + vz * vz);
        // A candidate at the bot's own spot keeps the zero vector and scores as if it lay
        // sideways.
        if (v > 0.0f)
            vx /= v, vz /= v;
        const float weight = std::clamp(e2 / (5.0f * near2), 0.0f, 1.0f);
        // The first factor is 0 towards the target, 1 sideways and 2 directly away. With a near
        // distance of 10, a target 5 ahead and a candidate 15 behind, the candidate is 20 from the
        // target: the weight is 400 / 500 = 0.8 and the score 1.6.
        const float score = std::fabs(1.0f - (vx * ux + vz * uz) / length) * weight;
        // Starting from 0, a candidate straight towards the target cannot win, and a tie keeps the
        // earlier one.
        if (score > best) {
            best = score;
            winner = &candidate;
        }
    }
    if (!winner)
        return false;
    mGoal = Pos3(static_cast<float>(winner->getX()), 0.0f, static_cast<float>(winner->getZ()));
    return true;
}

bool BAPAMoveToObjectFinding::update(Bot* bot, int) {
    if (bot)
        mPoints.setBot(bot);
    bot = mPoints.getBot();
    if (!bot || !lookUpInformation(bot->getCurrentEquipment()) || !lookUpInformation(mTarget)) {
        mPointValid = false;
        return false;
    }
    if (mReplanCondition && mReplanCondition->evaluate(bot)) {
        // mReplanArmed being true means the current rise has been dealt with. It starts true, so a
        // condition that already holds at the first update does not restart the constructor's
        // search unless the path has ended.
        if (!mReplanArmed || bot->reachedEndOfPath()) {
            mReplanArmed = true;
            initObjectFinding();
        }
    } else {
        mReplanArmed = false;
    }
    // After a failure the path is not advanced until initObjectFinding succeeds again.
    if (!mPointValid)
        return false;
    const bool advanced = bot->updatePath();
    MapPos cell(0, 0, 0);
    mPointValid = mPoints.takeNextCell(cell);
    return advanced;
}

}  // namespace quor::gw::ai
