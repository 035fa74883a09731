// Being hurt: the hit and death animations chosen by pose and by the side the shot came from, obstacles,
// own-team hits and the damping of active kit parts.
#include "world/game/soldier/SoldierHealth.h"

#include "game/api/IArmor.h"
#include "game/api/IGWPlayer.h"
#include "geom/api/ICollision.h"
#include "platform/mac/CRuntime.h"
#include "sound/api/IPerformance.h"
#include "world/api/IAuthority.h"
#include "world/api/ISoundObject.h"
#include "world/api/WorldPref.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/kit/ActiveKitPartTemplate.h"
#include "world/game/soldier/SoldierAnimator.h"
#include "world/game/soldier/SoldierBody.h"
#include "world/game/soldier/SoldierInventory.h"
#include "world/game/soldier/SoldierParachute.h"
#include "world/game/soldier/SoldierSeat.h"
#include "world/game/soldier/SoldierView.h"
#include "world/game/vehicle/Obstacle.h"
#include "world/template/Bundle.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {
namespace {

constexpr float kOwnTeamHitInterval = 3.0f;
constexpr unsigned int kOwnTeamHitPerformance = 19;

// Indices into the template's hit and die state lists.
enum HitState { UbHitLie = 0, UbHitChestCrouch = 3, UbHitBackCrouch = 4, UbHitChestStand = 7, UbHitBackStand = 8 };
// The numbers must match the order of the template's dieStates. Lb entries go to layer 0 and Ub
// entries to layer 1, so they are used in pairs.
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

float dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

SoldierHealth::SoldierHealth(Bundle& soldier, SoldierBody& body, const GWSoldierTemplate& t, SoldierAnimator& animator,
    const SoldierView& view, const SoldierInventory& inventory, const SoldierSeat& seat)
    : mSoldier(soldier), mBody(body), mTemplate(t), mAnimator(animator), mView(view), mInventory(inventory),
      mSeat(seat), mPacks(soldier, body, t, inventory, seat) {}

SoldierHealth::Hit SoldierHealth::latestHit(const Vec3& forward) const {
    Hit hit;
    geom::ISkeletonCollisionMesh* mesh = mBody.getCollisionMesh();
    if (!mesh)
        return hit;
    int reported = -1;
    const Vec3 direction = mesh->getLatestCollision(reported);
    const float length = std::sqrt(dot(direction, direction));
    if (reported >= 0) {
        hit.bone = reported;
        // Takes the sign of the cosine between the hit's direction and the facing: (0,0,2) against
        // a forward of (0,0,1) gives 1, a hit in the back. A zero length counts as the front and
        // is tested before the division.
        hit.back = length > 0.0f && dot(direction, forward) / length > 0.0f;
    }
    return hit;
}

void SoldierHealth::playHitStates(bool back) {
    const int lower = mBody.getAnimationState(0);
    // A soldier in a blast flight keeps its states, by which landFromBlast recognises the flight
    // when he lands.
    if (lower >= 0 && (lower == mTemplate.explosionStates[0] || lower == mTemplate.explosionStates[1]))
        return;
    // Rows are the poses of getPose, columns front and back: crouching and hit in the back gives
    // entry 4. Lying has one state for both sides. The -1 below leaves the legs alone.
    static constexpr int kByPose[3][2] = {{UbHitChestStand, UbHitBackStand}, {UbHitChestCrouch, UbHitBackCrouch},
        {UbHitLie, UbHitLie}};
    setDamageStates(-1, mTemplate.hitStates[kByPose[std::clamp(mBody.getPose(), 0, 2)][back ? 1 : 0]]);
}

void SoldierHealth::playDeathStates(const Hit& hit, SoldierParachute& parachute) {
    // The order of these tests decides: a parent object goes before everything, the open parachute
    // before swimming and the first parachute state, and pose, head and chance come last.
    if (mSoldier.getParent()) {
        mAnimator.setAnimationState(1, "Ub_DieInVehicle", false);
        return;
    }
    const auto& die = mTemplate.dieStates;
    if (mBody.hasStateBit(SsbParachuteOpen)) {
        setDamageStates(die[LbParachuteDie], die[UbParachuteDie]);
        return;
    }
    // Goes past setDamageStates, so these deaths also play in first person while a weapon is still
    // being raised.
    auto setAtOnce = [this, &die](int lower, int upper) {
        mAnimator.setAnimationState(0, die[lower]);
        mAnimator.setAnimationState(1, die[upper]);
    };
    if (mBody.getLowerBodyFlags() & GWSoldierTemplate::IsSwimming)
        return setAtOnce(LbDieSwim, UbDieSwim);
    // An open parachute has already returned above, so here the legs are in the parachute state
    // while the open bit is clear.
    if (mBody.getAnimationState(0) >= 0 && mBody.getAnimationState(0) == mTemplate.parachuteStates[0]) {
        parachute.setIsParachuting(false);
        mAnimator.setAnimationState(0, "Lb_DieHitGround", false);
        mAnimator.setAnimationState(1, "Ub_DieHitGround", false);
        return;
    }
    switch (mBody.getPose()) {
    case 1:
        return hit.back ? setDamageStates(die[LbDieBackCrouch], die[UbDieBackCrouch])
                        : setDamageStates(die[LbDieChestCrouch], die[UbDieChestCrouch]);
    case 2:
        return setDamageStates(die[LbDieLie], die[UbDieLie]);
    default:
        break;
    }
    // Reached by standing soldiers, since crouching and lying have returned. The test for >= 0
    // keeps a hit without a bone from matching a negative headBone.
    if (hit.bone >= 0 && hit.bone == mTemplate.headBone)
        return setAtOnce(LbDieHead, UbDieHead);
    // About one standing death in four, head hits aside, is the slow one.
    if ((crtRand() & 3) == 0)
        return setAtOnce(LbDieSlow, UbDieSlow);
    hit.back ? setDamageStates(die[LbDieBackStand], die[UbDieBackStand])
             : setDamageStates(die[LbDieChestStand], die[UbDieChestStand]);
}

void SoldierHealth::setDamageStates(int lower, int upper) {
    if (lower >= 0)
        mAnimator.setAnimationState(0, lower);
    if (upper < 0)
        return;
    // An upper state held back here is dropped, not played later. Empty hands and items other than
    // firearms hold nothing back.
    IObject* item = mInventory.itemInHand();
    auto* fireArms = dynamic_cast<FireArms*>(item);
    // A first-person weapon still being raised keeps the arms until it is ready.
    if (mView.isThirdPerson() || !item || !fireArms || fireArms->isAnimationReadyToUse())
        mAnimator.setAnimationState(1, upper);
}

void SoldierHealth::touchObstacle(IObject* obstacle, IAuthority* authority) {
    // The obstacle gets its message even without an authority or armour; damage needs both.
    obstacle->handleMessage(TemplateMessage(0), nullptr);
    IArmor* armor = ownArmour(static_cast<IObject*>(&mSoldier));
    // Keeps a lasting contact from hurting on every call: an obstacle is listed before its damage
    // is given and does none again while it stays listed.
    if (!authority || !armor || armor->isInColList(obstacle))
        return;
    armor->addColObject(obstacle);
    // The cast is unchecked, so the caller must pass an object whose template is an
    // ObstacleTemplate.
    const auto* t = static_cast<const ObstacleTemplate*>(obstacle->getTemplate());
    authority->giveDamage(&mSoldier, t->getDamage(), mSoldier.getAbsolutePosition());
}

void SoldierHealth::projectileHit(int team) {
    gw::IGWPlayer* player = gw::getGWPlayer(mSeat.getOccupingPlayer());
    if (!player || player->getTeam() != team)
        return;
    const double now = WorldPref::mWorldTime;
    // After a hit noted at 10.0, further ones stay silent up to and including 13.0. The time is
    // noted even when the soldier has no sound object.
    if (now <= mLastProjectileHitTime + kOwnTeamHitInterval)
        return;
    mLastProjectileHitTime = static_cast<float>(now);
    if (ISoundObject* sound = mSoldier.getSoundObject())
        if (gw::IPerformance* performance = sound->getPerformance(kOwnTeamHitPerformance))
            performance->play();
}

float SoldierHealth::getDamageDampingFromActiveKitParts() const {
    float damping = 1.0f;
    bool any = false;
    for (IPlayerObject* part : mInventory.kit().getActiveKitParts()) {
        const ActiveKitPartTemplate* t = activeKitPartTemplateOf(part);
        if (!t)
            continue;
        // The first damping replaces the starting 1 instead of being compared with it, so a lone
        // part with 1.5 yields 1.5, while 1.5 and 0.8 together yield 0.8. With no part the result
        // is 1.
        damping = any ? std::min(damping, t->getDamping()) : t->getDamping();
        any = true;
    }
    return damping;
}

}  // namespace quor::tal2::world
