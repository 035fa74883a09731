// The shot: Fire, the barrels, the projectiles (from the server's pool or fresh), the spread seeded by
// the game's action number, the end of the shot, deviation, heat, the model's push-back and the firing
// sound's end.
#include "core/Debug.h"
#include "game/ai/api/IAICollisionHandler.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "game/api/ISetup.h"
#include "game/api/SimulationRate.h"
#include "io/api/Input.h"
#include "sound/api/IPerformance.h"
#include "world/api/IAuthority.h"
#include "world/api/ICameraObject.h"
#include "world/api/IPhysicsSystem.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/ISoldierWeapons.h"
#include "world/api/ISoundObject.h"
#include "world/api/WorldPref.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/firearms/FireArmsTemplate.h"
#include "world/game/projectile/Projectile.h"
#include "world/game/projectile/ProjectileTemplate.h"
#include "world/object/ObjectTree.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace quor::tal2::world {

namespace {

// Must stay a power of two, because indexes are wrapped with a mask of kSeedCount - 1.
constexpr int kSeedCount = 1024;

const std::array<uint32_t, kSeedCount>& seedTable() {
    static const std::array<uint32_t, kSeedCount> table = [] {
        std::array<uint32_t, kSeedCount> values{};
        uint32_t x = 1;
        for (uint32_t& value : values) {
            // Unsigned overflow wraps, as the generator requires. The first step gives 214013 +
            // 2531011 = 2745024, and its upper bits make the first entry 41.
            x = x * 214013u + 2531011u;
            value = (x >> 16) & 0x7fffu;
        }
        return values;
    }();
    return table;
}

// Without a game the index is 0, so a barrel's spread is then the same at every shot.
int currentInputIndexOfGame() { return gw::game ? gw::game->getCurrentInputIndex() : 0; }

// Decides where a projectile comes from: networked ones out of the server's pool, others created
// on the spot.
bool isNetworked(const IObjectTemplate* t) { return t && !t->getNetworkableInfo().empty(); }

}  // namespace

// The mask wraps any index into the table: 1025 reads entry 1 and -1 reads entry 1023.
uint32_t fireArmsSeed(int index) { return seedTable()[static_cast<std::size_t>(index & (kSeedCount - 1))]; }

