/*
 * Gathers the state of a bot and the object it is about to hit, and supplies the parts from which
 * evasive plans are built. A threat is stored per bot by init; begin later turns it into
 * ground-plane values, from which a subclass picks a goal and builds its tree with the helpers,
 * ending in finish. The flag for a missing node belongs to the generator and not to the bot, so
 * one plan must be carried from begin to finish before the next is started.
 */
#include "game/ai/generator/BBPAvoidCollision.h"

#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/generator/VehicleReads.h"
#include "game/ai/plan/BAPAMoveToDirect.h"
#include "game/ai/plan/BAPBoleanOp.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/util/PlaneGeometry.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <cmath>

namespace quor::gw::ai {

namespace {

// The float the turns by 45 degrees use, not 1/sqrt(2) to full precision.
constexpr float kHalfRoot = 0.70709997f;

// The second component of these plane vectors is the world's z.
quor::tal2::Vec2 groundOf(const quor::tal2::Vec3& v) { return quor::tal2::Vec2(v.x, v.z); }

// An object without a mobile view counts as standing still.
quor::tal2::Vec3 speedOf(Information* record) {
    auto* mobile = static_cast<IPIMobile*>(record->getPlugIn(IPTMobile));
    return mobile ? mobile->getSpeed() : Vec3(0.0f, 0.0f, 0.0f);
}

IAIMobileTemplate* mobileKindOf(Information* record) {
    AIObject* object = record->getObject();
    auto* part = object ? static_cast<AIObjectMobile*>(object->getPlugIn(AIOFMobile)) : nullptr;
    return part ? part->getTemplate() : nullptr;
}

}  // namespace

BBPAvoidCollision::BBPAvoidCollision(int behaviourId)
    : behaviourId(behaviourId), mObstacle(0xFFFFFFFFu), mTime(0.0f), mContact(Vec3(0.0f, 0.0f, 0.0f)),
      mRelativeVelocity(Vec3(0.0f, 0.0f, 0.0f)) {}

void BBPAvoidCollision::init(Bot* bot, const Vec3& contact, unsigned int obstacle, const Vec3& relativeVelocity,
    float time) {
    forceInitiated(bot);
    mContact.set(bot, contact);
    mObstacle.set(bot, obstacle);
    mRelativeVelocity.set(bot, relativeVelocity);
    mTime.set(bot, time);
}

int BBPAvoidCollision::vehicleNumber(Information* own) {
    IAIMobileTemplate* kind = mobileKindOf(own);
    return kind ? kind->getVehicleNumber() : -1;
}

// The situation may be used only when this returns true; on failure it can be partly filled.
bool BBPAvoidCollision::begin(Bot* bot, Situation& out) {
    mWhole = true;
    if (!isInitiated(bot)) {
        notInitiated(bot);
        return false;
    }
    // No keep test: every call plans anew from the situation as it is now.
    dropPlan(bot);
    // Plan and variables are cleared before the checks below, so a bot whose obstacle is gone is
    // also left without its old plan.
    clearPlanState(bot);
    out.obstacle = lookUpInformation(mObstacle.get(bot));
    out.own = lookUpInformation(bot->getCurrentEquipment());
    if (!out.obstacle || !out.own || !out.own->hasPlugIn(IPTMobile) || !out.own->hasPlugIn(IPTControlInfo))
        return false;
    out.t = mTime.get(bot);
    out.p = groundOf(out.own->getPosition());
    out.q = groundOf(out.obstacle->getPosition());
    out.v = groundOf(speedOf(out.own));
    // Only the obstacle's direction is kept, while v keeps the bot's speed as its length.
    out.w = normalisedXZ(groundOf(speedOf(out.obstacle)));
    out.D = out.q - out.p;
    const Vec2& v = out.v;
    // A and B are v turned by 45 degrees to either side, and n is v turned by 90 degrees to the
    // side of B. For v = (10, 0) they are about (7.07, 7.07), (7.07, -7.07) and (0, -10).
    out.A = Vec2(kHalfRoot * (v.x - v.y), kHalfRoot * (v.x + v.y));
    out.B = Vec2(kHalfRoot * (v.x + v.y), kHalfRoot * (v.y - v.x));
    out.n = Vec2(v.y, -v.x);
    IAIMobileTemplate* kind = mobileKindOf(out.own);
    out.S = kind ? kind->getMaxSpeed() : 0.0f;
    out.controls = driveControlsOf(out.own);
    out.low = out.high = out.centre = out.p;
    out.boxFound = aiPathfinding && aiPathfinding->getBox(vehicleNumber(out.own), out.p, out.low, out.high, out.centre);
    // Set again because a failed search may have written to the box; it then shrinks to the bot's
    // own position.
    if (!out.boxFound)
        out.low = out.high = out.centre = out.p;
    return true;
}

BBPAvoidCollision::Evasion BBPAvoidCollision::evade(const Situation& s) {
    Evasion out;
    out.d = dot(s.D, s.n);
    // n is not normalised: the crossing test grows with the own speed.
    if (std::fabs(dot(s.n, s.w)) - 1.5707964f > 0.34906584f) {
        out.T = s.p + s.A;
        return out;
    }
    // Behind means within the quarter circle opposite to v: for v = (10, 0), D = (-5, 0) is behind
    // and D = (0, -5) is not.
    out.behind = dot(s.D, s.A) <= 0.0f && dot(s.D, s.B) <= 0.0f;
    // Turns away from the obstacle's side. With v = (10, 0) and D = (5, -3), d is 30, so the goal
    // lies along A, towards positive y. A d of 0 takes B.
    out.T = out.d > 0.0f ? s.p + s.A : s.p + s.B;
    return out;
}

BAPCondition* BBPAvoidCollision::anyOf(std::initializer_list<BAPCondition*> conditions) {
    auto* any = made(checkPointer(new BAPConOr()));
    for (BAPCondition* condition : conditions) {
        // Without the combining node nothing would own the conditions, so they are deleted here.
        if (any)
            any->addCondition(condition);
        else
            delete condition;
    }
    return any;
}

BAPStatement* BBPAvoidCollision::moveDirect(Bot* bot, const Pos3& goal, float speed, BAPCondition* breakCondition,
    std::uint64_t controls, bool emergency) {
    // A move never runs without its break condition.
    if (!breakCondition)
        return made<BAPStatement>(nullptr);
    auto* move = made(
        checkPointer(new BAPAMoveToDirect(bot, goal, speed, speed, breakCondition, controls, behaviourId, emergency)));
    // The move would have taken the condition over; as there is none, it has to be freed here.
    if (!move)
        delete breakCondition;
    return move;
}

BAPStatement* BBPAvoidCollision::serialOf(std::initializer_list<BAPStatement*> statements) {
    auto* serial = made(checkPointer(new BAPCombinerSerial(behaviourId)));
    for (BAPStatement* statement : statements) {
        if (serial && statement)
            serial->addStatement(statement);
        else
            delete statement;
    }
    return serial;
}

// The root must hold all the nodes built since begin, because deleting it is what frees a tree
// with a missing part.
BotScript* BBPAvoidCollision::finish(BAPStatement* root) {
    if (!mWhole) {
        delete root;
        return nullptr;
    }
    root->setParent(this);
    return root;
}

}  // namespace quor::gw::ai
