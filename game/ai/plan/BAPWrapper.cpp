/*
 * Implements the three wrapper statements, whose execute returns true on each path, so a failure
 * shows only in ok. The finished wrapper passes its own statement's ok through, while the other
 * two read the world anew at each run and write plan variables. Those variables belong to the
 * plan's context, and the wrappers test each pointer before writing, so an output may be left out.
 */
#include "game/ai/plan/BAPWrapper.h"

#include "core/Debug.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/plan/PlanTargets.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

// constinit has the pools ready before any dynamic initialiser runs, so a wrapper made that early
// still finds its pool.
constinit MemoryPool BAPWrapperFinished::s_pool(sizeof(BAPWrapperFinished), 10);
constinit MemoryPool BAPWrapperWeapon::s_pool(sizeof(BAPWrapperWeapon), 10);
constinit MemoryPool BAPWrapperAiming::s_pool(sizeof(BAPWrapperAiming), 10);

BAPWrapperFinished::BAPWrapperFinished(BAPStatement* statement, bool finishedValue)
    : mStatement(adopt(statement, this)), mFinishedValue(finishedValue) {}

BAPWrapperFinished::~BAPWrapperFinished() { delete mStatement; }

bool BAPWrapperFinished::execute(Bot* bot, bool& ok, bool& finished) {
    // The return value of runStatement is dropped; only ok survives, since finished is replaced
    // just below.
    if (mStatement)
        runStatement(mStatement, bot, ok, finished);
    // With a fixed false, a statement that finished in this run still leaves the wrapper
    // unfinished, so a further execute runs it again.
    finished = mFinishedValue;
    return true;
}

BAPWrapperWeapon::BAPWrapperWeapon(ValueId valueId, BAPVariable<int>* value, BAPVariable<Weapon*>* weapon,
    bool continuous)
    : mValueId(valueId), mInt(value), mWeapon(weapon), mContinuous(continuous) {
    // This overload leaves mFloat null, so a Heat id given here is reported and later runs write
    // nothing.
    if (valueId != Magazine)
        quor::tal2::debugError() << "Unknown integer valueId";
}

BAPWrapperWeapon::BAPWrapperWeapon(ValueId valueId, BAPVariable<float>* value, BAPVariable<Weapon*>* weapon,
    bool continuous)
    : mValueId(valueId), mFloat(value), mWeapon(weapon), mContinuous(continuous) {
    if (valueId != Heat)
        quor::tal2::debugError() << "Unknown float valueId";
}

bool BAPWrapperWeapon::execute(Bot*, bool& ok, bool& finished) {
    Weapon* weapon = mWeapon ? mWeapon->value : nullptr;
    // Covers a missing variable as well as one holding null. It finishes even a continuous
    // wrapper.
    if (!weapon) {
        ok = false;
        finished = true;
        return true;
    }
    if (mValueId == Heat) {
        if (mFloat)
            mFloat->value = weapon->getHeat();
    } else if (mValueId == Magazine) {
        // An empty magazine list has no first magazine: nothing in it.
        const std::vector<int> magazines = weapon->getMags();
        // Only the first entry counts: a list of 12, 30, 30 writes 12.
        if (mInt)
            mInt->value = magazines.empty() ? 0 : magazines.front();
    } else {
        quor::tal2::debugError() << "Unknown valueId";
    }
    ok = true;
    finished = !mContinuous;
    return true;
}

BAPWrapperAiming::BAPWrapperAiming(BAPVariable<Vec3>* aim, BAPVariable<bool>* valid, unsigned int shooter,
    unsigned int target, bool continuous)
    : mAim(aim), mValid(valid), mShooter(shooter), mTarget(target), mContinuous(continuous) {}

namespace {

// The shooter's active weapon, when the shooter has control info and an armament.
Weapon* aimingWeaponOf(Information* shooter) {
    // Null passes through, so a weapon returned from here also proves that the shooter exists;
    // execute relies on that when it dereferences the shooter.
    if (!shooter || !shooter->hasPlugIn(IPTControlInfo))
        return nullptr;
    auto* armament = static_cast<IPIArmament*>(shooter->getPlugIn(IPTArmament));
    IWeapon* weapon = armament ? armament->getWeapon(armament->getActiveWeapon()) : nullptr;
    auto* botWeapon = dynamic_cast<Weapon*>(weapon);
    // The template is required because execute reads drag and the indirect setting from it without
    // a further test.
    return botWeapon && botWeapon->getTemplate() ? botWeapon : nullptr;
}

}  // namespace

bool BAPWrapperAiming::execute(Bot* bot, bool& ok, bool& finished) {
    Information* shooter = lookUpInformation(mShooter);
    Weapon* weapon = aimingWeaponOf(shooter);
    Information* target = lookUpInformation(mTarget);
    if (!weapon || !target || !bot) {
        ok = false;
        finished = true;
        return true;
    }
    WeaponTemplateImpl* kind = weapon->getTemplate();
    mAimer.setDrag(kind->getDrag());
    // Without an environment the gravity is 0, whatever the weapon's modifier.
    mAimer.setGravity(weapon->getGravityModifier() * (aiEnvironment ? aiEnvironment->getGravity() : 0.0f));
    mAimer.setExitVelocity(weapon->getExitVelocity());
    Vec3 point;
    // Respects the use-position flag, so a flagged or unspotted target is aimed at by its
    // position.
    if (!spottedPoint(bot, mTarget, target->getTransformation(), true, point))
        point = target->getPosition();
    const int side = bot->getSide();
    // Relative velocity, to match the point taken relative to the muzzle: a target at 10 and a
    // shooter at 4 along the same axis give 6.
    const Vec3 velocity = primaryObjectSpeed(*target, side) - primaryObjectSpeed(*shooter, side);
    const float now = aiGameTime();
    const Vec3 muzzle = weapon->getAbsoluteTransformation().at(3);
    mAimer.addTargetSample(point - muzzle, velocity, now);
    Vec3 direction(0.0f, 0.0f, 0.0f), predicted(0.0f, 0.0f, 0.0f);
    const bool found = mAimer.getFiringDirection(now + 0.1f, 0.5f, kind->getIndirect(), direction, predicted, nullptr);
    // Says only that the inputs were there. Whether a firing direction was found goes to mValid
    // alone, and mAim is written either way, so readers of the direction need mValid too.
    ok = true;
    finished = !mContinuous;
    if (mAim)
        mAim->value = direction;
    if (mValid)
        mValid->value = found;
    return true;
}

}  // namespace quor::gw::ai