// Takes a trigger pull through its gates in order: overheating, fire delay, weapon type,
// projectile template, ammunition. For a projectile weapon the round is not taken off here but in
// fireFinished, when the shot ends.
void FireArms::Fire(IPlayer* player) {
    const FireArmsSettings& s = armsSettings();
    if (isLocalHuman(player))
        mFiredByLocalPlayer = true;
    mFirePressed = mSoundFirePressed = false;
    // The pause is started only when none is running, so pulling the trigger again does not
    // prolong it. A charge weapon is let through, as full heat is its full charge.
    if (mHeat >= 1.0f && !isChargeWeapon()) {
        if (timeToOverHeatFinished() <= 0.0f)
            timeToOverHeatFinished() = s.timeDelayOnOverHeat;
        return;
    }
    // The timer starts at fireDelay, so with a positive delay the first call just notes the shot
    // and its player; the shot goes through in a later call, once the timer has run out.
    if (mFireDelayTimer > 0.0f) {
        mDelayedFirePending = true;
        mDelayedFirePlayer = player;
        return;
    }
    mFireDelayTimer = s.fireDelay;
    mDelayedFirePlayer = nullptr;
    std::vector<int>& list = mags();
    // Read once before anything is used up; the sound, the ammunition test and the salvo size all
    // work with this value. An empty list counts as no rounds.
    const int current = list.empty() ? 0 : list.front();
    if (mSoundObject && (current > 0 || current == -1)) {
        playCue(0);
        playCue(5);
        mSoundUpdateTimer = 0.0f;
        mSoundFirePressed = true;
        mFireSoundStopped = false;
    }
    if (s.type == 1) {
        // This type uses its rounds at once: 25 left at a rate of 10 become 15, and 5 become 0.
        // Values of 0 and -1 fail the test and stay as they are.
        if (!list.empty() && list.front() >= 1)
            list.front() = std::max(0, list.front() - static_cast<int>(s.roundOfFire));
        return;
    }
    if (s.type == 2) {
        if (player)
            placeScoutCamera(player);
        return;
    }
    if (s.fireCameraShakeState > 0 && isLocalHuman(player))
        if (ICameraObject* camera = player->getCamera())
            camera->applyShakeAnimation(s.fireCameraShakeState);
    if (!mProjectileTemplate)
        return;
    Mat4 transformation = getAbsoluteTransformation();
    // The shot leaves from the player's camera or, without a player, from the active camera of the
    // position above. If neither gives an object, the weapon's own transformation stays in use.
    if (s.fireInCameraDof) {
        ICameraObject* camera = player ? player->getCamera() : nullptr;
        if (!player)
            if (IPlayerControlObject* position = positionAbove(this))
                camera = position->getActiveCamera();
        if (IObject* cameraObject = getPlayerObject(camera))
            transformation = cameraObject->getAbsoluteTransformation();
    }
    // An empty magazine fires nothing and at most asks for a reload; -1 is endless and goes on to
    // the shot.
    if (current < 1 && current != -1) {
        if (s.autoReload)
            requestReloadFor(player);
    } else {
        mRecoilTimer = 3.14f / s.recoilSpeed;
        // A fake shot leaves out only the projectiles; countdown, callbacks, push, deviation and
        // heat run as for a real one.
        if (!mFakeFire)
            fireBarrels(player, transformation, current);
        timeToFireFinished() = mTimeBetweenShots;
        // When barrels fire in turn the children are not all told; fireBarrel then notifies just
        // the barrel that fired.
        if (!s.asynchronyFire)
            for (IObject* child = getChild(); child; child = child->getSibling())
                child->handleMessage(TemplateMessage{0}, player);
        // By index: a callback may take itself off the list.
        for (std::size_t i = 0; i < mFireCallbacks.size(); ++i)
            mFireCallbacks[i]->fire();
        pushCarrier();
        // The spread grows with each shot up to the limit: 1.8 plus 0.5 with a limit of 2 gives 2.
        mFireDeviation = std::min(s.fireDevMax, mFireDeviation + s.fireDevAdd);
        // Has to come after fireBarrels, since shotVelocity still needs the charge that is cleared
        // here.
        mHeat = isChargeWeapon() ? 0.0f : mHeat + s.heatAddWhenFire;
        recordRecoilKick();
    }
    mHideTimer = s.hideDuringFireTime;
    if (mHideTimer > 0.0f) {
        // mPoolLast is the pooled projectile that createProjectile handed out last.
        if (mPoolCount > 0)
            mProjectilePool[static_cast<std::size_t>(mPoolLast)]->updateFlags(OFIsVisible, 0);
        if (IObject* child = getChild())
            child->updateFlags(OFIsDisabled, 0);
    }
}

// Chooses which barrels take part; the index -1 passed to fireBarrel stands for a weapon without
// firing positions.
void FireArms::fireBarrels(IPlayer* player, const Mat4& transformation, int current) {
    const FireArmsSettings& s = armsSettings();
    // Networked projectiles are created by the server, so a game client goes through the shot
    // without making one.
    if (isNetworked(mProjectileTemplate) && isGameClientMachine())
        return;
    const int n = static_cast<int>(s.firingPositions.size());
    if (n == 0) {
        fireBarrel(player, transformation, -1);
    } else if (n == 1) {
        fireBarrel(player, transformation, 0);
    } else if (s.asynchronyFire) {
        // The index is left past the end after the last barrel, so it is wrapped before use: two
        // barrels fire as 0, 1, 0.
        if (mNextBarrel >= n)
            mNextBarrel = 0;
        fireBarrel(player, transformation, mNextBarrel);
        ++mNextBarrel;
    } else {
        // A salvo is cut to the rounds left: 2 rounds in 4 barrels fire 2. Endless ammunition and
        // blastAmmoCount fire every barrel.
        const int count = current != -1 && current < n && !s.blastAmmoCount ? current : n;
        for (int barrel = 0; barrel < count; ++barrel)
            fireBarrel(player, transformation, barrel);
    }
}

