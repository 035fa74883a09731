#pragma once
// FireArms: the weapon object of a firearm template. It sits below what carries it (a soldier's hand
// weapon, a vehicle or a vehicle part), takes the carrier's template messages (6 fire, 7 alternate fire,
// 8 eject clip, 9 reload, 22 enable), keeps its magazines, timers, heat and deviation, fires projectiles
// with a spread seeded by the game's action number (the same shot on every machine), reloads, zooms
// and places scout cameras. A weapon linked to another of its vehicle shares that one's magazines,
// timers and chamber.
#include "core/Random.h"
#include "core/SmartPtr.h"
#include "world/api/IFireArms.h"
#include "world/game/bundle/AnimatedBundle.h"
#include "world/game/firearms/FireArmsTemplate.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quor::tal2 {
class IMemoryPool;
}

namespace quor::tal2::world {

class FireArmsTemplate;
class Projectile;

// Told about every shot of the weapons it is registered with.
class FireArmsCallback {
public:
    virtual void fire() = 0;
    // The weapon is being destroyed: it neither calls nor forgets the callback from here on.
    virtual void fireArmsGone() {}

protected:
    ~FireArmsCallback() = default;
};

// The table the spread is seeded from: the first 1024 outputs of the C library's classic generator from 1.
uint32_t fireArmsSeed(int index);

// The messages a weapon takes and sends.
inline constexpr TemplateMessage kFireArmsFire{6};
inline constexpr TemplateMessage kFireArmsAltFire{7};
inline constexpr TemplateMessage kFireArmsEjectClip{8};
inline constexpr TemplateMessage kFireArmsReload{9};
inline constexpr TemplateMessage kFireArmsEnable{22};

// The re-simulation pass of a replayed action: no timer moves, nothing fires.
inline constexpr unsigned int kResimulationPass = 4;

class FireArms : public AnimatedBundle, public IFireArms {
public:
    explicit FireArms(const FireArmsTemplate* objectTemplate);
    ~FireArms() override;

    // The weapon answers IFireArms and its own class: the soldier asks for them every tick.
    void* answeringPart(const void* interfaceTag) override {
        if (interfaceTag == partTag<IFireArms>())
            return static_cast<IFireArms*>(this);
        return interfaceTag == partTag<FireArms>() ? this : nullptr;
    }

    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* p) noexcept;
    // Creates the weapons' pool once.
    static void initMemory();
    static IMemoryPool* mMemoryPool;

    void init() override;
    void handleUpdate(float timeStep, unsigned int pass) override;
    void handleFrameUpdate(float timeStep) override;
    void handleMessage(TemplateMessage message, IPlayer* player) override;
    bool initNetworkableComp() override;

    // What holders, depots and the HUD ask.
    void updateDeviation(bool moving) override;
    bool isZoomed() override { return mZoomRestoreFov >= 0.0f; }
    void setFakeFire(bool fake) override { mFakeFire = fake; }
    bool getFakeFire() const { return mFakeFire; }
    int getAmmoType() override;
    int reloadAmmo(int rounds) override;
    void setZoom(bool on) override;
    bool getInhibtAltFire() override { return mInhibtAltFire; }
    void setInhibtAltFire(bool inhibit) override;
    float getDevMod() override { return 1.0f; }
    float getTimeToFireFinished() override { return timeToFireFinished(); }
    float getTimeToNotAllowChange() override;

    // Magazines: the list in use (the partner's for a linked weapon), its total (-1: endless) and the
    // current magazine.
    std::vector<int>& mags();
    // The weapon whose magazines this one fires from: the end of its links, else itself.
    FireArms* magazineOwner();
    int getTotalAmmo();
    int& getAmmoInActiveMag();
    std::vector<int>& getAmmo() { return mags(); }
    IObjectTemplate* getProjectileTemplate() const { return mProjectileTemplate; }
    // The shot's frame: the camera of the occupying player with fireInCameraDof, else the weapon's.
    Mat4 getFireArmsTransformation();
    Pos3 getFireArmsPosition();
    Vec3 getActiveBarellOffset();
    float getMenuCrossHairRadius() const { return mTotalDeviation; }
    float getMenuCrossHairSize() const { return mTotalDeviation; }
    bool getHasHeat() const;
    void setAIDeviation(float deviation);
    void addFireCallback(FireArmsCallback* callback) { mFireCallbacks.push_back(callback); }
    void removeFireCallback(FireArmsCallback* callback);

    // Readiness, for the carriers' input, animation and the bots.
    bool isReadyToUse();
    bool isReadyToUseFire();
    bool isAnimationReadyToUse();
    bool isAltFireAnimationReadyToUse();
    bool startedEjecting();
    bool startedReloading();

    // The countdowns and the chamber, the partner's for a linked weapon.
    float& timeToReloadFinished();
    float& timeToEjectClipFinished();
    float& timeToFireFinished();
    float& timeToOverHeatFinished();
    bool& bulletInChamber();

    // Firing.
    void Fire(IPlayer* player);
    void fireBarrel(IPlayer* player, const Mat4& transformation, int barrel);
    IObject* createProjectile(IObjectTemplate* projectileTemplate);
    void fireFinished();
    void initProjectilePool();
    void releaseProjectilePool();
    void detonateProjectiles();

    // Magazines.
    void Reload();
    void ReloadFinished();
    void EjectClip();
    // A hand-held weapon tells its owner instead of the position it sits in.
    virtual void checkIfToTriggerRefillSound();

    void placeScoutCamera(IPlayer* player);

