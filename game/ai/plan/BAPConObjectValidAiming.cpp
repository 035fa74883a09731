/*
 * Finds a firing direction for the bot's active weapon and tests it against the camera limits of a
 * seat. evaluate first calls internalAiming, which either copies the plan's variables or feeds the
 * condition's own aimer, then passes the direction to the virtual withinLimits. The pitch and yaw
 * classes replace only that last step. The aimer keeps its samples between evaluations, so one
 * instance should stay with one bot.
 */
#include "game/ai/plan/BAPConObjectValidAiming.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/plan/BAPVariable.h"
#include "game/ai/plan/ConditionReads.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

constinit MemoryPool BAPConObjectValidAiming::s_pool(sizeof(BAPConObjectValidAiming), 10);
constinit MemoryPool BAPConObjectValidPitchAiming::s_pool(sizeof(BAPConObjectValidPitchAiming), 10);
constinit MemoryPool BAPConObjectValidYawAiming::s_pool(sizeof(BAPConObjectValidYawAiming), 10);

namespace {

// The control-info part behind the record's control-info view; null without either.
const AIObjectControlInfo* seatOf(Information* record) {
    if (!record || !record->hasPlugIn(IPTControlInfo) || !record->getObject())
        return nullptr;
    return static_cast<const AIObjectControlInfo*>(record->getObject()->getPlugIn(AIOFControlInfo));
}

}  // namespace

bool BAPConObjectValidAiming::internalAiming(Bot* bot, Vec3& aim) {
    // Both variables are needed for this shortcut; with only one of them the condition aims
    // itself.
    if (mValidity && mAim) {
        aim = mAim->value;
        return mValidity->value;
    }
    Information* own = vehicleRecordOf(bot);
    if (!own || !own->hasPlugIn(IPTControlInfo) || !own->hasPlugIn(IPTArmament))
        return false;
    Weapon* weapon = activeWeaponOf(own);
    Information* object = lookUpInformation(target);
    if (!weapon || !object)
        return false;
    const int side = bot->getSide();
    const Vec3 shooterVelocity = primaryVelocity(*own, side);
    // The ballistics are set again on each evaluation because the active weapon can differ from
    // the last one. They must be in place before the direction is asked for below.
    mAimer.setDrag(weapon->getTemplate()->getDrag());
    mAimer.setExitVelocity(weapon->getExitVelocity());
    mAimer.setGravity(weapon->getGravityModifier() * (aiEnvironment ? aiEnvironment->getGravity() : 0.0f));
    const Vec3 point = spottedPointOf(bot, target, *object);
    const Vec3 targetVelocity = primaryVelocity(*object, side);
    const Vec3 muzzle = weapon->getAbsoluteTransformation().at(3);
    const float now = aiGameTime();
    // The sample is relative to the muzzle in both position and velocity. A target and a shooter
    // both moving at 10 along x give a relative velocity of zero, so no lead is needed.
    mAimer.addTargetSample(point - muzzle, targetVelocity - shooterVelocity, now);
    Vec3 predicted;
    // The direction is asked for a moment 0.1 after the sample just added; the predicted point is
    // not used.
    return mAimer.getFiringDirection(now + 0.1f, 0.5f, weapon->getTemplate()->getIndirect(), aim, predicted, nullptr);
}

bool BAPConObjectValidAiming::evaluate(Bot* bot) {
    Vec3 aim(0.0f, 0.0f, 0.0f);
    if (!internalAiming(bot, aim))
        return false;
    // The shooter chooses only whose limits apply. The direction above still comes from the bot's
    // own vehicle and weapon, even when another shooter is named.
    Information* shooter = mShooter == kCurrentEquipment ? vehicleRecordOf(bot) : lookUpInformation(mShooter);
    const AIObjectControlInfo* seat = seatOf(shooter);
    return seat && withinLimits(*seat, aim);
}

bool BAPConObjectValidAiming::withinLimits(const AIObjectControlInfo& seat, const Vec3& aim) const {
    return seat.validateCameraDirection(aim);
}

bool BAPConObjectValidPitchAiming::withinLimits(const AIObjectControlInfo& seat, const Vec3& aim) const {
    return seat.validateCameraDirectionPitch(aim);
}

bool BAPConObjectValidYawAiming::withinLimits(const AIObjectControlInfo& seat, const Vec3& aim) const {
    return seat.validateCameraDirectionYaw(aim);
}

}  // namespace quor::gw::ai