// Pushes the root of the object tree, since that is whose physics node is used, but at the
// weapon's own position. Axis 2 is the firing direction, so the negative force points backwards.
void FireArms::pushCarrier() {
    const float force = armsSettings().fireingForce;
    IObject* root = getRootParent(static_cast<IObject*>(this));
    IPhysicsNode* node = root ? root->getPhysicsNode() : nullptr;
    if (force <= 0.0f || !node)
        return;
    node->setIsAwake();
    const Mat4& absolute = getAbsoluteTransformation();
    node->addAccelerationAtAbsolutePosition(absolute.at(3), absolute.at(2) * -force);
}

void FireArms::recordRecoilKick() {
    if (!armsSettings().hasRecoilForce)
        return;
    ISoldierWeapons* soldier = getSoldierWeapons(getRootParent(static_cast<IObject*>(this)));
    if (!soldier)
        return;
    soldier->calcRecoil();
    // Keeps the input numbers of the last ten kicks as a ring; after slot 9 the oldest entry is
    // overwritten.
    mRecoilInputNumbers[mRecoilInputNext] = currentInputIndexOfGame();
    mRecoilInputNext = (mRecoilInputNext + 1) % 10;
}

Vec3 FireArms::shotVelocity(const Mat4& barrel, int barrelIndex) {
    const FireArmsSettings& s = armsSettings();
    Vec3 velocity = barrel.at(2) * s.velocity;
    // A half charge of 0.5 halves the muzzle speed; the sideways spread below still uses the full
    // speed setting.
    if (isChargeWeapon())
        velocity = velocity * mHeat;
    if (mTotalDeviation <= 0.01f)
        return velocity;
    // Adding the barrel index gives the barrels of a salvo different seeds. Reseeding for every
    // shot makes the spread depend on this index and the deviation alone, not on how many random
    // numbers were drawn before, so machines simulating the same action agree.
    const int k = (barrelIndex + currentInputIndexOfGame()) & (kSeedCount - 1);
    mRandom.setSeed(static_cast<uint32_t>(k) + fireArmsSeed(k));
    const float a = mTotalDeviation * (2.0f * mRandom.getUniform() - 1.0f);
    // The second axis takes its seed from half a table away, so the two axes do not repeat the
    // same draw: 1000 becomes 488.
    const int k2 = (k + kSeedCount / 2) % kSeedCount;
    mRandom.setSeed(static_cast<uint32_t>(k2) + fireArmsSeed(k2));
    const float b = mTotalDeviation * (2.0f * mRandom.getUniform() - 1.0f);
    // Tying the spread to the speed keeps its angle the same for slow and fast shots. At speed 200
    // a deviation of 1 adds at most 2 along each side axis.
    const float scale = s.velocity / 100.0f;
    velocity = velocity + barrel.at(1) * scale * a + barrel.at(0) * scale * b;
    return velocity;
}