    const FireArmsTemplate* getFireArmsTemplate() const;
    const FireArmsSettings& armsSettings() const;

    float mTimeToReloadFinished = 0.0f;
    float mTimeToEjectClipFinished = 0.0f;
    float mTimeToFireFinished = 0.0f;
    float mTimeToOverHeatFinished = 0.0f;
    std::vector<int> mMags;
    float mTotalDeviation = 0.0f;
    float mFireDeviation = 0.0f;
    float mAIDeviation = 0.0f;
    IObjectTemplate* mProjectileTemplate = nullptr;
    IObjectTemplate* mProjectile2Template = nullptr;
    IObjectTemplate* mTracerTemplate = nullptr;
    IObjectTemplate* mDummyProjectileTemplate = nullptr;
    IObjectTemplate* mBarrelTemplate = nullptr;
    IObject* mAttachedProjectile = nullptr;
    std::vector<IObject*> mBarrels;
    std::vector<IObject*> mDummyProjectiles;
    float mZoomDelay = -1.0f;
    float mZoomRestoreFov = -1.0f;
    float mTargetFov = -1.0f;
    int mScoutCameraId = -1;
    // Held until the weapon goes, which has the game destroy those still in the world.
    std::vector<SmartPtr<IObject>> mProjectilePool;
    int mPoolCount = 0;
    int mPoolNext = 0;
    int mPoolLast = 0;
    IPlayer* mDelayedFirePlayer = nullptr;
    float mFireDelayTimer = 0.0f;
    float mHideTimer = 0.0f;
    bool mDisabled = false;
    float mClock = 0.0f;
    float mLastFireMessageTime = 0.0f;
    float mLastAltFireMessageTime = 0.0f;
    bool mFireHeld = false;
    bool mInhibtAltFire = false;
    float mIdleTimer = 0.0f;
    uint32_t mTracerCountdown = 0;
    std::vector<FireArmsCallback*> mFireCallbacks;
    bool mFirePressed = false;
    bool mSoundFirePressed = false;
    bool mFireSoundStopped = true;
    float mTailSoundTimer = 0.0f;
    float mTailSoundInterval = 1.0f;
    float mSoundUpdateTimer = 0.0f;
    float mTimeBetweenShots = 0.1f;
    float mHeat = 0.0f;
    Random mRandom;
    bool mZoomed = false;
    float mRecoilTime = 0.0f;
    float mRecoilTimer = 0.0f;
    bool mCaptureRestPosition = true;
    Vec3 mRestPosition{0, 0, 0};
    int mRecoilInputNumbers[10] = {};
    int mRecoilInputNext = 0;
    int mPartialAmmo = 0;
    bool mDelayedFirePending = false;
    bool mFakeFire = false;
    uint8_t mNextBarrel = 0;
    bool mBulletInChamber = true;
    int mLastTotalAmmo = 0;
    bool mFiredByLocalPlayer = false;
    bool mEjectRequested = false;
    bool mMagazineReady = true;
    FireArms* mLinkedWeapon = nullptr;
    FireArms* mAltFireWeapon = nullptr;

private:
    int mNoMagazine = 0;
    FireArms* timerOwner() { return mLinkedWeapon ? mLinkedWeapon : this; }
    // The current magazine, 0 for an empty list.
    int currentMag();
    bool isChargeWeapon() const;
    // Message 9 without a player to a soldier parent, else to the weapon itself.
    void requestReload();
    // Message 9 as a trigger or the enable message sends it, with the player that pulled it.
    void requestReloadFor(IPlayer* player);
    void joinUpdateSet(float idleTime);
    void redrawTracerCountdown();
    void updateHideTimer(float timeStep);
    void updateAutoAndCharge(float timeStep, bool& stayAwake);
    void updatePushBack(float timeStep);
    void updateHeat();
    void updateSound(float timeStep);
    void playCue(unsigned int cue);
    // Whether the message may pass on to the members.
    bool mayPassMessageOn();
    void handleFireMessage(IPlayer* player);
    void handleAltFireMessage(IPlayer* player);
    void handleEnableMessage(IPlayer* player);
    void createAllDummyProjectiles();
    void createAllBarrels();
    IObject* createMember(IObjectTemplate* memberTemplate, const Vec3& position);
    // The soldier this weapon is held by (its parent of the soldier class), or null.
    IObject* soldierParent();
    void recordRecoilKick();
    void fireBarrels(IPlayer* player, const Mat4& transformation, int current);
    // The carrier's push against the shot.
    void pushCarrier();
    // The barrel's direction times the muzzle speed, spread by the seeds of the action being simulated.
    Vec3 shotVelocity(const Mat4& barrel, int barrelIndex);
    // The attached projectile, released, or a new one.
    IObject* takeProjectile();
    void fireVehicle(IPlayer* player, const Mat4& barrel);
    void launch(IObject* projectile, IPlayer* player, const Mat4& barrel, const Vec3& muzzle, Vec3 velocity,
        const Vec3& spin);
    int projectilePoolSize();

    static bool isServerMachine();
    static bool isGameClientMachine();
    // A human playing on this machine.
    static bool isLocalHuman(IPlayer* player);
    static bool isVehicleTemplate(const IObjectTemplate* objectTemplate);
};

// The object as a firearm, or null.
inline FireArms* asFireArms(IObject* object) {
    return object ? static_cast<FireArms*>(object->answeringPart(partTag<FireArms>())) : nullptr;
}

}  // namespace quor::tal2::world
