/*
 * Steers a ground vehicle out of a collision by sending it at full speed to the border of its free
 * path-finding box. The ray to that border is the current course turned by 30 degrees, with the
 * side chosen from both headings. Without a box or an intersection there is no plan.
 */
#include "game/ai/generator/BBPAvoidCollision2d.h"

#include "game/ai/entry/ControlFunctions.h"
#include "game/ai/plan/BAPConPosition.h"
#include "game/ai/plan/BAPConTime.h"
#include "game/ai/util/PlaneGeometry.h"
#include "game/ai/world/Information.h"

#include <cmath>
#include <new>

namespace quor::gw::ai {

namespace {

constexpr float kRayTurn = 0.5235988f;

}  // namespace

PlanGenerator* BBPAvoidCollision2d::make(int behaviourId) {
    return checkPointer(new (std::nothrow) BBPAvoidCollision2d(behaviourId));
}

// The result is in radians, positive from x towards z. For v along (1, 0) and w = (0, 1), r is -1
// and the turn is +30 degrees, to the side the obstacle is heading for.
float BBPAvoidCollision2d::turnAngle(const Vec2& v, const Vec2& w, const Vec2& D) {
    const Vec2 heading = normalisedXZ(v);
    const float c = dot(heading, w);
    const float r = heading.y * w.x - heading.x * w.y;
    // Headings more than about 105 degrees apart: always the same way.
    if (c <= -0.2588f)
        return -kRayTurn;
    if (c < 1.0f)
        return -signOf(r) * kRayTurn;
    return -signOf(r) * signOf(dot(D, v)) * kRayTurn;
}

BotScript* BBPAvoidCollision2d::createPlan(Bot* bot) {
    Situation s;
    if (!begin(bot, s) || !s.obstacle->hasPlugIn(IPTMobile))
        return nullptr;
    Vec2 v = s.v;
    // A vehicle at rest casts the ray along its facing.
    if (v.getMagnitudeSqr() == 0.0f) {
        const Vec3& forward = s.own->getTransformation().at(2);
        v = Vec2(forward.x, forward.z);
    }
    const float a = turnAngle(v, s.w, s.D);
    const Vec2 direction(std::cos(a) * v.x - std::sin(a) * v.y, std::sin(a) * v.x + std::cos(a) * v.y);
    Pos2 exit;
    if (!s.boxFound || !ai::getIntersection(s.low, s.high, direction, s.p, exit))
        return nullptr;
    // Whichever comes first ends the move; a contact predicted at 2 gives a time limit of 3.
    BAPCondition* reached = anyOf({made(checkPointer(new BAPConTime(1.5f * s.t, false, false))),
        made(checkPointer(new BAPConPosition(exit, 1.0f)))});
    return finish(moveDirect(bot, Pos3(exit.x, 0.0f, exit.y), s.S, reached, s.controls, true));
}

}  // namespace quor::gw::ai