void FireArms::fireBarrel(IPlayer* player, const Mat4& transformation, int barrel) {
    const FireArmsSettings& s = armsSettings();
    if (!mProjectileTemplate)
        return;
    Mat4 b = transformation;
    Vec3 offset = s.projectilePosition;
    if (barrel >= 0) {
        Mat4 rotation;
        rotation.setIdentity();
        // Both lists are read with at(), so firingRotations needs an entry for each firing
        // position; a missing one throws.
        const Vec3& angles = s.firingRotations.at(static_cast<std::size_t>(barrel));
        yaw(rotation, angles.x);
        pitch(rotation, angles.y);
        roll(rotation, angles.z);
        // The barrel's rotation is applied first and the weapon's transformation after it, so the
        // angles are relative to the weapon.
        b.mult(rotation, transformation);
        offset = offset + s.firingPositions.at(static_cast<std::size_t>(barrel));
    }
    Vec3 velocity = shotVelocity(b, barrel);
    const Vec3& spin = s.rotationalSpeed;
    // The spin setting is given along the barrel's axes and is turned into world axes here.
    const Vec3 w = spin == Vec3(0, 0, 0) ? Vec3(0, 0, 0) : b.at(0) * spin.x + b.at(1) * spin.y + b.at(2) * spin.z;
    // Computed from the old origin, so it must come before that row is overwritten with the muzzle
    // position.
    const Vec3 muzzle = b.at(3) + b.at(0) * offset.x + b.at(1) * offset.y + b.at(2) * offset.z;
    b.at(3) = muzzle;
    if (barrel >= 0 && static_cast<std::size_t>(barrel) < mBarrels.size())
        mBarrels[static_cast<std::size_t>(barrel)]->handleMessage(TemplateMessage{0}, player);
    // Index -1 uses dummy 0, the single one made for a weapon without firing positions.
    const std::size_t dummy = barrel < 0 ? 0 : static_cast<std::size_t>(barrel);
    if (dummy < mDummyProjectiles.size())
        mDummyProjectiles[dummy]->updateFlags(0, OFIsVisible);
    if (isVehicleTemplate(mProjectileTemplate)) {
        fireVehicle(player, b);
    } else if (IObject* projectile = takeProjectile()) {
        launch(projectile, player, b, muzzle, velocity, w);
    }
    // The chamber counts as empty until fireFinished sets it again.
    bulletInChamber() = false;
}

// An attached projectile is taken off the weapon's children before it is launched, as it must no
// longer move with the weapon. Clearing the pointer makes the next shot create a new one.
IObject* FireArms::takeProjectile() {
    if (!mAttachedProjectile)
        return createProjectile(mProjectileTemplate);
    IObject* projectile = mAttachedProjectile;
    mAttachedProjectile = nullptr;
    removeChild(static_cast<ICompositeObject*>(projectile));
    return projectile;
}

void FireArms::fireVehicle(IPlayer* player, const Mat4& b) {
    IObject* vehicle = player ? player->getVehicle() : nullptr;
    IObject* root = getRootParent(static_cast<IObject*>(this));
    // Only a shooter who sits in the same object tree as this weapon is moved to the spawned
    // vehicle.
    if (!vehicle || !gw::game || getRootParent(vehicle) != root)
        return;
    IObject* spawned = gw::game->spawnObject(mProjectileTemplate, b.at(3), b.at(2));
    if (!spawned)
        return;
    spawned->setAbsoluteTransformation(b);
    gw::IGWPlayer* gamePlayer = gw::getGWPlayer(player);
    gw::GWPlayer* shooter = gamePlayer ? gamePlayer->asGWPlayer() : nullptr;
    // The shooter leaves the old vehicle before entering the new one.
    gw::game->exitVehicle(shooter, true);
    gw::game->enterVehicle(shooter, dynamic_cast<IPlayerObject*>(spawned), false, true);
    if (gamePlayer)
        gamePlayer->setVehicleLeft(static_cast<int>(root->mId), WorldPref::mWorldTime);
}

