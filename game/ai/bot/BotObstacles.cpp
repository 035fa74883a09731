// The bot's potential obstacles and their avoidance circles, its stall-based obstruction and the objects
// that may lie below it.
#include "game/ai/bot/BotObstacles.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IAIPathfindingSetup.h"
#include "game/ai/api/IInformationGrid.h"
#include "game/ai/api/BotOrders.h"
#include "game/ai/behaviour/VehicleParts.h"
#include "game/ai/bot/BotBodyParts.h"
#include "game/ai/bot/BotClock.h"
#include "game/ai/bot/BotObstacle.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "world/object/ObjectTree.h"

#include <list>

namespace quor::gw::ai {

using quor::tal2::Pos2;
using quor::tal2::Pos3;
using quor::tal2::Vec2;
using quor::tal2::Vec3;
using quor::tal2::world::IObject;

// Keeps a map of owned obstacle records and, beside it, a flat list of circles the paths must stay
// out of. tryAdd filters a handle, measures the object once and appends its circles straight away;
// update later drops stale records and rebuilds the whole list with the bot's present radius.
// Handles are looked up anew on each call, so a record may outlive its object until the next
// update. The query for objects below the bot shares none of this state and asks the information
// grids directly.
MemoryPool BotPotentialObstacle::s_pool(sizeof(BotPotentialObstacle), 64);

namespace {

// The handle, for the side, of the spawner that still holds the object; none when it is not held.
unsigned int holdingSpawner(IAIObject* object, int side) {
    // Both a missing object and one already let go by its spawner give kNoHandle, so callers must
    // rule that value out before comparing handles.
    if (!object || !object->getObjectSpawnerHolding())
        return kNoHandle;
    IAIObject* spawner = object->getObjectSpawner();
    return spawner ? spawner->getInformation(side) : kNoHandle;
}

// Two objects with the same root belong to one object tree. Null means no world object was found,
// and tryAdd refuses the obstacle in that case.
IObject* rootOf(IAIObject* object) {
    IObject* world = object ? object->getObject() : nullptr;
    return world ? quor::tal2::world::getRootParent(world) : nullptr;
}

// Height is ignored and the result stays squared, so it must be compared with a squared distance:
// offsets of 3 and 4 give 25, which is within a reach of 5.
float groundDistanceSq(const Pos3& a, const Pos3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// Records that stand still: those without a mobile part.
struct BelowPredicate final : IAIInformationGridPredicate {
    bool predicate(Information* record) override { return record && !record->hasPlugIn(IPTMobile); }
};

// The change target as the obstacles are compared with it (a secondary part stands for its primary).
unsigned int resolvedChangeTarget(unsigned int changeTarget, int side) {
    // A handle that resolves to no object is returned unchanged and can still match by value. A
    // secondary part without a primary gives kNoHandle, which turns off the target test in tryAdd.
    Information* record = lookUpInformation(changeTarget);
    IAIObject* object = record ? record->getAIObject() : nullptr;
    if (!object || object->isPrimary())
        return changeTarget;
    IAIObject* primary = object->getPrimaryObject();
    return primary ? primary->getInformation(side) : kNoHandle;
}

// Flags the waypoint list when its goal lies in the circle.
bool flagWaypointGoal(WaypointList* waypoints, const std::pair<Pos2, float>& circle, bool aircraft) {
    // A list that is already flagged is left alone, so one hit is enough for a whole update. That
    // is why update must clear the flag before its loop.
    if (aircraft || !waypoints || waypoints->getWayPointError())
        return false;
    Pos3 goal(0.0f, 0.0f, 0.0f);
    // A list that can't supply a goal point is flagged just like one whose goal is blocked.
    if (!waypoints->getGoalPoint(goal)) {
        waypoints->setWayPointError(true);
        return true;
    }
    // The waypoint's own radius is taken off the circle, so a goal near the rim still passes. With
    // a circle of 10 and a waypoint radius of 3, only goals less than 7 from the centre are
    // flagged; a waypoint radius above 10 is never flagged here.
    const float radius = circle.second - waypoints->getWayPointRadius();
    const float dx = goal.x - circle.first.x;
    const float dz = goal.z - circle.first.y;
    if (radius < 0.0f || !(dx * dx + dz * dz < radius * radius))
        return false;
    waypoints->setWayPointError(true);
    return true;
}

}  // namespace

BotObstacles::~BotObstacles() { drop(); }

// The map holds raw pointers, so each record has to be deleted before the map is cleared. The
// circles go too, as they were derived from these records.
void BotObstacles::drop() {
    for (auto& entry : mObstacles)
        delete entry.second;
    mObstacles.clear();
    mCircles.clear();
}

bool BotObstacles::tryAdd(unsigned int handle, unsigned int currentEquipment, int side, unsigned int changeTarget,
    bool& added) {
    added = false;
    checkpointPassed("->addPotentialObstacle");
    Information* record = lookUpInformation(handle);
    if (!record)
        return false;
    IAIObject* object = record->getAIObject();
    // Something the bot's own vehicle carries.
    if (currentEquipment != kNoHandle && holdingSpawner(object, side) == currentEquipment)
        return false;
    auto* body = static_cast<IPIPhysical*>(record->getPlugIn(IPTPhysical));
    if (!body)
        return false;
    const unsigned int target = resolvedChangeTarget(changeTarget, side);
    if (target != kNoHandle) {
        // A secondary part is compared through its primary, because the target was resolved the
        // same way. Everything else is compared by its own handle.
        if (object && !object->isPrimary()) {
            IAIObject* primary = object->getPrimaryObject();
            if (primary && primary->getInformation(side) == target)
                return false;
        } else if (handle == target) {
            return false;
        }
    }
    IObject* root = rootOf(object);
    const BotBodyParts own = bodyPartsOf(currentEquipment);
    IObject* ownRoot = rootOf(own.aiObject());
    // Parts of the tree the bot rides in are no obstacles either.
    if (!root || !own.record || !own.physical || !ownRoot || ownRoot == root)
        return false;

    // A handle that is already known keeps its first record untouched, so its age and position
    // date from when it was first added. The call still returns true, with added left false.
    auto [entry, fresh] = mObstacles.try_emplace(handle, nullptr);
    if (fresh) {
        auto* made = checkPointer(new BotPotentialObstacle());
        if (!made) {
            // The empty slot must go again, since update reads through every stored pointer
            // without a null test.
            mObstacles.erase(entry);
            return false;
        }
        const quor::tal2::Mat4& frame = record->getTransformation();
        made->time = static_cast<float>(botGameTime());
        made->radius = body->getSmallestRadius();
        frame.transformVec(body->getSphereLocalOffset(), made->centre);
        std::list<Pos2> subSpheres;
        made->subRadius = body->getSubSpheres2d(subSpheres);
        // The bot's radius is added to the circle so that the bot itself can be treated as a
        // point: a sub-sphere of 3 and a bot of 2 give a circle of 5.
        const float reach = made->subRadius + own.smallestRadius();
        for (const Pos2& local : subSpheres) {
            Pos3 placed(0.0f, 0.0f, 0.0f);
            // Sub-sphere centres are two-dimensional, with their y holding the local z. They are
            // placed in the world at local height 0 and stored as ground points again.
            frame.transformVec(Pos3(local.x, 0.0f, local.y), placed);
            made->subCentres.push_back(Pos2(placed.x, placed.z));
            mCircles.push_back({made->subCentres.back(), reach});
        }
        entry->second = made;
        added = true;
    }
    checkpointPassed("<-addPotentialObstacle");
    return true;
}

std::vector<unsigned int> BotObstacles::getPotentialObstacles(unsigned int currentEquipment) const {
    checkpointPassed("->getPotentialObstacles");
    std::vector<unsigned int> handles;
    // Without a body there is nothing for the obstacles to be in the way of.
    if (bodyPartsOf(currentEquipment).complete()) {
        // The handles come out in ascending order, as the map is sorted by them. The result is a
        // copy, so later changes to the map don't affect it.
        handles.reserve(mObstacles.size());
        for (const auto& entry : mObstacles)
            handles.push_back(entry.first);
    }
    checkpointPassed("<-getPotentialObstacles");
    return handles;
}

bool BotObstacles::update(unsigned int currentEquipment, int side, unsigned int changeTarget, WaypointList* waypoints) {
    checkpointPassed("->updatePotentialObstacles");
    if (mObstacles.empty()) {
        mCircles.clear();
        // Nothing is in the way any more, so a goal flagged before is reachable again.
        if (waypoints)
            waypoints->setWayPointError(false);
        return false;
    }
    const BotBodyParts body = bodyPartsOf(currentEquipment);
    // Without a complete body nothing can be measured, so records, circles and the waypoint flag
    // all stay as they were.
    if (!body.complete())
        return false;
    const unsigned int spawner = holdingSpawner(body.aiObject(), side);
    if (waypoints)
        waypoints->setWayPointError(false);
    const unsigned int target = resolvedChangeTarget(changeTarget, side);
    const Pos3 centre = body.sphereCentre();
    const float ownRadius = body.smallestRadius();
    // Without a setup both limits are 0: a moving obstacle is then dropped at once, and a standing
    // one as soon as it has aged at all and lies out of reach.
    const float maxAge = aiPathfindingSetup ? aiPathfindingSetup->getPotentialObstacleMaxAge() : 0.0f;
    const float maxSpeed = aiPathfindingSetup ? aiPathfindingSetup->getPotentialObstacleMaxSpeed() : 0.0f;
    // Five times the vehicle's top speed plus its radius. A top speed of 10 and a radius of 2 give
    // 52, so an obstacle 60 away may expire while one 40 away stays however old it is.
    const float reach = 5.0f * maxSpeedOf(body.record) + ownRadius;
    const float now = static_cast<float>(botGameTime());
    const bool aircraft = body.record->isOfType(ITAir);

    bool targetWent = false;
    std::size_t write = 0;
    for (auto entry = mObstacles.begin(); entry != mObstacles.end();) {
        const unsigned int handle = entry->first;
        BotPotentialObstacle* obstacle = entry->second;
        Information* record = lookUpInformation(handle);
        auto* mobile = record ? static_cast<IPIMobile*>(record->getPlugIn(IPTMobile)) : nullptr;
        const float speed = mobile ? mobile->getSpeed().getMagnitude() : 0.0f;
        // The spawner still holding the bot is kept whatever its age, speed or distance, and even
        // when its record can't be found.
        bool keep = spawner != kNoHandle && handle == spawner;
        if (!keep) {
            const bool oldAndFar =
                now - obstacle->time > maxAge && groundDistanceSq(obstacle->centre, centre) > reach * reach;
            // Age alone never removes an obstacle; it must be out of reach as well. The speed
            // limit has a margin of a fifth, so with a limit of 5 an obstacle goes only above 6.
            keep = record && handle != target && !(speed > 1.2f * maxSpeed) && !oldAndFar;
        }
        if (!keep) {
            targetWent = targetWent || handle == changeTarget;
            delete obstacle;
            // erase returns the next entry, so the loop must not advance again on this branch.
            entry = mObstacles.erase(entry);
            continue;
        }
        for (const Pos2& sub : obstacle->subCentres) {
            const std::pair<Pos2, float> circle(sub, obstacle->subRadius + ownRadius);
            // Circles are overwritten in place and appended only when the old list runs out. If
            // five were there and three are written, the resize after the loop cuts the last two.
            if (write < mCircles.size())
                mCircles[write] = circle;
            else
                mCircles.push_back(circle);
            ++write;
            flagWaypointGoal(waypoints, circle, aircraft);
        }
        ++entry;
    }
    mCircles.resize(write);
    checkpointPassed("<-updatePotentialObstacles");
    return targetWent;
}

std::vector<unsigned int> BotObstacles::getObjectsPotentiallyBelowBot(unsigned int currentEquipment, int side) {
    // The four grid queries below share this list, so it is emptied once up front and not between
    // them.
    mBelow.clear();
    const BotBodyParts body = bodyPartsOf(currentEquipment);
    if (!body.record || !body.physical || !aiEnvironment)
        return mBelow;
    const float radius = body.physical->getRadius();
    const Pos3& at = body.position();
    BelowPredicate standing;
    // Both kinds of grid are asked for the bot's side and for side 0; a grid that doesn't exist is
    // skipped.
    const std::pair<int, bool> grids[] = {{side, true}, {side, false}, {0, true}, {0, false}};
    for (const auto& [gridSide, real] : grids)
        if (IInformationGrid* grid = aiEnvironment->getInformationGrid(gridSide, real))
            grid->getInformationWithinCircle(Vec2(at.x, at.z), radius, mBelow, &standing);
    return mBelow;
}

}  // namespace quor::gw::ai
