// Being hurt and touching things: the hit and death animations chosen by pose and by the side the shot
// came from, deaths on the kill material, obstacles, ladders, the ground normal and contact bit, the
// platform stood on, and the end of a blast flight on landing.
#include "anim/machine/AnimationStateMachine.h"
#include "game/api/IArmor.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "geom/api/ICollision.h"
#include "platform/mac/CRuntime.h"
#include "sound/api/IPerformance.h"
#include "world/api/IItemObject.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IResponsePhysics.h"
#include "world/api/ISoundObject.h"
#include "world/api/WorldPref.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/GameObjectTypes.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/kit/ActiveKitPartTemplate.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/game/vehicle/Obstacle.h"
#include "world/object/ObjectSearch.h"
#include "world/object/ObjectTree.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {
namespace {

constexpr int kKillMaterial = 99;
// So large that ordinary hit points cannot outlast a touch of the kill material.
constexpr float kKillDamage = 1.0e10f;
constexpr int kWaterMaterial = 1;
// A bit mask tested with &, not a group number: groups 6 match (6 & 4 = 4), groups 3 do not.
constexpr unsigned int kLadderGroup = 4;

bool isMobile(IObject* object) {
    return object && object->getPhysicsNode() && object->getPhysicsNode()->getIsMobile();
}

float dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

Vec3 GWSoldier::forwardAxis() { return Vec3(getAbsoluteTransformation().at(2)); }

// Runs the base handling before reading the armour. Zero or negative amounts play no hit or death
// animation, and a soldier already dead is left alone, so death states start once.
void GWSoldier::handleDamage(float amount) {
    if (mBody.getIsDead())
        return;
    Bundle::handleDamage(amount);
    IArmor* armor = ownArmour(static_cast<IObject*>(this));
    if (!armor)
        return;
    if (amount <= 0.0f) {
        if (armor->getHitPoints() != armor->getMaxHitPoints() && amount != 0.0f)
            mVoice.playSound(SSTDamage);
        return;
    }
    // Taken once, so the hit and death branches judge the side by the same facing.
    const SoldierHealth::Hit hit = mHealth.latestHit(forwardAxis());
    if (mLocomotion.ladder().getLadder())
        stopClimbing();
    if (!armor->isDestroyed()) {
        mVoice.playSound(SSTHitDamage);
        mView.triggerCameraShake(CstHitShake, 1.0f, 0.0f);
        mHealth.playHitStates(hit.back);
        return;
    }
    mView.triggerCameraShake(CstDieShake, 1.0f, 0.0f);
    if (IItemObject* item = getItemObject(mInventory.itemInHand()))
        item->disable();
    // From here further damage returns at the top, and handlePlayerInput ignores the dead
    // soldier's input.
    mBody.setIsDead(true);
    unregisterPortals();
    mHealth.playDeathStates(hit, mLocomotion.parachute());
}

// The early returns for the kill material, obstacles and the exited vehicle skip the base handling
// and leave ground normal, contact bit and platform untouched.
bool GWSoldier::handleCollision(IObject* other, const Vec3& speed, const Vec3& normal, const Vec3& point,
    int ownMaterial, int material) {
    gw::IGameServer* server = gw::getGameServer();
    if (material == kKillMaterial) {
        if (server)
            server->giveDamage(this, kKillDamage, -1, -1, -1, Pos3(0, 0, 0), -1, false, true);
        return true;
    }
    // For a unit normal this means within about 49 degrees of straight up, so walls do not change
    // the voice's material.
    if (!mBody.mIsReplaying && normal.y > 0.65f)
        mVoice.setMaterial(static_cast<unsigned int>(material));
    if (other) {
        if (hasTemplateClass(other, CID_ObstacleTemplate)) {
            mLocomotion.setSlowedByObstacle(true);
            mHealth.touchObstacle(other, server);
            return false;
        }
        if (other == mSeat.getExitedVehicle())
            return true;
        // The first ladder touched is kept: while one is held, another replaces neither it nor its
        // material.
        if (!mLocomotion.mLadder.mLadder && material >= 192 && material <= 195 && other->mResponsePhysics &&
            (other->mResponsePhysics->getCollisionGroups() & kLadderGroup)) {
            mLocomotion.mLadder.mLadder = other;
            mLocomotion.mLadder.mLadderMaterial = material;
        }
    }
    const bool open = mBody.mStateBits & SsbParachuteOpen;
    const bool result = Bundle::handleCollision(other, open ? Vec3(0, 0, 0) : speed, normal, point, ownMaterial, material);
    if (hasTemplateClass(other, CID_ProjectileTemplate))
        return false;
    // The most upward normal wins while contacts are counted: with y 0.2 held, 0.9 replaces it and
    // a later 0.5 does not. A count of zero lets any normal replace the old one.
    if (!mResponsePhysics || mResponsePhysics->getContactCount() == 0 || normal.y > mLocomotion.mGroundNormal.y) {
        mLocomotion.mGroundNormal = normal;
        mLocomotion.mGroundIsTerrain = other == nullptr;
        if (mResponsePhysics)
            mResponsePhysics->setMeanNormal(normal);
    }
    // Tests the kept normal, not this contact's, so a wall touched after the floor still sets the
    // bit.
    if (mLocomotion.mGroundNormal.y > 0.1f && material != kWaterMaterial)
        mBody.mStateBits |= SsbGroundContact;
    // Must follow the normal's update, which it reads.
    findPlatform(other);
    landFromBlast(normal);
    return result;
}

// Decided afresh on each contact that gets here, so the latest one counts. While the timer runs
// the soldier is his own platform.
void GWSoldier::findPlatform(IObject* other) {
    if (mLocomotion.mLadder.mOwnPlatformTimer > 0.0f) {
        mLocomotion.mStandingOn = this;
        return;
    }
    mLocomotion.mStandingOn = nullptr;
    if (mLocomotion.mGroundNormal.y > 0.1f && other) {
        if (isMobile(other))
            mLocomotion.mStandingOn = other;
        else if (IObject* root = getRootParent(other); isMobile(root))
            mLocomotion.mStandingOn = root;
    }
    if (mLocomotion.mStandingOn) {
        const Vec3& v = mLocomotion.mStandingOn->getPhysicsNode()->getPositionalSpeed();
        // Compares squared speed: 0.3 gives 0.09 and is dropped, 0.4 gives 0.16 and stays.
        if (dot(v, v) < 0.1f)
            mLocomotion.mStandingOn = nullptr;
    }
    // Comes after the speed test, so a ladder's mobile root counts even at rest.
    if (!mLocomotion.mStandingOn && mLocomotion.mLadder.mLadder &&
        (mBody.getLowerBodyFlags() & GWSoldierTemplate::IsClimbing))
        if (IObject* root = getRootParent(mLocomotion.mLadder.mLadder); isMobile(root))
            mLocomotion.mStandingOn = root;
}

void GWSoldier::landFromBlast(const Vec3& normal) {
    const GWSoldierTemplate* t = soldierTemplate();
    const int lower = mBody.getAnimationState(0);
    // A negative state is refused first, so it cannot match a negative template entry.
    if (lower < 0 || (lower != t->explosionStates[0] && lower != t->explosionStates[1]))
        return;
    const bool forward = lower == t->explosionStates[0];
    auto play = [this](const std::string& name) {
        mAnimator.setAnimationState(0, "Lb_" + name, false);
        mAnimator.setAnimationState(1, "Ub_" + name, false);
    };
    // Alive, any contact ends the flight, whatever its normal.
    if (!mBody.mIsDead) {
        if (mSeat.getOccupingPlayer() && mSeat.getOccupingPlayer()->getIsAIPlayer())
            play(forward ? "ExplosionLandFrontSurvive" : "ExplosionLandBackSurvive");
        else {
            mAnimator.setAnimationState(0, "Lb_Stand", false);
            mAnimator.setAnimationState(1, "Ub_StandAim", false);
        }
        return;
    }
    if (normal.y > 0.3f) {
        play(forward ? "ExplosionLandFront" : "ExplosionLandBack");
        return;
    }
    // Slopes between the two limits, such as y 0.2, and ceilings leave the flight state running.
    if (std::fabs(normal.y) >= 0.1f)
        return;
    // Facing (0,0,1) into a wall with normal (0,0,-1) gives d = -1, so a forward flight bounces
    // front. A wall on the side away from the flight changes nothing.
    const float d = dot(normal, forwardAxis());
    if (d > 0.0f && !forward)
        play("ExplosionBounceBack");
    else if (d <= 0.0f && forward)
        play("ExplosionBounceFront");
}

// Only stores the world time; no animation state changes here.
void GWSoldier::triggerFallingAnimation() { mLocomotion.mBlastTime = WorldPref::mWorldTime; }

}  // namespace quor::tal2::world