// Places the projectile, notes who fired it and gives it its motion. The collision handler of the
// bots is told last, when position and speed are already set.
void FireArms::launch(IObject* projectile, IPlayer* player, const Mat4& b, const Vec3& muzzle, Vec3 velocity,
    const Vec3& spin) {
    const FireArmsTemplate* t = getFireArmsTemplate();
    projectile->setAbsoluteTransformation(b);
    // Without a player the projectile is launched all the same, but no owner, team or muzzle data
    // is written to it.
    if (player && hasTemplateClass(projectile, CID_ProjectileTemplate)) {
        auto* shot = static_cast<Projectile*>(projectile);
        shot->mOwnerPlayerId = player->getId();
        gw::IGWPlayer* gamePlayer = gw::getGWPlayer(player);
        shot->mOwnerTeam = gamePlayer ? gamePlayer->getTeam() : 0;
        shot->mFirePosition = muzzle;
        shot->mMuzzleVelocity = t->fireArmsSettings().velocity;
        IObject* vehicle = player->getVehicle();
        IObject* vehicleRoot = vehicle ? getRootParent(vehicle) : nullptr;
        // A soldier's shot is credited to the weapon's template, a vehicle's shot to the template
        // at the root of the vehicle. The bullet count below uses that id, so this has to be
        // settled first.
        if (hasTemplateClass(vehicle, CID_GWSoldierTemplate))
            shot->mFiredByTemplateId = t->getId();
        else if (vehicleRoot && vehicleRoot->getTemplate())
            shot->mFiredByTemplateId = vehicleRoot->getTemplate()->getId();
        if (gamePlayer)
            gamePlayer->addBulletsFired(shot->mFiredByTemplateId);
    }
    if (IPlayerControlObject* position = positionAbove(this))
        for (ICameraObject* camera : position->getCameras())
            camera->setTraceObjectId(projectile->mId);
    IPhysicsNode* node = projectile->getPhysicsNode();
    if (!node) {
        debugError() << "No physicsNodeComp!";
    } else {
        IObject* root = getRootParent(static_cast<IObject*>(this));
        IPhysicsNode* rootNode = root ? root->getPhysicsNode() : nullptr;
        // Adds the carrier's own speed, so a shot from a moving vehicle keeps up with it. The
        // gravity term belongs to this case alone: it takes a fifteenth of gravity off the
        // vertical speed, or nothing without a physics system.
        if (t->fireArmsSettings().addRootSpeed && rootNode) {
            velocity = velocity + rootNode->getPositionalSpeed();
            const float gravity = basicPhysicsSystem ? basicPhysicsSystem->getGravity() : 0.0f;
            velocity.y -= (2.0f / 30.0f) * gravity;
        }
        // Speed, acceleration and spin are all set, because a pooled projectile may still hold the
        // motion of its last flight.
        node->setPositionalSpeed(velocity);
        node->setPositionalAcceleration(Vec3(0, 0, 0));
        node->setRotationalSpeed(spin);
    }
    if (gw::ai::aiCollisionHandler)
        gw::ai::aiCollisionHandler->handleProjectileFire(projectile);
}

// Returns null for a vehicle template, an empty magazine list, a failed creation or a pooled
// projectile that cannot be had here; fireBarrel then launches nothing.
IObject* FireArms::createProjectile(IObjectTemplate* projectileTemplate) {
    if (!projectileTemplate || isVehicleTemplate(projectileTemplate))
        return nullptr;
    IObjectTemplate* chosen = projectileTemplate;
    if (mTracerTemplate) {
        // The countdown runs in projectiles, and its last stretch is one tracer per barrel. With 2
        // barrels and a count of 4, two plain projectiles are followed by two tracers, and the
        // second tracer draws a new count.
        const uint32_t n = static_cast<uint32_t>(armsSettings().firingPositions.size());
        if (mTracerCountdown > n) {
            --mTracerCountdown;
        } else if (mTracerCountdown > 1) {
            chosen = mTracerTemplate;
            --mTracerCountdown;
        } else {
            chosen = mTracerTemplate;
            redrawTracerCountdown();
        }
    }
    if (mags().empty())
        return nullptr;
    IObject* projectile = nullptr;
    const bool pooled = isNetworked(chosen);
    if (pooled) {
        if (!isServerMachine() || mPoolCount == 0)
            return nullptr;
        // The pool is used as a ring without asking whether an entry is still flying: with 4
        // entries the fifth shot takes the first one again.
        projectile = mProjectilePool[static_cast<std::size_t>(mPoolNext)].get();
        mPoolLast = mPoolNext;
        if (++mPoolNext >= mPoolCount)
            mPoolNext = 0;
    } else {
        projectile = chosen->createObject();
        if (!projectile)
            return nullptr;
        projectile->init();
    }
    if (chosen != mTracerTemplate && armsSettings().velocity > 150.0f)
        projectile->updateFlags(OFIsVisible, OFIsVisible | OFIsInGrid);
    // A pooled projectile is reset before it is activated, since it has been used by earlier
    // shots; a fresh one needs no reset.
    if (auto* shot = hasTemplateClass(projectile, CID_ProjectileTemplate) ? static_cast<Projectile*>(projectile)
                                                                          : nullptr) {
        if (pooled)
            shot->resetProjectile();
        shot->activate();
    }
    return projectile;
}

