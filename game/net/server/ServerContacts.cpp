// The server's contacts: projectile hits, objects running into land or water and into each other become
// collision effects, damage and (for explosive projectiles) explosions.
#include "game/ai/api/IAICollisionHandler.h"
#include "game/api/GameStatus.h"
#include "game/api/IArmor.h"
#include "game/api/IMaterialManager.h"
#include "game/api/ISetup.h"
#include "game/net/server/GameServerSettings.h"
#include "game/net/server/ServerCombat.h"
#include "game/net/server/ServerContacts.h"
#include "game/net/server/ServerStatus.h"
#include "game/net/server/ServerExplosions.h"
#include "game/net/server/ServerDebugLines.h"
#include "game/net/server/GameServerContacts.h"
#include "game/rules/Effects.h"
#include "game/rules/GWPlayer.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/ISoldierBlast.h"
#include "world/api/WorldPref.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/projectile/Projectile.h"
#include "world/game/projectile/ProjectileTemplate.h"
#include "world/object/ObjectTree.h"
#include "world/physics/CollisionKinds.h"

#include <algorithm>
#include <cmath>

namespace quor::gw {

using namespace quor::tal2;
using world::IArmor;
using world::IObject;

namespace contacts {

// Turns each contact into an effect and, where it is hard enough, damage handed to ServerCombat.
// handleCollision sends a contact without a first object to the land and water case and the rest
// to the object case, while projectiles have their own entry. In all three, damage is a product of
// material values, speed or shot strength, and a factor for the impact angle. Contacts with no
// known culprit pass attacker -1, which giveDamage replaces with the last player who hit the
// target.
float impactCosine(const Vec3& velocity, const Vec3& normal) {
    Vec3 v = velocity, n = normal;
    v.normalize();
    n.normalize();
    // The sign is dropped because the velocity may run against the normal: 1 is a head-on impact,
    // 0 a grazing one.
    return std::fabs(v.dot(n));
}

// Rises from angleMod for a grazing hit to 1 for a head-on one. With angleMod 0.2 and cosine 0.5,
// the sine is 0.707 and the factor 0.707 * 0.8 + 0.2 = 0.77.
float angleFactor(float cosine, float angleMod) {
    return std::sin(static_cast<float>(M_PI) * 0.5f * cosine) * (1.0f - angleMod) + angleMod;
}

float soldierImpactFactor(float g, float heightAbove, float kitDamping, float speed) {
    float h = heightAbove;
    if (h < 1.0f)
        h = 1.0f;
    else if (h < 2.0f)
        g = (1.0f - g) * (h - 1.0f) + g;
    else
        g = 1.0f;
    // The kit shortens the effective height but not below 1, so it can cancel the extra damage of
    // a long fall and no more. Height 3 with damping 0.5 counts as 1.5.
    h *= kitDamping;
    if (h < 1.0f)
        h = 1.0f;
    if (speed > 30.0f)
        g = 1.0f;
    else if (speed > 10.0f)
        g = (1.0f - g) * (speed - 10.0f) / 20.0f + g;
    return h * h * g;
}

bool hitCounts(world::IObject* target, int attacker, int weapon) {
    if (!target || attacker < 0 || weapon < 0 || !setup || !setup->getServerSettings().hitIndication)
        return false;
    if (!world::playerManager || !world::playerManager->getPlayerFromId(attacker))
        return false;
    world::IPlayerControlObject* position = world::rootPositionOf(target);
    return position && position->getTeam() != 0;
}

}  // namespace contacts

namespace {

using contacts::angleFactor;
using contacts::impactCosine;

constexpr int kWater = 1;
// Soldiers have this much speed forgiven, against the ground and against objects.
constexpr float kSoldierSpeedAllowance = 8.0f;
constexpr float kLastDriverCredit = 2.0f;

world::IObjectTemplate* effectFor(int a, int b, float value) {
    return world::materialManager ? world::materialManager->getEffectTemplate(
                                        static_cast<unsigned int>(a), static_cast<unsigned int>(b), value)
                                  : nullptr;
}

// The result is a multiplier, so without a material manager contacts deal no damage.
float damageMod(int a, int b) {
    return world::materialManager
               ? world::materialManager->getDamageMod(static_cast<unsigned int>(a), static_cast<unsigned int>(b))
               : 0.0f;
}

float materialDamage(int material) {
    return world::materialManager ? world::materialManager->getDamageForMaterial(static_cast<unsigned int>(material))
                                  : 0.0f;
}

// Anything that is not a soldier gets 1, which leaves the height unchanged.
float kitDampingOf(world::IObject* object) {
    world::ISoldierBlast* soldier = world::getSoldierBlast(object);
    return soldier ? soldier->getDamageDampingFromActiveKitParts() : 1.0f;
}

// The length of the node's speed along the impact direction.
float speedAlong(world::IObject* object, const Vec3& velocity) {
    Vec3 direction = velocity;
    direction.normalize();
    // The object must have a physics node; the callers check this first. The result is never
    // negative, so it does not tell approaching from receding.
    return std::fabs(object->getPhysicsNode()->getPositionalSpeed().dot(direction));
}

}  // namespace

void ServerContacts::handleCollision(IObject* first, IObject* second, const Vec3& velocity, const Vec3& normal,
    const Vec3& offset, int materialA, int materialB) {
    if (!first)
        handleCollisionLandOrWater(second, velocity, normal, offset, materialA, materialB);
    else
        handleCollisionObjectVsObject(first, second, velocity, normal, offset, materialA, materialB);
}

void ServerContacts::handleCollisionForProjectile(IObject* object, IObject* target, const Vec3& velocity,
    const Vec3& normal, const Vec3& offset, int materialA, int materialB) {
    IObject* root = world::getRootParent(object);
    // The root of the touching object must be the projectile itself; a contact from anything else
    // is ignored.
    auto* projectile = dynamic_cast<world::Projectile*>(root);
    if (!projectile || !projectile->getProjectileTemplate())
        return;
    const float cosine = impactCosine(velocity, normal);
    const float speed = velocity.getMagnitude();
    const Pos3 at = root->getAbsolutePosition() + offset;
    const world::ProjectileSettings& shot = projectile->getProjectileTemplate()->projectileSettings();
    const int shooter = projectile->mOwnerPlayerId;
    const int team = projectile->mOwnerTeam;
    const int weapon = static_cast<int>(projectile->mFiredByTemplateId);
    // The value picks the effect for the material pair: 1 when no object was struck, the impact
    // cosine otherwise.
    auto effect = [&](float value) {
        if (world::IObjectTemplate* made = effectFor(materialA, materialB, value))
            startCollisionEffect(at, made, normal, cosine, speed);
    };
    auto debugLine = [&](unsigned int colour) {
        if (!mSettings.drawDebug)
            return;
        mDebugLines.add(projectile->mFirePosition, at, colour);
    };
    auto explode = [&](IArmor* hit, bool counted) {
        // Only damage type 1 with a collision effect explodes; other shots stop at their direct
        // hit.
        if (shot.damageType != 1 || !shot.hasCollisionEffect)
            return;
        // The centre is moved 0.1 along the normal, off the surface that was struck. The radius
        // loses its fraction, so 5.7 explodes as 5.
        mExplosions.handleExplosion(at + normal * 0.1f, std::floor(shot.radius), shot.material2,
            materialDamage(shot.material2), shooter, hit, team, weapon, projectile->getForceOnExploaion(), projectile,
            shot.yModOnExplosion, counted);
    };
    if (!target) {
        effect(1.0f);
        debugLine(0xff0000);
        explode(nullptr, false);
        if (ai::aiCollisionHandler)
            ai::aiCollisionHandler->handleProjectileMiss(shooter, root->mId, at);
        return;
    }
    IArmor* component = world::armourAbove(target);
    // Something without armour, or already destroyed, still shows the effect and sets off the
    // explosion but takes no direct damage.
    if (!component || component->isDestroyed()) {
        effect(cosine);
        debugLine(0xff0000);
        explode(component, false);
        if (ai::aiCollisionHandler)
            ai::aiCollisionHandler->handleCollision(projectile, target, at);
        return;
    }
    // A projectile touching its own parts.
    if (world::getRootParent(target) == root)
        return;
    // A shot worth 40 on arrival, at an angle factor of 0.77 and a material modifier of 0.5, deals
    // 15.4.
    const float damage = projectile->getDamage(materialA, at) * angleFactor(cosine, component->getAngleMod()) *
                         damageMod(materialA, materialB);
    effect(cosine);
    debugLine(0x00ff00);
    bool counted = false;
    if (damage > 0.01f) {
        IObject* hitObject = component->getObject();
        // Settled before the damage is dealt, so it reflects the target as it was when struck. The
        // explosion receives it together with the armour already hit.
        counted = contacts::hitCounts(hitObject, shooter, weapon) && mStatus.get() == GSPlaying;
        // The position passed is where the shot was fired, so the victim's hit indicator points
        // towards the shooter and not at the point of impact.
        mCombat.giveDamage(hitObject, damage, shooter, team, weapon, projectile->mFirePosition, materialB, true,
            projectile->canTK());
    }
    explode(component, counted);
    if (ai::aiCollisionHandler)
        ai::aiCollisionHandler->handleCollision(projectile, target, at);
}

void ServerContacts::handleCollisionLandOrWater(IObject* object, const Vec3& velocity, const Vec3& normal,
    const Vec3& offset, int materialA, int materialB) {
    if (!object)
        return;
    const float cosine = impactCosine(velocity, normal);
    float speed = velocity.getMagnitude();
    IObject* root = world::getRootParent(object);
    const bool soldier = world::isSoldier(object);
    if (soldier) {
        // A soldier landing at 20 counts as 12, and one landing below 8 gets neither effect nor
        // damage.
        speed -= kSoldierSpeedAllowance;
        if (speed < 0.0f)
            return;
    }
    const Pos3 at = object->getAbsolutePosition() + offset;
    const bool water = materialA == kWater;
    if (world::IObjectTemplate* made = effectFor(materialA, materialB, cosine))
        startCollisionEffect(at, made, normal, cosine, speed);
    IArmor* component = world::armourAbove(object);
    // Water hurts only armour that is marked as taking damage from it; the splash effect above is
    // shown either way.
    if (!component || (water && !component->getDamageFromWater()))
        return;
    // Slanting impacts lose more on land than on water: a cosine of 0.5 gives 0.125 against 0.25.
    float g = water ? cosine * cosine : cosine * cosine * cosine;
    // Damage grows with the square of the speed, so for a soldier the allowance taken off above
    // counts more than in proportion.
    const float s = speed * speed * component->getSpeedMod();
    const float base = materialDamage(materialA) * damageMod(materialA, materialB) * s;
    float damage = base * g;
    if (soldier) {
        // The fall is measured from the last collision height, less 1: from 13 down to 10 counts
        // as 2.
        const float above = component->getLastCollisionHeight() - object->getAbsolutePosition().y - 1.0f;
        damage = base * contacts::soldierImpactFactor(g, above, kitDampingOf(object), speed);
    }
    // Water damage of any size goes through, while on land an impact worth 1 or less is dropped.
    // Both name no attacker, so a fall soon after being shot is credited to the shooter.
    if (water)
        mCombat.giveDamage(root, damage, -1, -1, -1, Pos3(0.0f, 0.0f, 0.0f), materialA, false, true);
    else if (damage > 1.0f)
        mCombat.giveDamage(root, damage, -1, -1, -1, at, materialA, false, true);
}

void ServerContacts::handleCollisionObjectVsObject(IObject* rammer, IObject* victim, const Vec3& velocity,
    const Vec3& normal, const Vec3& offset, int materialA, int materialB) {
    if (!rammer || !victim)
        return;
    const float cosine = impactCosine(velocity, normal);
    float speed = velocity.getMagnitude();
    const Pos3 at = victim->getAbsolutePosition() + offset;
    auto effect = [&](float effectSpeed) {
        if (world::IObjectTemplate* made = effectFor(materialA, materialB, cosine))
            startCollisionEffect(at, made, normal, cosine, effectSpeed);
    };
    IArmor* component = world::armourAbove(victim);
    if (!component || component->isDestroyed()) {
        effect(speed);
        return;
    }
    IObject* rammerRoot = world::getRootParent(rammer);
    IObject* victimRoot = world::getRootParent(victim);
    // Parts of one object touching each other give neither effect nor damage.
    if (rammerRoot == victimRoot)
        return;
    int attacker = -1;
    int attackerTeam = -1;
    if (world::IPlayerControlObject* driven = world::positionAbove(rammerRoot)) {
        // The rammer's present driver is blamed. If the seat is empty, whoever left it less than 2
        // units of world time ago still is, so jumping out just before the crash does not clear
        // him.
        if (world::IPlayer* occupant = driven->getOccupingPlayer())
            attacker = occupant->getId();
        else if (driven->getLastOccupidePlayer() != -1 &&
                 WorldPref::mWorldTime - driven->getLastOccupideTime() < kLastDriverCredit)
            attacker = driven->getLastOccupidePlayer();
        GWPlayer* player = attacker >= 0 && world::playerManager
                               ? asGWPlayer(world::playerManager->getPlayerFromId(attacker))
                               : nullptr;
        // An id that no longer resolves to a player leaves the team at -1, so the friendly-fire
        // ratios do not apply.
        attackerTeam = player ? player->getTeam() : -1;
    }
    // Both speeds stay 0 unless both objects have physics nodes, because comparing them needs the
    // two.
    const bool bothMove = rammer->getPhysicsNode() && victim->getPhysicsNode();
    const float pv = bothMove ? speedAlong(victim, velocity) : 0.0f;
    const float pr = bothMove ? speedAlong(rammer, velocity) : 0.0f;
    world::IPlayerControlObject* victimPosition = world::positionAbove(victimRoot);
    // A team-mate who was slower along the impact than the victim is not blamed.
    if (victimPosition && victimPosition->getTeam() == attackerTeam && bothMove && pr < pv) {
        attacker = -1;
        attackerTeam = -1;
    }
    const float f = angleFactor(cosine, component->getAngleMod());
    const float m = materialDamage(materialA);
    IArmor* rammerComponent = world::armourAbove(rammer);
    const float q = rammerComponent ? rammerComponent->getDamageMod() : 1.0f;
    const float d = damageMod(materialA, materialB);
    float damage = 0.0f;
    if (world::isSoldier(victim)) {
        // This tests the impact speed of the contact itself, and a gentler touch leaves before the
        // effect is started.
        if (speed < kSoldierSpeedAllowance)
            return;
        if (rammer->getPhysicsNode())
            speed = victim->getPhysicsNode() ? pr + std::max(pv - kSoldierSpeedAllowance, 0.0f) : 0.0f;
        const float s = speed * speed * component->getSpeedMod();
        const float above = component->getLastCollisionHeight() - victim->getAbsolutePosition().y - 1.0f;
        damage = m * d * s * contacts::soldierImpactFactor(f, above, kitDampingOf(victim), speed);
    } else {
        // The rammer's own damage modifier counts only here, not against soldiers.
        damage = m * d * speed * speed * component->getSpeedMod() * q * f;
    }
    // Started this late because the soldier case may have replaced the speed that the effect is
    // given.
    effect(speed);
    // Weapon -1 keeps giveDamage from counting a ram as a bullet hit. Kick-back is allowed, so
    // ramming a team-mate can hurt the driver.
    if (damage > 1.0f)
        mCombat.giveDamage(component->getObject(), damage, attacker, attackerTeam, -1, Pos3(0.0f, 0.0f, 0.0f),
            materialB, true, true);
}

}  // namespace quor::gw
