// The bot's potential obstacles and their avoidance circles, its stall-based obstruction and the objects
// that may lie below it.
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

MemoryPool BotMain::PotentialObstacle::s_pool(sizeof(BotMain::PotentialObstacle), 64);

namespace {

// Obstructed after this many stalled calls.
constexpr unsigned int kObstructedTotal = 3000;

// The handle, for the side, of the spawner that still holds the object; none when it is not held.
unsigned int holdingSpawner(IAIObject* object, int side) {
    if (!object || !object->getObjectSpawnerHolding())
        return kNoHandle;
    IAIObject* spawner = object->getObjectSpawner();
    return spawner ? spawner->getInformation(side) : kNoHandle;
}

IObject* rootOf(IAIObject* object) {
    IObject* world = object ? object->getObject() : nullptr;
    return world ? quor::tal2::world::getRootParent(world) : nullptr;
}

float groundDistanceSq(const Pos3& a, const Pos3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// Records that stand still: those without a mobile part.
struct BelowPredicate final : IAIInformationGridPredicate {
    bool predicate(Information* record) override { return record && !record->hasPlugIn(IPTMobile); }
};

}  // namespace

unsigned int BotMain::resolvedChangeTarget() {
    Information* record = lookUpInformation(changeTarget);
    IAIObject* object = record ? record->getAIObject() : nullptr;
    if (!object || object->isPrimary())
        return changeTarget;
    IAIObject* primary = object->getPrimaryObject();
    return primary ? primary->getInformation(side) : kNoHandle;
}

void BotMain::markObstaclesChanged() {
    for (auto& path : pathCaches)
        path->set(Path::ObstaclesChanged, true);
}

void BotMain::dropPotentialObstacles() {
    for (auto& entry : potentialObstacles)
        delete entry.second;
    potentialObstacles.clear();
    avoidCircles.clear();
}

bool BotMain::tryAddPotentialObstacle(unsigned int handle) {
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
    const unsigned int target = resolvedChangeTarget();
    if (target != kNoHandle) {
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

    auto [entry, added] = potentialObstacles.try_emplace(handle, nullptr);
    if (added) {
        auto* made = checkPointer(new PotentialObstacle());
        if (!made) {
            potentialObstacles.erase(entry);
            return false;
        }
        const quor::tal2::Mat4& frame = record->getTransformation();
        made->time = static_cast<float>(botGameTime());
        made->radius = body->getSmallestRadius();
        frame.transformVec(body->getSphereLocalOffset(), made->centre);
        std::list<Pos2> subSpheres;
        made->subRadius = body->getSubSpheres2d(subSpheres);
        const float reach = made->subRadius + own.smallestRadius();
        for (const Pos2& local : subSpheres) {
            Pos3 placed(0.0f, 0.0f, 0.0f);
            frame.transformVec(Pos3(local.x, 0.0f, local.y), placed);
            made->subCentres.push_back(Pos2(placed.x, placed.z));
            avoidCircles.push_back({made->subCentres.back(), reach});
        }
        entry->second = made;
        markObstaclesChanged();
    }
    checkpointPassed("<-addPotentialObstacle");
    return true;
}

std::vector<unsigned int> BotMain::getPotentialObstacles() {
    checkpointPassed("->getPotentialObstacles");
    std::vector<unsigned int> handles;
    // Without a body there is nothing for the obstacles to be in the way of.
    if (bodyPartsOf(currentEquipment).complete()) {
        handles.reserve(potentialObstacles.size());
        for (const auto& entry : potentialObstacles)
            handles.push_back(entry.first);
    }
    checkpointPassed("<-getPotentialObstacles");
    return handles;
}

void BotMain::updatePotentialObstacles() {
    checkpointPassed("->updatePotentialObstacles");
    if (potentialObstacles.empty()) {
        avoidCircles.clear();
        // Nothing is in the way any more, so a goal flagged before is reachable again.
        if (waypoints)
            waypoints->setWayPointError(false);
        return;
    }
    const BotBodyParts body = bodyPartsOf(currentEquipment);
    if (!body.complete())
        return;
    const unsigned int spawner = holdingSpawner(body.aiObject(), side);
    if (waypoints)
        waypoints->setWayPointError(false);
    const unsigned int target = resolvedChangeTarget();
    const Pos3 centre = body.sphereCentre();
    const float ownRadius = body.smallestRadius();
    const float maxAge = aiPathfindingSetup ? aiPathfindingSetup->getPotentialObstacleMaxAge() : 0.0f;
    const float maxSpeed = aiPathfindingSetup ? aiPathfindingSetup->getPotentialObstacleMaxSpeed() : 0.0f;
    const float reach = 5.0f * maxSpeedOf(body.record) + ownRadius;
    const float now = static_cast<float>(botGameTime());
    const bool aircraft = body.record->isOfType(ITAir);

    std::size_t write = 0;
    for (auto entry = potentialObstacles.begin(); entry != potentialObstacles.end();) {
        const unsigned int handle = entry->first;
        PotentialObstacle* obstacle = entry->second;
        Information* record = lookUpInformation(handle);
        auto* mobile = record ? static_cast<IPIMobile*>(record->getPlugIn(IPTMobile)) : nullptr;
        const float speed = mobile ? mobile->getSpeed().getMagnitude() : 0.0f;
        bool keep = spawner != kNoHandle && handle == spawner;
        if (!keep) {
            const bool oldAndFar =
                now - obstacle->time > maxAge && groundDistanceSq(obstacle->centre, centre) > reach * reach;
            keep = record && handle != target && !(speed > 1.2f * maxSpeed) && !oldAndFar;
        }
        if (!keep) {
            if (handle == changeTarget)
                markObstaclesChanged();
            delete obstacle;
            entry = potentialObstacles.erase(entry);
            continue;
        }
        for (const Pos2& sub : obstacle->subCentres) {
            const std::pair<Pos2, float> circle(sub, obstacle->subRadius + ownRadius);
            if (write < avoidCircles.size())
                avoidCircles[write] = circle;
            else
                avoidCircles.push_back(circle);
            ++write;
            flagWaypointGoal(circle, aircraft);
        }
        ++entry;
    }
    avoidCircles.resize(write);
    checkpointPassed("<-updatePotentialObstacles");
}

bool BotMain::flagWaypointGoal(const std::pair<Pos2, float>& circle, bool aircraft) {
    if (aircraft || !waypoints || waypoints->getWayPointError())
        return false;
    Pos3 goal(0.0f, 0.0f, 0.0f);
    if (!waypoints->getGoalPoint(goal)) {
        waypoints->setWayPointError(true);
        return true;
    }
    const float radius = circle.second - waypoints->getWayPointRadius();
    const float dx = goal.x - circle.first.x;
    const float dz = goal.z - circle.first.y;
    if (radius < 0.0f || !(dx * dx + dz * dz < radius * radius))
        return false;
    waypoints->setWayPointError(true);
    return true;
}

bool BotMain::isObstructed(unsigned int& total) const {
    total = stallCounter.total;
    return total > kObstructedTotal;
}

std::vector<unsigned int> BotMain::getObjectsPotentiallyBelowBot() {
    objectsBelow.clear();
    const BotBodyParts body = bodyPartsOf(currentEquipment);
    if (!body.record || !body.physical || !aiEnvironment)
        return objectsBelow;
    const float radius = body.physical->getRadius();
    const Pos3& at = body.position();
    BelowPredicate standing;
    const std::pair<int, bool> grids[] = {{side, true}, {side, false}, {0, true}, {0, false}};
    for (const auto& [gridSide, real] : grids)
        if (IInformationGrid* grid = aiEnvironment->getInformationGrid(gridSide, real))
            grid->getInformationWithinCircle(Vec2(at.x, at.z), radius, objectsBelow, &standing);
    return objectsBelow;
}

}  // namespace quor::gw::ai
