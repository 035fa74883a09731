#include "world/game/firearms/FireArmsTemplate.h"

#include "anim/machine/AnimationState.h"
#include "anim/machine/AnimationStateMachine.h"
#include "game/api/SimulationRate.h"
#include "world/game/firearms/FireArms.h"
#include "world/template/PlayerInputNames.h"
#include "world/template/RandomDistributionText.h"
#include "world/object/ScriptText.h"

#include <sstream>

namespace quor::tal2::world {

namespace {

bool isZero(const Vec3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

bool sameDistribution(const RandomDistribution& a, const RandomDistribution& b) {
    return a.mType == b.mType && a.mParam1 == b.mParam1 && a.mParam2 == b.mParam2 && a.mRandomSign == b.mRandomSign;
}

// A distribution as one argument in its text form.
std::string distributionText(const RandomDistribution& distribution) {
    std::ostringstream text;
    text << distribution;
    return text.str();
}

// An enumeration word as its writer gives it.
template <class E>
std::string wordOf(E value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

const RandomDistribution kNoUpKick{CRD_NONE, 1.0f, 0.0f, false, {}};
const RandomDistribution kNoSideKick{CRD_NONE, 0.0f, 0.0f, false, {}};

}  // namespace

FireArmsTemplate::FireArmsTemplate() = default;

FireArmsTemplate::~FireArmsTemplate() = default;

void FireArmsTemplate::setTracerTemplate(const std::string& name, const RandomDistribution& interval) {
    mTracerTemplate = name;
    mTracerDistribution = interval;
}

void FireArmsTemplate::addFireArmsPosition(const Vec3& position, const Vec3& rotation) {
    mFiringPositions.push_back(position);
    mFiringRotations.push_back(rotation);
}

void FireArmsTemplate::setFireCameraShakeAnimationState(const std::string& name) {
    if (const anim::AnimationStateMachine* machine = anim::AnimationStateMachine::getActiveAnimationStateMachine())
        mFireCameraShakeState = machine->findState(name);
}

void FireArmsTemplate::setCoolDownPerSec(float perSecond) { mCoolDownPerTick = perSecond / gw::g_simulationFps; }

float FireArmsTemplate::getCoolDownPerSec() const { return mCoolDownPerTick * gw::g_simulationFps; }

bool FireArmsTemplate::makeScript(io::IStream* stream) {
    if (!AnimatedBundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    if (!mProjectileTemplate.empty()) {
        lines.add("projectileTemplate", mProjectileTemplate);
        lines.add("projectilePosition", mProjectilePosition);
        // The extra barrels in the form their command reads.
        for (size_t i = 0; i < mFiringPositions.size(); ++i)
            lines.add("addFireArmsPosition", mFiringPositions[i], mFiringRotations[i]);
    }
    lines.addIf(!mTracerTemplate.empty(), "setTracerTemplate", mTracerTemplate, distributionText(mTracerDistribution));
    lines.addIf(!mVisibleBarrelTemplate.empty(), "visibleBarrelTemplate", mVisibleBarrelTemplate);
    lines.add("magSize", mMagSize);
    lines.add("numOfMag", mNumOfMag);
    lines.add("velocity", mVelocity);
    lines.addIf(mGUIIndex != 0, "GUIIndex", mGUIIndex);
    lines.addIf(mHideDuringFireTime != 0.0f, "hideDuringFireTime", mHideDuringFireTime);
    lines.addIf(mAutoReload, "autoReload", 1);
    lines.addIf(mType != 0, "magType", mType);
    lines.addIf(mAmmoType != 0, "ammoType", mAmmoType);
    lines.addIf(mReloadTime != 1.0f, "reloadtime", mReloadTime);
    lines.addIf(mRecoilSpeed != 0.0f && mHasRecoilForce, "recoilSpeed", mRecoilSpeed);
    lines.addIf(mRecoilSize != 1.0f && mHasRecoilForce, "recoilSize", mRecoilSize);
    lines.addIf(mRoundOfFire != 10.0f, "roundOfFire", mRoundOfFire);
    lines.addIf(mFireingForce != 0.0f, "fireingForce", mFireingForce);
    lines.addIf(mInputFire != io::PIFire, "setInputFire", playerInputScriptText(mInputFire));
    lines.addIf(mInputReload != io::PIReload, "setInputReload", playerInputScriptText(mInputReload));
    lines.addIf(mAutoFire, "autoFire", 1);
    lines.addIf(mZoomFov != -1.0f, "zoomFov", mZoomFov);
    lines.addIf(mSoldierZoomFov != -1.0f, "SoldierZoomFov", mSoldierZoomFov);
    lines.addIf(!isZero(mSoldierZoomPosition), "soldierZoomPosition", mSoldierZoomPosition);
    lines.addIf(!isZero(mSoldierCameraPosition), "soldierCameraPosition", mSoldierCameraPosition);
    lines.addIf(mUseScope, "useScope", 1);
    lines.addIf(mUnZoomBetweenFireTime != 0.0f, "UnZoomBetweenFireTime", mUnZoomBetweenFireTime);
    lines.addIf(mFireInCameraDof, "fireInCameraDof", 1);
    lines.addIf(!isZero(mRotationalSpeed), "rotationalSpeed", mRotationalSpeed);
    lines.addIf(mSelfDestroy, "selfDestroy", 1);
    lines.addIf(mFireDelay != 0.0f, "fireDelay", mFireDelay);
    lines.addIf(mHeatAddWhenFire != 0.0f, "heatAddWhenFire", mHeatAddWhenFire);
    lines.addIf(mCoolDownPerTick != 0.0f, "coolDownPerSec", getCoolDownPerSec());
    lines.addIf(mFireOnce, "fireOnce", 1);
    lines.addIf(mAltFireOnce, "altFireOnce", 1);
    lines.addIf(mDelayToUse != 0.0f, "delayToUse", mDelayToUse);
    lines.addIf(!mAddRootSpeed, "addRootSpeed", 0);
    lines.addIf(mMinDev != 0.0f, "setMinDev", mMinDev);
    lines.addIf(mFireDevMax != 0.0f || mFireDevAdd != 0.0f || mFireDevDecrease != 0.0f, "setFireDev", mFireDevMax,
        mFireDevAdd, mFireDevDecrease);
    if (mHasRecoilForce) {
        lines.add("setHasRecoilForce", 1);
        lines.addIf(!mGoBackOnRecoil, "setGoBackOnRecoil", 0);
        // Any part that differs, so that a distribution reads back whole.
        lines.addIf(!sameDistribution(mRecoilForceUp, kNoUpKick), "setRecoilForceUp", distributionText(mRecoilForceUp));
        lines.addIf(!sameDistribution(mRecoilForceLeftRight, kNoSideKick), "setRecoilForceLeftRight",
            distributionText(mRecoilForceLeftRight));
    }
    lines.addIf(mChangeWeaponWhenNoAmmo, "changeWeaponWhenNoAmmo", 1);
    lines.addIf(mDestroyVehicleWhenNoAmmo, "destroyVehicleWhenNoAmmo", 1);
    lines.addIf(mVelocityDependentOnHeat, "velocityDependentOnHeat", 1);
    // Always: 0 differs from the default -1 as much as any other value.
    lines.add("timeToNotAllowChange", mTimeToNotAllowChange);
    addRemainingLines(lines);
    return lines.writeTo(stream);
}

// The settings no line above carries, each when it differs from its default, so that a saved weapon reads
// back whole.
void FireArmsTemplate::addRemainingLines(ScriptLines& lines) const {
    lines.addIf(!mProjectile2Template.empty(), "projectile2Template", mProjectile2Template);
    lines.addIf(!mVisibleDummyProjectileTemplate.empty(), "visibleDummyProjectileTemplate",
        mVisibleDummyProjectileTemplate);
    lines.addIf(mStartUnloaded, "startUnloaded", 1);
    // The camera shake by its state's name, which the level's state machine numbers anew.
    const anim::AnimationStateMachine* machine = anim::AnimationStateMachine::getActiveAnimationStateMachine();
    if (const anim::AnimationState* state = machine && mFireCameraShakeState >= 0
            ? machine->getState(mFireCameraShakeState) : nullptr)
        lines.add("setFireCameraShakeAnimationState", state->getName());
    lines.addIf(mHudAmmoType != ATNone, "setHudAmmoType", wordOf(mHudAmmoType));
    lines.addIf(!mAmmoIcon.empty(), "ammoIcon", mAmmoIcon);
    lines.addIf(!mAmmoBar.empty(), "ammoBar", mAmmoBar);
    lines.addIf(!mAmmoBarFill.empty(), "ammoBarFill", mAmmoBarFill);
    lines.addIf(mAmmoBarSize != 0, "ammoBarSize", mAmmoBarSize);
    lines.addIf(mAmmoBarPosX != 5, "ammoBarPosX", mAmmoBarPosX);
    lines.addIf(mAmmoBarPosY != -11, "ammoBarPosY", mAmmoBarPosY);
    lines.addIf(mAmmoBarTextPosX != 6, "ammoBarTextPosX", mAmmoBarTextPosX);
    lines.addIf(mAmmoBarTextPosY != 4, "ammoBarTextPosY", mAmmoBarTextPosY);
    lines.addIf(!mHasMag, "hasMag", 0);
    lines.addIf(mCrossHairType != CHTNone, "setCrossHairType", wordOf(mCrossHairType));
    lines.addIf(mCrossHairIcon != "hk.tga", "crossHairIcon", mCrossHairIcon);
    lines.addIf(mScopeIcon != "sniper.tga", "scopeIcon", mScopeIcon);
    lines.addIf(mSightIcon != "scout_ring_128x128.tga", "sightIcon", mSightIcon);
    lines.addIf(mSniperSight, "sniperSight", 1);
    lines.addIf(mTimeDelayOnOverHeat != 0.0f, "timeDelayOnOverHeat", mTimeDelayOnOverHeat);
    lines.addIf(mAsynchronyFire, "asynchronyFire", 1);
    lines.addIf(mWeaponLink != -1, "weaponLink", mWeaponLink);
    lines.addIf(mSelectInhibitLink != -1, "selectInhibitLink", mSelectInhibitLink);
    lines.addIf(mBlastAmmoCount, "blastAmmoCount", 1);
    lines.addIf(mAllowReloadOnEmptyClipOnly, "allowReloadOnEmptyClipOnly", 1);
    lines.addIf(mDisableWhenFired, "disableWhenFired", 1);
    lines.addIf(mEjectClipTime != 0.0f, "ejectClipTime", mEjectClipTime);
}

}  // namespace quor::tal2::world
