/*
 * Steers an aircraft so that its active weapon bears on the statement's target. Each tick finds
 * the aircraft and weapon, asks aimFor for a direction, falls back to the level facing if none is
 * valid, and passes the result to PlaneControl. Afterwards leaveErrors measures how far the
 * weapon's axes are from the statement's last aim vector, and the aircraft's own axes and height
 * are stored in the statement.
 */
#include "game/ai/entry/EntryPlaneAimAt.h"

#include "game/ai/api/IAIDebugRenderer.h"
#include "game/ai/entry/EntryStatement.h"
#include "game/ai/entry/PlaneControl.h"
#include "game/ai/entry/PlaneEntrySteps.h"
#include "game/ai/plan/PlaneReads.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quor::gw::ai {

using quor::tal2::Mat4;
using quor::tal2::Vec3;

namespace {

// Half a turn; also the error of an aim that could not be taken.
constexpr float kAimHalfTurn = std::numbers::pi_v<float>;

// The active weapon of the aircraft's armament; null when it has no armament view, no active weapon or
// none in that slot.
Weapon* activeWeapon(Information* aircraft) {
    auto* armament = static_cast<IPIArmament*>(aircraft->getPlugIn(IPTArmament));
    const int active = armament ? armament->getActiveWeapon() : -1;
    auto* weapon = active >= 0 ? dynamic_cast<Weapon*>(armament->getWeapon(active)) : nullptr;
    // A weapon without a template counts as none, because aimFor dereferences the template
    // unchecked.
    return weapon && weapon->getTemplate() ? weapon : nullptr;
}

// The direction may be used only while valid is true; execute replaces it otherwise.
struct Aim {
    Vec3 direction;
    bool valid = false;
};

// The plain vector to the target, flattened for a ground target; valid when it is longer than 1.
bool aimStraightAt(IPlaneAim& statement, Information* aircraft, bool flatten, Aim& aim) {
    if (!statement.getVectorToTarget(aircraft->getPosition(), aim.direction))
        return false;
    // Flattening comes before the length test, so a target straight below, such as (0, -300, 0),
    // shrinks to nothing and leaves the aim invalid instead of normalising a zero vector.
    if (flatten)
        aim.direction.y = 0.0f;
    if (aim.direction.getMagnitudeSqr() > 1.0f) {
        aim.direction.normalize();
        aim.valid = true;
    }
    return true;
}

// False when the statement has neither an aim nor a vector to the target.
bool aimFor(IPlaneAim& statement, Information* aircraft, Weapon& weapon, Information* target, float& floor, Aim& aim) {
    auto* mobile = static_cast<IPIMobile*>(aircraft->getPlugIn(IPTMobile));
    const Vec3 velocity = mobile ? mobile->getSpeed() : Vec3();
    const float airspeed = mobile ? mobile->getSpeedMagnitude() : 0.0f;
    WeaponTemplateImpl& kind = *weapon.getTemplate();
    const Mat4 T = weapon.getAbsoluteTransformation();
    // A missing target, which includes an aim that is not at an object, is handled like an air
    // target.
    if (!target || target->isOfType(ITAir)) {
        aim.valid = statement.getAimVec(T, weapon.getProjectileOrigin(), velocity, aim.direction, 0.5f, kind.getDrag(),
            weapon.getExitVelocity(), weapon.getGravityModifier(), kind.getIndirect());
        return aim.valid || aimStraightAt(statement, aircraft, false, aim);
    }
    // Against the ground the aircraft's velocity is passed as zero and its airspeed is added to
    // the exit velocity instead: 60 and 200 give 260.
    aim.valid = statement.getAimVec(T, weapon.getProjectileOrigin(), Vec3(), aim.direction, 0.75f, kind.getDrag(),
        airspeed + weapon.getExitVelocity(), weapon.getGravityModifier(), false);
    if (aim.valid && kind.getIndirect()) {
        // A bomb falls from the aircraft's own course: only the heading counts.
        aim.direction.y = 0.0f;
        // An aim straight down has no heading left once flattened, so it is dropped and the
        // flattened vector to the target is tried.
        aim.valid = aim.direction.getMagnitude() >= 0.001f;
        if (aim.valid)
            aim.direction.normalize();
    }
    // Only ground targets lower this value; for the others the caller's 1.0 stands.
    floor = 0.5f;
    return aim.valid || aimStraightAt(statement, aircraft, true, aim);
}

// Expresses the last aim as angles off the weapon's axes, or half a turn on both when there is no
// usable aim.
void leaveErrors(IPlaneAim& statement, const Mat4& T) {
    Vec3 last;
    if (!statement.isAimVecValid() || !statement.getLastAimVec(last)) {
        statement.setAimErrors(kAimHalfTurn, kAimHalfTurn);
        return;
    }
    // The clamp keeps acos from returning NaN when rounding takes the product just past 1. An aim
    // square to the up axis gives a pitch error of 0.
    const float pitch = std::acos(std::clamp(T.at(1).dot(last), -1.0f, 1.0f)) - kAimHalfTurn / 2.0f;
    float yaw = std::acos(std::clamp(T.at(0).dot(last), -1.0f, 1.0f)) - kAimHalfTurn / 2.0f;
    // The arc cosine cannot tell front from back, so an aim behind is mirrored: a yaw of -30
    // degrees becomes -150, and dead astern 0 becomes 180.
    if (T.at(2).dot(last) < 0.0f)
        yaw = (yaw >= 0.0f ? kAimHalfTurn : -kAimHalfTurn) - yaw;
    statement.setAimErrors(yaw, pitch);
}

}  // namespace

