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
constexpr float kKillDamage = 1.0e10f;
constexpr int kWaterMaterial = 1;
constexpr unsigned int kLadderGroup = 4;
constexpr float kOwnTeamHitInterval = 3.0f;
constexpr unsigned int kOwnTeamHitPerformance = 19;

// Indices into the template's hit and die state lists.
enum HitState { UbHitLie = 0, UbHitChestCrouch = 3, UbHitBackCrouch = 4, UbHitChestStand = 7, UbHitBackStand = 8 };
enum DieState {
    LbDieLie = 0,
    UbDieLie = 1,
    LbDieChestCrouch = 2,
    LbDieBackCrouch = 3,
    UbDieChestCrouch = 4,
    UbDieBackCrouch = 5,
    LbDieChestStand = 6,
    LbDieBackStand = 7,
    UbDieChestStand = 8,
    UbDieBackStand = 9,
    LbParachuteDie = 10,
    UbParachuteDie = 11,
    LbDieSwim = 12,
    UbDieSwim = 13,
    LbDieSlow = 14,
    UbDieSlow = 15,
    LbDieHead = 16,
    UbDieHead = 17,
};

bool isMobile(IObject* object) {
    return object && object->getPhysicsNode() && object->getPhysicsNode()->getIsMobile();
}

float dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

Vec3 GWSoldier::forwardAxis() { return Vec3(getAbsoluteTransformation().at(2)); }

void GWSoldier::handleDamage(float amount) {
    if (mBody.mIsDead)
        return;
    Bundle::handleDamage(amount);
    IArmor* armor = ownArmour(static_cast<IObject*>(this));
    if (!armor)
        return;
    if (amount <= 0.0f) {
        if (armor->getHitPoints() == armor->getMaxHitPoints() || amount == 0.0f)
            return;
        mVoice.playSound(SSTDamage);
        return;
    }
    bool back = false;
    int bone = -1;
    if (mBody.mCollisionMesh) {
        int reported = -1;
        const Vec3 direction = mBody.mCollisionMesh->getLatestCollision(reported);
        const float length = std::sqrt(dot(direction, direction));
        if (reported >= 0) {
            bone = reported;
            back = length > 0.0f && dot(direction, forwardAxis()) / length > 0.0f;
        }
    }
    if (mLocomotion.mLadder.mLadder)
        stopClimbing();
    if (armor->isDestroyed())
        die(bone, back);
    else
        takeHit(back);
}

void GWSoldier::takeHit(bool back) {
    mVoice.playSound(SSTHitDamage);
    mView.triggerCameraShake(CstHitShake, 1.0f, 0.0f);
    const GWSoldierTemplate* t = soldierTemplate();
    const int lower = getAnimationState(0);
    if (lower >= 0 && (lower == t->explosionStates[0] || lower == t->explosionStates[1]))
        return;
    static constexpr int kByPose[3][2] = {
        {UbHitChestStand, UbHitBackStand}, {UbHitChestCrouch, UbHitBackCrouch}, {UbHitLie, UbHitLie}};
    setDamageStates(-1, t->hitStates[kByPose[std::clamp(getPose(), 0, 2)][back ? 1 : 0]]);
}

void GWSoldier::die(int bone, bool back) {
    mView.triggerCameraShake(CstDieShake, 1.0f, 0.0f);
    if (IItemObject* item = getItemObject(mInventory.itemInHand()))
        item->disable();
    mBody.mIsDead = true;
    unregisterPortals();
    if (getParent()) {
        setAnimationState(1, "Ub_DieInVehicle", false);
        return;
    }
    const GWSoldierTemplate* t = soldierTemplate();
    const auto& die = t->dieStates;
    if (mBody.mStateBits & SsbParachuteOpen) {
        setDamageStates(die[LbParachuteDie], die[UbParachuteDie]);
        return;
    }
    auto setAtOnce = [this, &die](int lower, int upper) {
        setAnimationState(0, die[lower]);
        setAnimationState(1, die[upper]);
    };
    if (getLowerBodyFlags() & GWSoldierTemplate::IsSwimming)
        return setAtOnce(LbDieSwim, UbDieSwim);
    if (getAnimationState(0) >= 0 && getAnimationState(0) == t->parachuteStates[0]) {
        setIsParachuting(false);
        setAnimationState(0, "Lb_DieHitGround", false);
        setAnimationState(1, "Ub_DieHitGround", false);
        return;
    }
    switch (getPose()) {
    case 1:
        return back ? setDamageStates(die[LbDieBackCrouch], die[UbDieBackCrouch])
                    : setDamageStates(die[LbDieChestCrouch], die[UbDieChestCrouch]);
    case 2:
        return setDamageStates(die[LbDieLie], die[UbDieLie]);
    default:
        break;
    }
    if (bone >= 0 && bone == t->headBone)
        return setAtOnce(LbDieHead, UbDieHead);
    if ((crtRand() & 3) == 0)
        return setAtOnce(LbDieSlow, UbDieSlow);
    back ? setDamageStates(die[LbDieBackStand], die[UbDieBackStand])
         : setDamageStates(die[LbDieChestStand], die[UbDieChestStand]);
}

