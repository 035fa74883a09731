/*
 * Sets a weapon up from its template's settings and answers what carriers, animation and sound
 * need to know about its readiness and placement. The constructor fills the magazines and looks up
 * the part templates by name; init then creates the visible parts as children and picks the
 * alternate-fire weapon. Readiness is worked out from countdowns and the magazine list, which a
 * linked weapon shares with its partner, so code should go through the accessors and not the raw
 * members. Reload requests leave as messages, to a soldier or to the weapon itself.
 */
#include "world/game/firearms/FireArms.h"

#include "core/Debug.h"
#include "core/MemoryPool.h"
#include "game/api/IGame.h"
#include "game/api/IGameClient.h"
#include "io/api/Input.h"
#include "sound/api/IPerformance.h"
#include "world/api/IAuthority.h"
#include "world/api/ICameraObject.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/ISoundObject.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/firearms/FireArmsTemplate.h"
#include "world/replication/ReplicationIds.h"
#include "world/template/NetworkableComp.h"

#include <utility>

namespace quor::tal2::world {

namespace {

// Multiplied by the weapon's size in initMemory, so the chunk grows along when members are added
// to the class.
constexpr int kBlocksPerChunk = 256;

// An empty name means the weapon has no such part and gives null, so callers test the pointer and
// not the name. A template that is found is pre-cached here, while the weapon is being built and
// not at its first shot.
IObjectTemplate* templateNamed(const std::string& name) {
    if (name.empty() || !objectTemplateManager)
        return nullptr;
    IObjectTemplate* found = objectTemplateManager->getTemplate(name);
    if (found)
        found->preCache();
    return found;
}

// Both ends are open. With an interval of 0.1, a countdown of 0.05 is inside, while 0 (no shot
// running) and 0.1 (the value Fire has just set) are outside.
bool inShotInterval(float countdown, float interval) { return countdown > 0.0f && countdown < interval; }

}  // namespace

bool FireArms::isServerMachine() { return isAuthority(); }

bool FireArms::isGameClientMachine() { return gw::game && gw::game->queryInterface(gw::IID_IGameClient); }

// A null player gives false, so Fire can use the player's camera after this test without checking
// the pointer again.
bool FireArms::isLocalHuman(IPlayer* player) {
    return player && !player->getIsRemote() && !player->getIsAIPlayer();
}

// A projectile template of this class makes the shot spawn a vehicle for the shooter, see
// fireVehicle.
bool FireArms::isVehicleTemplate(const IObjectTemplate* objectTemplate) {
    return objectTemplate && objectTemplate->getClassID() == CID_PlayerControlObjectTemplate;
}

IMemoryPool* FireArms::mMemoryPool = nullptr;

// Later calls keep the first pool, so blocks already handed out still belong to mMemoryPool when
// they are freed.
void FireArms::initMemory() {
    if (!mMemoryPool)
        mMemoryPool = createMemoryPool(sizeof(FireArms), kBlocksPerChunk * sizeof(FireArms), false, 0);
}

// Being noexcept, a null result makes the new expression yield null without running the
// constructor. The size is passed along because a derived weapon inherits this operator and may be
// larger than the pool's blocks.
void* FireArms::operator new(std::size_t size) noexcept { return allocPoolBlock(mMemoryPool, size); }

void FireArms::operator delete(void* p) noexcept { freePoolBlock(mMemoryPool, p); }

FireArms::FireArms(const FireArmsTemplate* t) : AnimatedBundle(t) {
    // The front entry is the loaded magazine. An unlinked weapon with 3 magazines of 30 starts as
    // 30, 30, 30, or as 0, 30, 30, 30 with startUnloaded; a magazine count of -1 gives a single
    // magazine.
    if (t->fireArmsSettings().weaponLink == -1) {
        if (t->fireArmsSettings().numOfMag == -1) {
            mMags.push_back(t->fireArmsSettings().magSize);
        } else {
            if (t->fireArmsSettings().startUnloaded)
                mMags.push_back(0);
            for (int i = 0; i < t->fireArmsSettings().numOfMag; ++i)
                mMags.push_back(t->fireArmsSettings().magSize);
        }
    } else {
        // A weapon set up to share another's magazines gets one entry of -1, the value the
        // readiness checks take as endless.
        mMags.push_back(-1);
    }
    // Has to follow the filling of mMags, which it sums. fireFinished counts this total down to
    // notice the last round.
    mLastTotalAmmo = getTotalAmmo();
    mProjectileTemplate = templateNamed(t->fireArmsSettings().projectileTemplate);
    mProjectile2Template = templateNamed(t->fireArmsSettings().projectile2Template);
    mTracerTemplate = templateNamed(t->fireArmsSettings().tracerTemplate);
    mBarrelTemplate = templateNamed(t->fireArmsSettings().visibleBarrelTemplate);
    mDummyProjectileTemplate = templateNamed(t->fireArmsSettings().visibleDummyProjectileTemplate);
    initProjectilePool();
    mFireDelayTimer = t->fireArmsSettings().fireDelay;
    if (mSoundObject)
        mSoundObject->stop();
    // Rounds per second turned into seconds per round: 10 gives 0.1. Fire starts the shot
    // countdown with this value.
    mTimeBetweenShots = 1.0f / t->fireArmsSettings().roundOfFire;
    // Gives mTotalDeviation its resting value before the first shot or crosshair query reads it.
    updateDeviation(false);
    redrawTracerCountdown();
}

FireArms::~FireArms() {
    // The list is moved out first, so a callback that calls removeFireCallback from fireArmsGone
    // edits the emptied member and not the list being walked.
    for (FireArmsCallback* callback : std::exchange(mFireCallbacks, {}))
        callback->fireArmsGone();
    releaseProjectilePool();
}

// Erases every matching entry, so a callback added twice is gone after one call.
void FireArms::removeFireCallback(FireArmsCallback* callback) { std::erase(mFireCallbacks, callback); }

// The cast holds because the constructor accepts only a FireArmsTemplate.
const FireArmsTemplate* FireArms::getFireArmsTemplate() const {
    return static_cast<const FireArmsTemplate*>(getTemplate());
}

const FireArmsSettings& FireArms::armsSettings() const { return getFireArmsTemplate()->fireArmsSettings(); }

void FireArms::init() {
    AnimatedBundle::init();
    if (mDummyProjectileTemplate)
        createAllDummyProjectiles();
    if (mBarrelTemplate)
        createAllBarrels();
    // Only a hand weapon gets an alternate-fire weapon: its first child of the firearm class,
    // further ones being ignored. The child stays in the object tree; this is just a plain pointer
    // to it.
    if (hasTemplateClass(this, CID_HandFireArmsTemplate))
        for (IObject* child = getChild(); child; child = child->getSibling())
            if (hasTemplateClass(child, CID_FireArmsTemplate)) {
                mAltFireWeapon = static_cast<FireArms*>(child);
                break;
            }
}

// Missing networkable info is a normal case and returns false quietly; only a failed creation is
// logged.
bool FireArms::initNetworkableComp() {
    if (!mTemplate || mTemplate->getNetworkableInfo().empty())
        return false;
    if (setNetworkableComp(this, CID_FireArmsNetworkable))
        return true;
    debugError() << "Failed to create FireArmsNetworkable";
    return false;
}

// The member is attached and placed before its init, so init already finds its parent and
// position. Null means the template made no object, and both callers then skip the entry.
IObject* FireArms::createMember(IObjectTemplate* memberTemplate, const Vec3& position) {
    IObject* member = memberTemplate->createObject();
    if (!member)
        return nullptr;
    addChild(static_cast<ICompositeObject*>(member));
    Mat4 placed;
    placed.setIdentity();
    placed.at(3) = position;
    member->setRelativeTransformation(placed);
    member->init();
    return member;
}

// A filled list means the work is done, so a second init adds nothing. Without firing positions
// one dummy is still made, which fireBarrel reaches as index 0. Dummies start visible and are
// hidden when their barrel fires.
void FireArms::createAllDummyProjectiles() {
    if (!mDummyProjectiles.empty())
        return;
    const std::vector<Vec3>& positions = armsSettings().firingPositions;
    const std::size_t count = positions.empty() ? 1 : positions.size();
    for (std::size_t i = 0; i < count; ++i)
        if (IObject* dummy = createMember(mDummyProjectileTemplate, positions.empty() ? Vec3() : positions[i])) {
            mDummyProjectiles.push_back(dummy);
            dummy->updateFlags(OFIsVisible, 0);
        }
}

// Makes one barrel for each firing position and, unlike the dummies, none when there are no
// positions.
void FireArms::createAllBarrels() {
    if (!mBarrels.empty())
        return;
    for (const Vec3& position : armsSettings().firingPositions)
        if (IObject* barrel = createMember(mBarrelTemplate, position))
            mBarrels.push_back(barrel);
}

int FireArms::getAmmoType() { return armsSettings().ammoType; }

// For such a weapon mHeat is the charge: shotVelocity multiplies the muzzle speed by it, a full
// value does not overheat, and the shot sets it back to 0.
bool FireArms::isChargeWeapon() const { return armsSettings().velocityDependentOnHeat; }

// Heat can build up only if a shot adds more than one tick takes away: 0.05 against 0.01 gives
// true.
bool FireArms::getHasHeat() const {
    const FireArmsSettings& s = armsSettings();
    return s.heatAddWhenFire > s.coolDownPerTick;
}

// Turns a time after the shot into a reading of the shot countdown: an interval of 0.5 and a
// setting of 0.2 give 0.3. A setting of -1 is handed on unchanged.
float FireArms::getTimeToNotAllowChange() {
    const float setting = armsSettings().timeToNotAllowChange;
    return setting == -1.0f ? -1.0f : mTimeBetweenShots - setting;
}

void FireArms::setInhibtAltFire(bool inhibit) {
    mInhibtAltFire = inhibit;
    mLastAltFireMessageTime = inhibit ? mClock : 0.0f;
}

// A linked weapon reads and writes its partner's values through these references, so a shot or
// reload by either one holds up both.
float& FireArms::timeToReloadFinished() { return timerOwner()->mTimeToReloadFinished; }
float& FireArms::timeToEjectClipFinished() { return timerOwner()->mTimeToEjectClipFinished; }
float& FireArms::timeToFireFinished() { return timerOwner()->mTimeToFireFinished; }
float& FireArms::timeToOverHeatFinished() { return timerOwner()->mTimeToOverHeatFinished; }
bool& FireArms::bulletInChamber() { return timerOwner()->mBulletInChamber; }

bool FireArms::isReadyToUseFire() {
    if (mDisabled || mFireHeld || timeToEjectClipFinished() > 0.0f || timeToReloadFinished() > 0.0f ||
        timeToOverHeatFinished() > 0.0f || inShotInterval(timeToFireFinished(), mTimeBetweenShots) ||
        mDelayedFirePending)
        return false;
    std::vector<int>& list = mags();
    // An empty list counts as ready, as does -1 for endless; a loaded magazine at 0 does not.
    return list.empty() || list.front() > 0 || list.front() == -1;
}

// A hand weapon also waits for its alternate-fire weapon; isReadyToUseFire answers for this weapon
// alone.
bool FireArms::isReadyToUse() {
    if ((mAltFireWeapon && !mAltFireWeapon->isReadyToUse()) || mInhibtAltFire)
        return false;
    return isReadyToUseFire();
}

bool FireArms::isAnimationReadyToUse() {
    const FireArmsSettings& s = armsSettings();
    if (s.inputFire != io::PIFire || mDisabled || mFireHeld || timeToEjectClipFinished() > 0.0f ||
        timeToReloadFinished() > 0.0f || timeToOverHeatFinished() > 0.0f)
        return false;
    if (s.fireOnce) {
        // A timer below the full setting shows that the delay of a pending shot has begun to run
        // down.
        if (mDelayedFirePending && mFireDelayTimer < s.fireDelay)
            return false;
        // Exact comparison works because Fire assigns this very value, so equality marks a shot
        // from which no time has been taken yet. It returns before the magazine is looked at.
        if (timeToFireFinished() == mTimeBetweenShots)
            return true;
        if (inShotInterval(timeToFireFinished(), mTimeBetweenShots))
            return false;
    }
    std::vector<int>& list = mags();
    return list.empty() || list.front() > 0 || list.front() == -1;
}

bool FireArms::isAltFireAnimationReadyToUse() {
    if (mAltFireWeapon)
        return mAltFireWeapon->isAltFireAnimationReadyToUse();
    const float countdown = timeToFireFinished();
    // The upper end is closed here, unlike in inShotInterval, so the moment of the shot counts as
    // well.
    return mDelayedFirePending || (countdown > 0.0f && countdown <= mTimeBetweenShots);
}

// True only while the countdown still holds its full setting; the first step taken off it ends the
// state.
bool FireArms::startedEjecting() { return timeToEjectClipFinished() == armsSettings().ejectClipTime; }
bool FireArms::startedReloading() { return timeToReloadFinished() == armsSettings().reloadTime; }

// Each link to the camera may be missing, for instance in an unoccupied position; the weapon's own
// transformation is then used.
Mat4 FireArms::getFireArmsTransformation() {
    if (armsSettings().fireInCameraDof)
        if (IPlayerControlObject* position = positionAbove(this))
            if (IPlayer* player = position->getOccupingPlayer())
                if (ICameraObject* camera = player->getCamera())
                    if (IObject* object = getPlayerObject(camera))
                        return object->getAbsoluteTransformation();
    return getAbsoluteTransformation();
}

Pos3 FireArms::getFireArmsPosition() { return getFireArmsTransformation().at(3); }

Vec3 FireArms::getActiveBarellOffset() {
    const FireArmsSettings& s = armsSettings();
    const std::vector<Vec3>& positions = s.firingPositions;
    if (positions.empty())
        return s.projectilePosition;
    // fireBarrels steps the index after a shot and leaves it past the end: with 2 positions it
    // stands at 2 after the second barrel, which is read as 0 here.
    if (mNextBarrel >= positions.size())
        mNextBarrel = 0;
    return positions[mNextBarrel];
}

IObject* FireArms::soldierParent() {
    IObject* parent = getParent();
    return hasTemplateClass(parent, CID_GWSoldierTemplate) ? parent : nullptr;
}

void FireArms::requestReload() {
    IObject* parent = soldierParent();
    (parent ? parent : this)->handleMessage(kFireArmsReload, nullptr);
}

// A player in a soldier sends the message to that soldier, a player in another vehicle sends it to
// the weapon, both with the player attached. Without a vehicle a soldier parent gets it without a
// player; otherwise the weapon does, with the player only if it has no parent.
void FireArms::requestReloadFor(IPlayer* player) {
    if (player && player->getVehicle()) {
        IObject* vehicle = player->getVehicle();
        (hasTemplateClass(vehicle, CID_GWSoldierTemplate) ? vehicle : this)->handleMessage(kFireArmsReload, player);
    } else if (soldierParent()) {
        soldierParent()->handleMessage(kFireArmsReload, nullptr);
    } else {
        handleMessage(kFireArmsReload, getParent() ? nullptr : player);
    }
}

void FireArms::joinUpdateSet(float idleTime) {
    if (!(getFlags() & OFHasUpdate))
        updateFlags(OFHasUpdate, 0);
    // Each call overwrites the timer, so a shorter time also replaces a longer one still running.
    mIdleTimer = idleTime;
}

// A missing sound object, performance or patch just means silence, so callers need no test of
// their own.
void FireArms::playCue(unsigned int cue) {
    gw::IPerformance* performance = mSoundObject ? mSoundObject->getPerformance(0) : nullptr;
    if (gw::ISoundPatch* patch = performance ? performance->getSoundPatch(cue) : nullptr)
        patch->play();
}

}  // namespace quor::tal2::world
