/*
 * Turns an impending collision into a serial plan for a soldier: a pose step to standing, then the
 * move. createPlan reads the Situation with begin, gets the evasion point from evade, and either
 * moves there directly or leaves the choice to sideMove. Both test their points against the same
 * free box, s.low to s.high, in the ground plane.
 */
#include "game/ai/generator/BBPAvoidCollisionInfantery.h"

#include "game/ai/api/BotOrders.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/entry/ControlFunctions.h"
#include "game/ai/plan/BAPASoldierPose.h"
#include "game/ai/plan/BAPBoleanOp.h"
#include "game/ai/plan/BAPConObjectState.h"
#include "game/ai/plan/BAPConPosition.h"
#include "game/ai/plan/BAPConTime.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"

#include <cmath>
#include <new>

namespace quor::gw::ai {

PlanGenerator* BBPAvoidCollisionInfantery::make(int behaviourId) {
    return checkPointer(new (std::nothrow) BBPAvoidCollisionInfantery(behaviourId));
}

BotScript* BBPAvoidCollisionInfantery::createPlan(Bot* bot) {
    Situation s;
    if (!begin(bot, s))
        return nullptr;
    const Evasion e = evade(s);
    BAPStatement* move = nullptr;
    if (ai::isInBox(e.T, s.low, s.high)) {
        const Pos3 goal(e.T.x, 0.0f, e.T.y);
        // With s.S at 10 the move gets speed 10 when e.behind is set and 3 otherwise. It ends
        // after 1.1 times s.t or near the goal, whichever comes first.
        const float speed = e.behind ? s.S : 0.3f * s.S;
        move = moveDirect(bot, goal, speed,
            anyOf({made(checkPointer(new BAPConTime(1.1f * s.t, false, false))),
                made(checkPointer(new BAPConPosition(goal, 5.0f)))}),
            s.controls, false);
    } else {
        move = sideMove(bot, s, e);
    }
    BAPCondition* always = made(checkPointer(new BAPConTrue()));
    BAPStatement* standUp = always ? made(checkPointer(new BAPASoldierPose(SPStanding, always, behaviourId))) : nullptr;
    // The pose step owns its condition once it exists, so the condition is freed here only when
    // the step could not be made.
    if (always && !standUp)
        delete always;
    return finish(serialOf({standUp, move}));
}

BAPStatement* BBPAvoidCollisionInfantery::sideMove(Bot* bot, const Situation& s, const Evasion& e) {
    const unsigned int level = aiPathfinding ? aiPathfinding->getVehicleMinLevel(vehicleNumber(s.own)) : 0u;
    // The shift doubles with each path finder level: level 0 gives 3, level 2 gives 12. The sign
    // of e.d picks the side along s.n.
    const float shift = 3.0f * std::ldexp(1.0f, static_cast<int>(level)) * signOf(e.d);
    const Vec2 shifted = e.T - s.n * shift;
    const Pos3 at = s.own->getPosition();
    const Pos3 back = at - s.own->getFaceing() * 2.0f;
    auto* body = static_cast<IPIPhysical*>(s.own->getPlugIn(IPTPhysical));
    const float near = body ? 2.0f * body->getRadius() : 0.0f;
    // Without a goal the soldier stays where it is until the time is up.
    Pos3 goal = at;
    WaypointList* waypoints = bot->getWaypoints();
    const bool hasGoal = waypoints && waypoints->getGoalPoint(goal);
    const float towardGoal = e.behind ? s.S : 0.0f;
    const float backSpeed = 0.5f * s.S;
    if (!ai::isInBox(shifted, s.low, s.high)) {
        BAPCondition* timeUp = made(checkPointer(new BAPConTime(1.1f * s.t, false, false)));
        // Without a goal the target is the soldier's own position, where a position condition
        // could hold at once, so time alone ends the move.
        BAPCondition* end = hasGoal ? anyOf({timeUp, made(checkPointer(new BAPConPosition(goal, near)))}) : timeUp;
        return moveDirect(bot, goal, towardGoal, end, s.controls, false);
    }
    if (!hasGoal)
        return moveDirect(bot, back, backSpeed, made(checkPointer(new BAPConPosition(back, near))), s.controls, false);
    // The step back needs room too: when the point 2 behind the soldier is outside the box, the
    // move goes toward the goal instead.
    if (!ai::isInBox(Pos2(back.x, back.z), s.low, s.high))
        return moveDirect(bot, goal, towardGoal, made(checkPointer(new BAPConPosition(goal, near))), s.controls, false);
    // Set off toward the goal, and once moving step back.
    BAPCondition* still = made(checkPointer(new BAPConObjectSpeed(bot->getCurrentEquipment(), 0.1f)));
    BAPConNot* moving = made(checkPointer(new BAPConNot()));
    // The negation takes over the speed condition; if it could not be made, nobody else would free
    // that condition.
    if (moving)
        moving->addCondition(still);
    else
        delete still;
    return serialOf({moveDirect(bot, goal, 0.0f, moving, s.controls, false),
        moveDirect(bot, back, backSpeed, made(checkPointer(new BAPConPosition(back, near))), s.controls, false)});
}

}  // namespace quor::gw::ai
