#include "game/ai/generator/BBPAvoidCollision3d.h"

#include "game/ai/plan/BAPAMoveTo3d.h"
#include "game/ai/plan/BAPConPosition.h"
#include "game/ai/plan/BAPConTime.h"
#include "game/ai/world/Information.h"

#include <new>

namespace quor::gw::ai {

namespace {

// The height margin the flight keeps over ground and water.
constexpr float kSafeAltitude = 30.0f;

}  // namespace

PlanGenerator* BBPAvoidCollision3d::make(int behaviourId) {
    return checkPointer(new (std::nothrow) BBPAvoidCollision3d(behaviourId));
}

BotScript* BBPAvoidCollision3d::createPlan(Bot* bot) {
    Situation s;
    if (!begin(bot, s))
        return nullptr;
    const Evasion e = evade(s);
    // The altitudes over the ground decide the way; the goal height is a world height, so that the climb or
    // dive is measured from where the aircraft flies and not from the ground below it.
    const bool higher = s.own->getAltitude() > s.obstacle->getAltitude();
    const float height = s.own->getPosition().y + (higher ? 2.0f : -2.0f) * s.t;
    const Pos3 goal(e.T.x, height, e.T.y);
    const float speed = e.behind ? s.S : 0.3f * s.S;
    BAPCondition* reached = anyOf({made(checkPointer(new BAPConTime(1.1f * s.t, false, false))),
        made(checkPointer(new BAPConPosition(goal, 5.0f)))});
    if (!reached)
        return finish(nullptr);
    auto* flight = made(
        checkPointer(new BAPAMoveTo3d(bot, goal, goal, speed, speed, reached, s.controls, kSafeAltitude, behaviourId)));
    if (!flight)
        delete reached;
    return finish(flight);
}

}  // namespace quor::gw::ai