void FireArms::redrawTracerCountdown() {
    const RandomDistribution& d = armsSettings().tracerDistribution;
    float value = Rand.getContinuousRandom(d.mType, d.mParam1, d.mParam2);
    if (d.mRandomSign && !(Rand.getUniform() > 0.5f))
        value = -value;
    // The draw is in salvos and the countdown in projectiles, so it is multiplied by the barrels:
    // 3.7 with 2 barrels gives 7.4, stored as 7.
    const std::size_t n = armsSettings().firingPositions.size();
    if (n > 0)
        value *= static_cast<float>(n);
    // Negatives, NaN and values beyond the range give no tracer gap rather than an undefined conversion.
    mTracerCountdown = value >= 1.0f && value < 4294967040.0f ? static_cast<uint32_t>(value) : 0u;
}

// Ends the shot that Fire began: the chamber is filled, the rounds are taken off and the shot
// countdown is cleared.
void FireArms::fireFinished() {
    const FireArmsSettings& s = armsSettings();
    bulletInChamber() = true;
    std::vector<int>& list = mags();
    // The test leaves endless magazines alone, as -1 must not be counted down.
    if (!list.empty() && list.front() > 0) {
        const int n = static_cast<int>(s.firingPositions.size());
        // A salvo of 4 barrels uses 4 rounds; barrels firing in turn, or blastAmmoCount, use 1.
        // With 3 rounds left in a 4-barrel salvo the magazine stops at 0.
        const int used = n > 1 && !s.asynchronyFire && !s.blastAmmoCount ? n : 1;
        list.front() = std::max(0, list.front() - used);
        mLastTotalAmmo = std::max(0, mLastTotalAmmo - used);
        // Reached only after a shot that used rounds, so a weapon with an endless magazine does
        // not destroy its vehicle.
        if (s.destroyVehicleWhenNoAmmo && mLastTotalAmmo == 0)
            if (authority)
                if (IObject* vehicle = getPlayerControlObject(getRootParent(static_cast<IObject*>(this))))
                    authority->giveDamage(vehicle, 10000000000.0f, Pos3(0, 0, 0));
    }
    timeToFireFinished() = 0.0f;
    // Dummies are disabled for good measure of the setting, or shown again as the next round when
    // there is at most one firing position; with more positions they are left as they are.
    for (IObject* dummy : mDummyProjectiles)
        if (s.disableWhenFired)
            dummy->updateFlags(OFIsDisabled, 0);
        else if (s.firingPositions.size() < 2)
            dummy->updateFlags(OFIsVisible, 0);
    if (isChargeWeapon()) {
        mHeat = 0.0f;
        mFirePressed = false;
    }
}

// The fire spread shrinks first and is then added up: 0.5 less 0.1 plus a minimum of 1 gives 1.4.
// The bots' share is cleared afterwards, so it counts for one update unless it is set again. The
// argument has no influence.
void FireArms::updateDeviation(bool) {
    const FireArmsSettings& s = armsSettings();
    mFireDeviation = std::max(0.0f, mFireDeviation - s.fireDevDecrease);
    mTotalDeviation = mAIDeviation + (s.minDev + mFireDeviation);
    mAIDeviation = 0.0f;
}

void FireArms::setAIDeviation(float deviation) {
    mAIDeviation = deviation;
    updateDeviation(false);
    // Stored a second time because updateDeviation has just cleared it; this way the next regular
    // update includes it too. Each call also shrinks the fire spread by one step.
    mAIDeviation = deviation;
}

}  // namespace quor::tal2::world
