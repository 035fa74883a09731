// The bodies of the aircraft's fire plans: the pursuit of a target that is not on the ground, and the attack
// runs against one that is. Both loop while the target is there, alive and occupied as it was, and the weapon
// cool enough, and leave the attack to fly back over the map when the aircraft nears its edge.
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/entry/ControlFunctions.h"
#include "game/ai/generator/BBPFire3d.h"
#include "game/ai/generator/GroundFire.h"
#include "game/ai/generator/PlanBuild.h"
#include "game/ai/plan/BAPAMoveTo3d.h"
#include "game/ai/plan/BAPAMoveTo3dDirection.h"
#include "game/ai/plan/BAPAMoveTo3dObject.h"
#include "game/ai/plan/BAPConObjectPlace.h"
#include "game/ai/plan/BAPConObjectState.h"
#include "game/ai/plan/BAPConPosition.h"
#include "game/ai/plan/BAPConWeapon.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPInterruptControl.h"
#include "game/ai/plan/BAPVariable.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>
#include <cmath>

namespace quor::gw::ai {

using quor::tal2::Pos2;
using quor::tal2::Vec2;

namespace {

// Both borders count as on the map. The edge search relies on this: a coordinate set to exactly 0
// or the map size clears its flag and lets the loop end.
bool offTheMap(float v, float size) { return v < 0.0f || v > size; }

// What every body reads of the aircraft, its weapon and the map.
struct Flight {
    Information* own = nullptr;
    // Null marks a flight that could not be read; the plan bodies test this one field before they
    // use the rest.
    Weapon* weapon = nullptr;
    float maxRange = 0.0f;
    float maxSpeed = 0.0f;
    std::uint64_t drive = 0;
    float sizeX = 0.0f, sizeZ = 0.0f;
    bool reducedDetail = false;
    // Taken once, when the plan is made. It decides whether losing the crew later ends the attack.
    bool targetOccupied = false;
};

// A target flown by a bot at reduced detail is judged in the line-of-fire tests as such.
bool flownAtReducedDetail(Information& target) {
    IAIObject* object = target.getAIObject();
    Bot* pilot = object && botManager ? botManager->getBot(object) : nullptr;
    return pilot && pilot->getLodLevel() > BLLFull;
}

// A target without a unit view or AI object counts as unoccupied.
bool occupiedNow(Information& target) {
    IAIObject* object = target.hasUnitView() ? target.getAIObject() : nullptr;
    IAIObjectUnit* unit = object ? object->getUnitPlugIn() : nullptr;
    return unit && unit->isOccupied();
}

}  // namespace

// Looks the given distance ahead and, if that point is off the map, finds a point on the border
// about as far away on the same side. On a 1000 by 1000 map, from (900, 500) heading (0.6, 0.8)
// with distance 200, the point ahead is (1020, 620 + 40). So x becomes 1000, which uses up 100 of
// the distance, and y becomes 500 + 173.2. When the point ahead is on the map the result is false
// and edge stays untouched.
bool bombingEdgePoint(const Pos2& position, const Vec2& forward, float distance, float sizeX, float sizeZ, Pos2& edge) {
    const Pos2 ahead(position.x + distance * forward.x, position.y + distance * forward.y);
    bool xOut = offTheMap(ahead.x, sizeX);
    bool zOut = offTheMap(ahead.y, sizeZ);
    if (!xOut && !zOut)
        return false;
    // The aircraft may itself be outside the map, so the offsets are measured from the nearest
    // point inside.
    const Pos2 clamped(std::clamp(position.x, 0.0f, sizeX), std::clamp(position.y, 0.0f, sizeZ));
    // The root stays real for a forward axis longer than 1 too.
    auto across = [&](float offset) { return std::sqrt(std::max(0.0f, distance * distance - offset * offset)); };
    Pos2 e = clamped;
    while (xOut || zOut) {
        if (xOut) {
            e.x = ahead.x < 0.0f ? 0.0f : sizeX;
            e.y = clamped.y + signOf(forward.y) * across(e.x - clamped.x);
            xOut = offTheMap(e.x, sizeX);
        }
        // With both coordinates out, this step runs last and replaces the point of the x step.
        // From (900, 900) heading (0.8, 0.6) with distance 200 on a 1000 by 1000 map, it gives
        // (1073.2, 1000), which the final clamp turns into the corner.
        if (zOut) {
            e.y = ahead.y < 0.0f ? 0.0f : sizeZ;
            e.x = clamped.x + signOf(forward.x) * across(e.y - clamped.y);
            zOut = offTheMap(e.y, sizeZ);
        }
    }
    // Near a corner neither edge may hold a point at the distance inside the map: the corner then serves.
    edge = Pos2(std::clamp(e.x, 0.0f, sizeX), std::clamp(e.y, 0.0f, sizeZ));
    return true;
}

// The weapon is made active before any plan is built; -1 leaves the active one as it is. An attack
// kind without a case here yields no plan.
BAPStatement* BBPFire3d::createPlanInternal(PlanBuild& parts, Bot* bot, const FireData& data) {
    Information* own = lookUpInformation(bot->getCurrentEquipment());
    if (IPIArmament* armament = own ? armamentViewOf(*own) : nullptr; armament && data.weapon != -1)
        armament->setActiveWeapon(data.weapon, bot->getSide());
    switch (data.attackKind) {
    case Pursuit:
        return pursuit(parts, bot, data);
    case GroundDirect:
    case GroundIndirect:
        return attackRuns(parts, bot, data);
    case Stationary:
        return createMobileLessAttackPlan(parts, bot, data);
    default:
        return nullptr;
    }
}

namespace {

// Returns early with a null weapon when the aircraft has no armament or the target does not
// resolve. The cast leaves it null as well when the armament holds no such weapon.
Flight readFlight(Bot* bot, const BBPFire3d::FireData& data, Information* target) {
    Flight flight;
    flight.own = lookUpInformation(bot->getCurrentEquipment());
    IPIArmament* armament = flight.own ? armamentViewOf(*flight.own) : nullptr;
    if (!armament || !target)
        return flight;
    flight.weapon = dynamic_cast<Weapon*>(armament->getWeapon(data.weapon));
    flight.maxRange = flight.weapon ? flight.weapon->getTemplate()->getMaxRange() : 0.0f;
    flight.maxSpeed = maxSpeedOf(*flight.own);
    flight.drive = driveControlsOf(*flight.own);
    flight.sizeX = aiSettings ? aiSettings->getWorldMapSizeX() : 0.0f;
    flight.sizeZ = aiSettings ? aiSettings->getWorldMapSizeZ() : 0.0f;
    flight.reducedDetail = flownAtReducedDetail(*target);
    flight.targetOccupied = occupiedNow(*target);
    return flight;
}

// While the target exists, is occupied as it was when the plan was made, lives, and the weapon stays below
// the heat limit.
BAPCondition* goingOn(PlanBuild& parts, Bot* bot, const Flight& flight, unsigned int target, float heatLimit) {
    auto* all = parts.make<BAPConAnd>();
    parts.join(all, {parts.make<BAPConObjectExists>(target)});
    // Asked only of a target that was occupied at planning time. Otherwise the attack on an empty
    // vehicle would end before it began.
    if (flight.targetOccupied)
        parts.join(all, {parts.make<BAPConObjectOccupied>(target)});
    parts.join(all, {parts.join(parts.make<BAPConNot>(), {parts.make<BAPConObjectHealth>(target, 0.0f)})});
    // The weapon must not be null here; both callers have failed the plan by then if it is. A
    // weapon without heat gets no heat condition, so heat never ends its attack.
    if (flight.weapon->hasHeat()) {
        auto* weaponVar = bot->getScriptContext()->createVariable<Weapon*>(flight.weapon);
        parts.join(all, {parts.make<BAPConWeaponHeat>(weaponVar, heatLimit)});
    }
    return all;
}

// Over the middle of the map at 200 m until 200 m inside its edges.
BAPStatement* backToTheZone(PlanBuild& parts, Bot* bot, const Flight& flight, int behaviourId) {
    // On a 2000 by 2000 map this is (1000, 200, 1000). The flight back ends 200 m inside the edges
    // while the attacks are left at 150 m, and the gap of 50 m keeps the aircraft from switching
    // to and fro at one line.
    const Pos3 centre(0.5f * flight.sizeX, 200.0f, 0.5f * flight.sizeZ);
    return parts.make<BAPAMoveTo3d>(bot, centre, centre, flight.maxSpeed, flight.maxSpeed,
        parts.make<BAPConInsideBattleZone>(200.0f), flight.drive, 200.0f, behaviourId);
}

// Within the range from the minimum on and with a clear line of fire.
BAPCondition* inReach(PlanBuild& parts, const Flight& flight, unsigned int target, float minimum) {
    return parts.join(parts.make<BAPConAnd>(),
        {parts.make<BAPConObjectDistance>(target, minimum, flight.maxRange, false, false),
            parts.make<BAPConObjectLineOfFire>(target, flight.reducedDetail)});
}

}  // namespace

// Builds the tree from the inside out: fire when in reach, else chase; do either only inside the
// zone, else fly back; repeat while the target and the weapon allow it. The heat limit is 0.5 here
// against 0.8 for the attack runs.
BAPStatement* BBPFire3d::pursuit(PlanBuild& parts, Bot* bot, const FireData& data) {
    const unsigned int target = getTarget(bot);
    const Flight flight = readFlight(bot, data, lookUpInformation(target));
    if (!flight.weapon) {
        // Marks the whole build as failed, so that the null result is not taken for a finished
        // plan.
        parts.fail();
        return nullptr;
    }
    // The chase breaks off once the target is in reach, which hands control back to the choice
    // between firing and chasing.
    auto* chase = parts.make<BAPAMoveTo3dObject>(target, data.followDistance, flight.maxSpeed, 0.5f * flight.maxSpeed,
        50.0f, inReach(parts, flight, target, 0.8f), flight.drive, mBehaviourId);
    auto* inner = parts.make<BAPFlowCIf>(inReach(parts, flight, target, 0.9f),
        createMobileLessAttackPlan(parts, bot, data), chase, mBehaviourId, false);
    auto* zoned = parts.make<BAPFlowCIf>(parts.make<BAPConInsideBattleZone>(150.0f), inner,
        backToTheZone(parts, bot, flight, mBehaviourId), mBehaviourId, true);
    return parts.make<BAPFlowCWhile>(goingOn(parts, bot, flight, target, 0.5f), zoned, mBehaviourId);
}

// Alternates between firing at a target ahead and repositioning, which means flying away until far
// enough and then turning back in. The positions used for the way out are those at planning time,
// not those of each later run.
BAPStatement* BBPFire3d::attackRuns(PlanBuild& parts, Bot* bot, const FireData& data) {
    const unsigned int target = getTarget(bot);
    const Flight flight = readFlight(bot, data, lookUpInformation(target));
    if (!flight.weapon) {
        parts.fail();
        return nullptr;
    }
    const bool bombs = data.attackKind == GroundIndirect;
    const float height = bombs ? 100.0f : 200.0f;
    // A bomber with a turn radius of 150 flies out to 195, enough room to come round again; a
    // direct attacker with a range of 400 flies out to 600.
    const float separation = bombs ? 1.3f * turnRadiusOf(*flight.own) : 1.5f * flight.maxRange;
    // Made once and handed to whichever of the two ways out is built below, so it ends up in the
    // tree a single time.
    auto* farEnough =
        parts.join(parts.make<BAPConNot>(), {parts.make<BAPConObjectDistance>(target, separation, false, true)});

    BAPStatement* extend = nullptr;
    const Mat4& at = flight.own->getTransformation();
    Pos2 edge;
    // Row 3 of the transformation is the position and row 2 the forward axis, both reduced to x
    // and z. The edge point replaces the plain way out only when flying straight on would take the
    // bomber off the map.
    if (bombs && bombingEdgePoint(Pos2(at.at(3).x, at.at(3).z), Vec2(at.at(2).x, at.at(2).z),
                     1.3f * turnRadiusOf(*flight.own), flight.sizeX, flight.sizeZ, edge)) {
        extend = parts.make<BAPAMoveTo3dDirection>(Pos3(edge.x, 100.0f, edge.y), flight.maxSpeed, flight.maxSpeed,
            Vec3(at.at(2)), farEnough, flight.drive, 100.0f, mBehaviourId);
    } else {
        extend = parts.make<BAPAMoveTo3dDirection>(1.5f * flight.maxRange, flight.maxSpeed, flight.maxSpeed, farEnough,
            flight.drive, height, mBehaviourId);
    }
    auto* turnIn = parts.make<BAPAMoveTo3dObject>(target, data.followDistance, flight.maxSpeed, flight.maxSpeed, height,
        parts.make<BAPConObjectInFront>(target, 0.0f), flight.drive, mBehaviourId);
    // The turn lock is off for the whole way out and back, because the aircraft has to turn; the
    // attack branch sets it again.
    auto* reposition = parts.combine(parts.make<BAPCombinerParallel>(mBehaviourId),
        {parts.make<BAPICTurnLock>(false),
            parts.combine(parts.make<BAPCombinerSerial>(mBehaviourId), {extend, turnIn})});
    auto* attack = parts.combine(parts.make<BAPCombinerParallel>(mBehaviourId),
        {parts.make<BAPICTurnLock>(true), createMobileLessAttackPlan(parts, bot, data)});
    auto* ahead = parts.join(parts.make<BAPConAnd>(), {parts.make<BAPConObjectInFront>(target, 10.0f)});
    auto* run = parts.make<BAPFlowCIf>(ahead, attack, reposition, mBehaviourId, true);
    auto* zoned = parts.make<BAPFlowCIf>(parts.make<BAPConInsideBattleZone>(150.0f), run,
        backToTheZone(parts, bot, flight, mBehaviourId), mBehaviourId, true);
    auto* loop = parts.make<BAPFlowCWhile>(goingOn(parts, bot, flight, target, 0.8f), zoned, mBehaviourId);
    // The loop can end in the middle of an attack with the turn lock still set, so the lock is
    // released after it.
    return parts.combine(parts.make<BAPCombinerSerial>(mBehaviourId), {loop, parts.make<BAPICTurnLock>(false)});
}

}  // namespace quor::gw::ai