void GWSoldier::setDamageStates(int lower, int upper) {
    if (lower >= 0)
        setAnimationState(0, lower);
    if (upper < 0)
        return;
    IObject* item = mInventory.itemInHand();
    auto* fireArms = dynamic_cast<FireArms*>(item);
    // A first-person weapon still being raised keeps the arms until it is ready.
    if (mView.mIsThirdPerson || !item || !fireArms || fireArms->isAnimationReadyToUse())
        setAnimationState(1, upper);
}

bool GWSoldier::handleCollision(IObject* other, const Vec3& speed, const Vec3& normal, const Vec3& point,
    int ownMaterial, int material) {
    gw::IGameServer* server = gw::getGameServer();
    if (material == kKillMaterial) {
        if (server)
            server->giveDamage(this, kKillDamage, -1, -1, -1, Pos3(0, 0, 0), -1, false, true);
        return true;
    }
    if (!mBody.mIsReplaying && normal.y > 0.65f)
        mVoice.setMaterial(static_cast<unsigned int>(material));
    if (other) {
        if (hasTemplateClass(other, CID_ObstacleTemplate)) {
            touchObstacle(other, server);
            return false;
        }
        if (other == mSeat.getExitedVehicle())
            return true;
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
    if (!mResponsePhysics || mResponsePhysics->getContactCount() == 0 || normal.y > mLocomotion.mGroundNormal.y) {
        mLocomotion.mGroundNormal = normal;
        mLocomotion.mGroundIsTerrain = other == nullptr;
        if (mResponsePhysics)
            mResponsePhysics->setMeanNormal(normal);
    }
    if (mLocomotion.mGroundNormal.y > 0.1f && material != kWaterMaterial)
        mBody.mStateBits |= SsbGroundContact;
    findPlatform(other);
    landFromBlast(normal);
    return result;
}

void GWSoldier::touchObstacle(IObject* obstacle, gw::IGameServer* server) {
    mLocomotion.mSlowedByObstacle = true;
    obstacle->handleMessage(TemplateMessage(0), nullptr);
    IArmor* armor = ownArmour(static_cast<IObject*>(this));
    if (!server || !armor || armor->isInColList(obstacle))
        return;
    armor->addColObject(obstacle);
    const auto* t = static_cast<const ObstacleTemplate*>(obstacle->getTemplate());
    server->giveDamage(this, t->getDamage(), -1, -1, -1, getAbsolutePosition(), -1, false, true);
}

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
        if (dot(v, v) < 0.1f)
            mLocomotion.mStandingOn = nullptr;
    }
    if (!mLocomotion.mStandingOn && mLocomotion.mLadder.mLadder &&
        (getLowerBodyFlags() & GWSoldierTemplate::IsClimbing))
        if (IObject* root = getRootParent(mLocomotion.mLadder.mLadder); isMobile(root))
            mLocomotion.mStandingOn = root;
}

void GWSoldier::landFromBlast(const Vec3& normal) {
    const GWSoldierTemplate* t = soldierTemplate();
    const int lower = getAnimationState(0);
    if (lower < 0 || (lower != t->explosionStates[0] && lower != t->explosionStates[1]))
        return;
    const bool forward = lower == t->explosionStates[0];
    auto play = [this](const std::string& name) {
        setAnimationState(0, "Lb_" + name, false);
        setAnimationState(1, "Ub_" + name, false);
    };
    if (!mBody.mIsDead) {
        if (mSeat.getOccupingPlayer() && mSeat.getOccupingPlayer()->getIsAIPlayer())
            play(forward ? "ExplosionLandFrontSurvive" : "ExplosionLandBackSurvive");
        else {
            setAnimationState(0, "Lb_Stand", false);
            setAnimationState(1, "Ub_StandAim", false);
        }
        return;
    }
    if (normal.y > 0.3f) {
        play(forward ? "ExplosionLandFront" : "ExplosionLandBack");
        return;
    }
    if (std::fabs(normal.y) >= 0.1f)
        return;
    const float d = dot(normal, forwardAxis());
    if (d > 0.0f && !forward)
        play("ExplosionBounceBack");
    else if (d <= 0.0f && forward)
        play("ExplosionBounceFront");
}

void GWSoldier::projectileHit(int team) {
    gw::IGWPlayer* player = gw::getGWPlayer(mSeat.getOccupingPlayer());
    if (!player || player->getTeam() != team)
        return;
    const double now = WorldPref::mWorldTime;
    if (now <= mHealth.mLastProjectileHitTime + kOwnTeamHitInterval)
        return;
    mHealth.mLastProjectileHitTime = static_cast<float>(now);
    if (mSoundObject)
        if (gw::IPerformance* performance = mSoundObject->getPerformance(kOwnTeamHitPerformance))
            performance->play();
}

float GWSoldier::getDamageDampingFromActiveKitParts() {
    float damping = 1.0f;
    bool any = false;
    for (IPlayerObject* part : mInventory.mActiveKitParts) {
        const ActiveKitPartTemplate* t = activeKitPartTemplateOf(part);
        if (!t)
            continue;
        damping = any ? std::min(damping, t->getDamping()) : t->getDamping();
        any = true;
    }
    return damping;
}

void GWSoldier::triggerFallingAnimation() { mLocomotion.mBlastTime = WorldPref::mWorldTime; }

}  // namespace quor::tal2::world