int EntryPlaneAimAt::getTargetId() { return BAPSTAimAt; }

bool EntryPlaneAimAt::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    auto* aiming = statementAs<IPlaneAim>(statement, "EntryPlaneAimAt", ok, finished);
    if (!aiming)
        return true;
    startFlightTick(aiming->getBreakCondition(), bot, ok, finished);
    quor::tal2::io::PlayerInput* input = nullptr;
    Information* aircraft = aircraftOf(bot, input, ok, finished);
    Weapon* weapon = aircraft ? activeWeapon(aircraft) : nullptr;
    if (!weapon) {
        // No aircraft, or nothing it could aim with.
        ok = false;
        finished = true;
        aiming->setAimErrors(kAimHalfTurn, kAimHalfTurn);
        return true;
    }
    // Only aim type 1 has its handle looked up; for other types the target stays null.
    Information* target = aiming->getAimAtType() == 1 ? lookUpInformation(aiming->getTargetHandle()) : nullptr;
    float floor = 1.0f;
    Aim aim;
    // False means there is not even a vector to the target, which fails the statement; an aim that
    // is merely invalid carries on with the level facing below.
    if (!aimFor(*aiming, aircraft, *weapon, target, floor, aim)) {
        ok = false;
        finished = true;
        return true;
    }
    if (!aim.valid) {
        const Vec3 facing = aircraft->getFaceing();
        aim.direction = Vec3(facing.x, 0.0f, facing.z);
        aim.direction.normalize();
    }
    ok = PlaneControl::aimAtDirection(bot, aircraft, aim.direction, floor, aiming->getSetting1(), *input);
    const Vec3 muzzle = weapon->getPosition();
    if (aiDebugRenderer)
        aiDebugRenderer->renderLine(muzzle, muzzle + aim.direction * 10.0f, 0xff00u, 0.05f);
    // The errors are measured on the weapon's axes, whereas the shooter's axes stored below are
    // the aircraft's.
    const Mat4 T = weapon->getAbsoluteTransformation();
    leaveErrors(*aiming, T);
    const Mat4& own = aircraft->getTransformation();
    aiming->setShooter(aircraft->getFaceing(), own.at(0), own.at(1), aircraft->getPosition().y);
    return true;
}

}  // namespace quor::gw::ai
