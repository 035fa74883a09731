#pragma once
// FireArmsTemplate: the settings of every weapon (hand-held guns, vehicle guns, rocket pods, bomb racks,
// grenades, mines, explosive packs, the scout camera launcher): what it fires and from where, its magazines,
// rate of fire, heat, deviation, recoil, zoom and HUD. Run-time values live in the weapon object. It is an
// animated bundle template. Include FireArms.h, which makes its objects.
#include "core/Random.h"
#include "io/api/Input.h"
#include "world/api/IFireArmsTemplate.h"
#include "world/game/GameObjectTypes.h"
#include "world/game/bundle/AnimatedBundleTemplate.h"

#include <string>
#include <vector>

namespace quor::tal2::world {

class FireArms;

class FireArmsTemplate
    : public RefCountedExtends<
          TemplateKind<FireArmsTemplate, FireArms, CID_FireArmsTemplate, AnimatedBundleTemplate>, IFireArmsTemplate> {
public:
    FireArmsTemplate();

    // The animated bundle's lines, then the weapon's, written in one piece.
    bool makeScript(io::IStream* stream) override;

    // What the object administration, the soldier and its view read.
    const std::string& getProjectileTemplate() override { return mProjectileTemplate; }
    bool getUseScope() override { return mUseScope; }
    float getZoomFov() override { return mZoomFov; }
    bool getHasRecoilForce() override { return mHasRecoilForce; }
    const RandomDistribution& getRecoilForceUp() override { return mRecoilForceUp; }
    const RandomDistribution& getRecoilForceLeftRight() override { return mRecoilForceLeftRight; }
    bool getGoBackOnRecoil() override { return mGoBackOnRecoil; }

    void setFireDelay(float seconds) { mFireDelay = seconds; }
    float getFireDelay() const { return mFireDelay; }
    void setHideDuringFireTime(float seconds) { mHideDuringFireTime = seconds; }
    float getHideDuringFireTime() const { return mHideDuringFireTime; }
    void setRecoilSpeed(float speed) { mRecoilSpeed = speed; }
    float getRecoilSpeed() const { return mRecoilSpeed; }
    void setRecoilSize(float size) { mRecoilSize = size; }
    float getRecoilSize() const { return mRecoilSize; }
    void setChangeWeaponWhenNoAmmo(bool on) { mChangeWeaponWhenNoAmmo = on; }
    bool getChangeWeaponWhenNoAmmo() const { return mChangeWeaponWhenNoAmmo; }
    void setDestroyVehicleWhenNoAmmo(bool on) { mDestroyVehicleWhenNoAmmo = on; }
    bool getDestroyVehicleWhenNoAmmo() const { return mDestroyVehicleWhenNoAmmo; }
    void setProjectileTemplate(const std::string& name) { mProjectileTemplate = name; }
    const std::string& getProjectileTemplateName() const { return mProjectileTemplate; }
    void setProjectile2Template(const std::string& name) { mProjectile2Template = name; }
    const std::string& getProjectile2Template() const { return mProjectile2Template; }
    void setTracerTemplate(const std::string& name, const RandomDistribution& interval);
    const std::string& getTracerTemplate() const { return mTracerTemplate; }
    const RandomDistribution& getTracerDistribution() const { return mTracerDistribution; }
    void setVisibleDummyProjectileTemplate(const std::string& name) { mVisibleDummyProjectileTemplate = name; }
    const std::string& getVisibleDummyProjectileTemplate() const { return mVisibleDummyProjectileTemplate; }
    void setVisibleBarrelTemplate(const std::string& name) { mVisibleBarrelTemplate = name; }
    const std::string& getVisibleBarrelTemplate() const { return mVisibleBarrelTemplate; }
    void setProjectilePosition(const Vec3& position) { mProjectilePosition = position; }
    const Vec3& getProjectilePosition() const { return mProjectilePosition; }
    // One more barrel: its position and its yaw, pitch and roll.
    void addFireArmsPosition(const Vec3& position, const Vec3& rotation);
    const std::vector<Vec3>& getFiringPositions() const { return mFiringPositions; }
    const std::vector<Vec3>& getFiringRotations() const { return mFiringRotations; }
    void setMagSize(int rounds) { mMagSize = rounds; }
    int getMagSize() const { return mMagSize; }
    void setStartUnloaded(bool on) { mStartUnloaded = on; }
    bool getStartUnloaded() const { return mStartUnloaded; }
    // The magazine kind: 0 rounds, 1 regenerating charge, 2 scout camera.
    void setType(int type) { mType = type; }
    int getType() const { return mType; }
    void setMagType(int type) { mType = type; }
    int getMagType() const { return mType; }
    // -1: endless magazines.
    void setNumOfMag(int count) { mNumOfMag = count; }
    int getNumOfMag() const { return mNumOfMag; }
    void setAmmoType(int type) { mAmmoType = type; }
    int getAmmoType() const { return mAmmoType; }
    void setReloadTime(float seconds) { mReloadTime = seconds; }
    float getReloadTime() const { return mReloadTime; }
    void setRoundOfFire(float perSecond) { mRoundOfFire = perSecond; }
    float getRoundOfFire() const { return mRoundOfFire; }
    void setDelayToUse(float seconds) { mDelayToUse = seconds; }
    float getDelayToUse() const { return mDelayToUse; }
    // The index of the active state machine's state of that name (-1 when it has none); without an active
    // machine the setting stays.
    void setFireCameraShakeAnimationState(const std::string& name);
    void setFireCameraShakeState(int state) { mFireCameraShakeState = state; }
    int getFireCameraShakeState() const { return mFireCameraShakeState; }
    void setFireOnce(bool on) { mFireOnce = on; }
    bool getFireOnce() const { return mFireOnce; }
    void setAltFireOnce(bool on) { mAltFireOnce = on; }
    bool getAltFireOnce() const { return mAltFireOnce; }
    void setAutoReload(bool on) { mAutoReload = on; }
    bool getAutoReload() const { return mAutoReload; }
    void setSelfDestroy(bool on) { mSelfDestroy = on; }
    bool getSelfDestroy() const { return mSelfDestroy; }
    void setFireInCameraDof(bool on) { mFireInCameraDof = on; }
    bool getFireInCameraDof() const { return mFireInCameraDof; }
    void setAutoFire(bool on) { mAutoFire = on; }
    bool getAutoFire() const { return mAutoFire; }
    // The stored seconds; non-zero leaves the zoom on release.
    void setUnZoomBetweenFireTime(float seconds) { mUnZoomBetweenFireTime = seconds; }
    float getUnZoomBetweenFireTime() const { return mUnZoomBetweenFireTime; }
    void setUseScope(bool on) { mUseScope = on; }
    bool getUseScope() const { return mUseScope; }
    void setZoomFov(float fov) { mZoomFov = fov; }
    float getZoomFov() const { return mZoomFov; }
    void setSoldierZoomFov(float factor) { mSoldierZoomFov = factor; }
    float getSoldierZoomFov() const { return mSoldierZoomFov; }
    void setSoldierZoomPosition(const Vec3& offset) { mSoldierZoomPosition = offset; }
    const Vec3& getSoldierZoomPosition() const { return mSoldierZoomPosition; }
    void setSoldierCameraPosition(const Vec3& offset) { mSoldierCameraPosition = offset; }
    const Vec3& getSoldierCameraPosition() const { return mSoldierCameraPosition; }
    void setAddRootSpeed(bool on) { mAddRootSpeed = on; }
    bool getAddRootSpeed() const { return mAddRootSpeed; }
    void setGUIIndex(int index) { mGUIIndex = index; }
    int getGUIIndex() const { return mGUIIndex; }
    void setHudAmmoType(AmmoType type) { mHudAmmoType = type; }
    AmmoType getHudAmmoType() const { return mHudAmmoType; }
    void setAmmoIcon(const std::string& name) { mAmmoIcon = name; }
    const std::string& getAmmoIcon() const { return mAmmoIcon; }
    void setAmmoBar(const std::string& name) { mAmmoBar = name; }
    const std::string& getAmmoBar() const { return mAmmoBar; }
    void setAmmoBarFill(const std::string& name) { mAmmoBarFill = name; }
    const std::string& getAmmoBarFill() const { return mAmmoBarFill; }
    void setAmmoBarSize(int size) { mAmmoBarSize = size; }
    int getAmmoBarSize() const { return mAmmoBarSize; }
    void setAmmoBarPosX(int x) { mAmmoBarPosX = x; }
    int getAmmoBarPosX() const { return mAmmoBarPosX; }
    void setAmmoBarPosY(int y) { mAmmoBarPosY = y; }
    int getAmmoBarPosY() const { return mAmmoBarPosY; }
    void setAmmoBarTextPosX(int x) { mAmmoBarTextPosX = x; }
    int getAmmoBarTextPosX() const { return mAmmoBarTextPosX; }
    void setAmmoBarTextPosY(int y) { mAmmoBarTextPosY = y; }
    int getAmmoBarTextPosY() const { return mAmmoBarTextPosY; }
    void setHasMag(bool on) { mHasMag = on; }
    bool getHasMag() const { return mHasMag; }
    void setCrossHairType(CrossHairType type) { mCrossHairType = type; }
    CrossHairType getCrossHairType() const { return mCrossHairType; }
    void setCrossHairIcon(const std::string& name) { mCrossHairIcon = name; }
    const std::string& getCrossHairIcon() const { return mCrossHairIcon; }
    void setScopeIcon(const std::string& name) { mScopeIcon = name; }
    const std::string& getScopeIcon() const { return mScopeIcon; }
    void setSightIcon(const std::string& name) { mSightIcon = name; }
    const std::string& getSightIcon() const { return mSightIcon; }
    void setSniperSight(bool on) { mSniperSight = on; }
    bool getSniperSight() const { return mSniperSight; }
    void setInputFire(io::PlayerInputMap input) { mInputFire = input; }
    io::PlayerInputMap getInputFire() const { return mInputFire; }
    void setInputReload(io::PlayerInputMap input) { mInputReload = input; }
    io::PlayerInputMap getInputReload() const { return mInputReload; }
    void setRotationalSpeed(const Vec3& spin) { mRotationalSpeed = spin; }
    const Vec3& getRotationalSpeed() const { return mRotationalSpeed; }
    void setVelocity(float speed) { mVelocity = speed; }
    float getVelocity() const { return mVelocity; }
    void setFireingForce(float force) { mFireingForce = force; }
    float getFireingForce() const { return mFireingForce; }
    void setFireDev(float max, float add, float decrease) {
        mFireDevMax = max;
        mFireDevAdd = add;
        mFireDevDecrease = decrease;
    }
    float getFireDevMax() const { return mFireDevMax; }
    float getFireDevAdd() const { return mFireDevAdd; }
    float getFireDevDecrease() const { return mFireDevDecrease; }
    void setMinDev(float deviation) { mMinDev = deviation; }
    float getMinDev() const { return mMinDev; }
    void setHeatAddWhenFire(float heat) { mHeatAddWhenFire = heat; }
    float getHeatAddWhenFire() const { return mHeatAddWhenFire; }
    // Scripts give the cooling per second; the weapon cools per tick.
    void setCoolDownPerSec(float perSecond);
    float getCoolDownPerSec() const;
    float getCoolDownPerTick() const { return mCoolDownPerTick; }
    void setRecoilForceUp(const RandomDistribution& kick) { mRecoilForceUp = kick; }
    void setRecoilForceLeftRight(const RandomDistribution& kick) { mRecoilForceLeftRight = kick; }
    void setHasRecoilForce(bool on) { mHasRecoilForce = on; }
    bool getHasRecoilForce() const { return mHasRecoilForce; }
    void setGoBackOnRecoil(bool on) { mGoBackOnRecoil = on; }
    bool getGoBackOnRecoil() const { return mGoBackOnRecoil; }
    void setVelocityDependentOnHeat(bool on) { mVelocityDependentOnHeat = on; }
    bool getVelocityDependentOnHeat() const { return mVelocityDependentOnHeat; }
    void setTimeDelayOnOverHeat(float seconds) { mTimeDelayOnOverHeat = seconds; }
    float getTimeDelayOnOverHeat() const { return mTimeDelayOnOverHeat; }
    void setAsynchronyFire(bool on) { mAsynchronyFire = on; }
    bool getAsynchronyFire() const { return mAsynchronyFire; }
    // -1: the whole shot interval.
    void setTimeToNotAllowChange(float seconds) { mTimeToNotAllowChange = seconds; }
    float getTimeToNotAllowChange() const { return mTimeToNotAllowChange; }
    void setWeaponLink(int index) { mWeaponLink = index; }
    int getWeaponLink() const { return mWeaponLink; }
    void setSelectInhibitLink(int slot) { mSelectInhibitLink = slot; }
    int getSelectInhibitLink() const { return mSelectInhibitLink; }
    void setBlastAmmoCount(bool on) { mBlastAmmoCount = on; }
    bool getBlastAmmoCount() const { return mBlastAmmoCount; }
    void setAllowReloadOnEmptyClipOnly(bool on) { mAllowReloadOnEmptyClipOnly = on; }
    bool getAllowReloadOnEmptyClipOnly() const { return mAllowReloadOnEmptyClipOnly; }
    void setDisableWhenFired(bool on) { mDisableWhenFired = on; }
    bool getDisableWhenFired() const { return mDisableWhenFired; }
    // 0 disables the eject-clip action.
    void setEjectClipTime(float seconds) { mEjectClipTime = seconds; }
    float getEjectClipTime() const { return mEjectClipTime; }

protected:
    ~FireArmsTemplate() override;

private:
    void addRemainingLines(ScriptLines& lines) const;

    float mFireDelay = 0.0f;
    float mHideDuringFireTime = 0.0f;
    float mRecoilSpeed = 0.0f;
    float mRecoilSize = 1.0f;
    bool mChangeWeaponWhenNoAmmo = false;
    bool mDestroyVehicleWhenNoAmmo = false;
    std::string mProjectileTemplate;
    std::string mProjectile2Template;
    std::string mTracerTemplate;
    std::string mVisibleDummyProjectileTemplate;
    std::string mVisibleBarrelTemplate;
    Vec3 mProjectilePosition{0.0f, 0.0f, 0.0f};
    std::vector<Vec3> mFiringPositions;
    std::vector<Vec3> mFiringRotations;
    int mMagSize = 30;
    bool mStartUnloaded = false;
    int mType = 0;
    int mNumOfMag = 3;
    int mAmmoType = 0;
    float mReloadTime = 1.0f;
    float mRoundOfFire = 10.0f;
    float mDelayToUse = 0.0f;
    RandomDistribution mTracerDistribution{CRD_NONE, 1.0f, 0.0f, false, {}};
    int mFireCameraShakeState = -1;
    bool mFireOnce = false;
    bool mAltFireOnce = false;
    bool mAutoReload = false;
    bool mSelfDestroy = false;
    bool mFireInCameraDof = false;
    bool mAutoFire = false;
    float mUnZoomBetweenFireTime = 0.0f;
    bool mUseScope = false;
    float mZoomFov = -1.0f;
    float mSoldierZoomFov = -1.0f;
    Vec3 mSoldierZoomPosition{0.0f, 0.0f, 0.0f};
    Vec3 mSoldierCameraPosition{0.0f, 0.0f, 0.0f};
    bool mAddRootSpeed = true;
    int mGUIIndex = 0;
    AmmoType mHudAmmoType = ATNone;
    std::string mAmmoIcon;
    std::string mAmmoBar;
    std::string mAmmoBarFill;
    int mAmmoBarSize = 0;
    int mAmmoBarPosX = 5;
    int mAmmoBarPosY = -11;
    int mAmmoBarTextPosX = 6;
    int mAmmoBarTextPosY = 4;
    bool mHasMag = true;
    CrossHairType mCrossHairType = CHTNone;
    std::string mCrossHairIcon = "hk.tga";
    std::string mScopeIcon = "sniper.tga";
    std::string mSightIcon = "scout_ring_128x128.tga";
    bool mSniperSight = false;
    io::PlayerInputMap mInputFire = io::PIFire;
    io::PlayerInputMap mInputReload = io::PIReload;
    Vec3 mRotationalSpeed{0.0f, 0.0f, 0.0f};
    float mVelocity = 200.0f;
    float mFireingForce = 0.0f;
    float mFireDevAdd = 0.0f;
    float mFireDevDecrease = 0.0f;
    float mFireDevMax = 0.0f;
    float mMinDev = 0.0f;
    float mHeatAddWhenFire = 0.0f;
    float mCoolDownPerTick = 0.0f;
    RandomDistribution mRecoilForceUp{CRD_NONE, 1.0f, 0.0f, false, {}};
    RandomDistribution mRecoilForceLeftRight{CRD_NONE, 0.0f, 0.0f, false, {}};
    bool mHasRecoilForce = false;
    bool mGoBackOnRecoil = true;
    bool mVelocityDependentOnHeat = false;
    float mTimeDelayOnOverHeat = 0.0f;
    bool mAsynchronyFire = false;
    float mTimeToNotAllowChange = -1.0f;
    int mWeaponLink = -1;
    int mSelectInhibitLink = -1;
    bool mBlastAmmoCount = false;
    bool mAllowReloadOnEmptyClipOnly = false;
    bool mDisableWhenFired = false;
    float mEjectClipTime = 0.0f;
};

}  // namespace quor::tal2::world
