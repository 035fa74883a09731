/*
 * Carries a projectile through its life: construction, activation, the end of the flight and the
 * reuse or destruction that follows. activate() clears the state of the last flight, starts the
 * sound and start effect and posts a message for the end of the drawn life time. A flight then
 * ends in detonate(), with effect and explosion, or directly in resetProjectile(), without them.
 * mIsActive guards against a second start or reset, while mIsDetonated makes updates, collisions
 * and life time messages pass without effect.
 */
#include "world/game/projectile/Projectile.h"

#include "core/Debug.h"
#include "core/MemoryPool.h"
#include "game/ai/api/IAICollisionHandler.h"
#include "game/api/IArmor.h"
#include "game/api/IGame.h"
#include "game/api/IMaterialManager.h"
#include "game/api/ISetup.h"
#include "geom/api/IGeometry.h"
#include "io/file/System.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/ISoundObject.h"
#include "world/api/WorldPref.h"
#include "world/game/projectile/ProjectileTemplate.h"
#include "world/replication/ReplicationIds.h"
#include "world/template/NetworkableComp.h"

namespace quor::tal2::world {

namespace {

constexpr int kBlocksPerChunk = 1024;
constexpr TemplateMessage kStartEffectMessage{0};

IObjectTemplate* effectTemplateNamed(const std::string& name) {
    return objectTemplateManager && !name.empty() ? objectTemplateManager->getTemplate(name) : nullptr;
}

void forgetProjectileAtBots(IObject* projectile) {
    if (gw::ai::aiCollisionHandler)
        gw::ai::aiCollisionHandler->handleProjectileTimeout(projectile);
}

}  // namespace

IMemoryPool* Projectile::mMemoryPool = nullptr;

void Projectile::initMemory() {
    if (!mMemoryPool)
        mMemoryPool = createMemoryPool(sizeof(Projectile), kBlocksPerChunk * sizeof(Projectile), false, 0);
}

void* Projectile::operator new(std::size_t size) noexcept { return allocPoolBlock(mMemoryPool, size); }

void Projectile::operator delete(void* p) noexcept { freePoolBlock(mMemoryPool, p); }

Projectile::Projectile(const ProjectileTemplate* objectTemplate) : Bundle(objectTemplate) {
    declarePlacedByCore<Projectile>();
    updateFlags(OFIsDisabled, OFIsInGrid);
    // Material record and effect templates are cached in the shared template, hence the cast. Both
    // effects are looked up together, and again for each new projectile as long as the start
    // effect is null.
    auto* t = const_cast<ProjectileTemplate*>(objectTemplate);
    if (!t->mMaterialRecord && materialManager)
        t->mMaterialRecord = materialManager->getMaterialPtr(static_cast<unsigned int>(t->settings().material));
    if (!t->mStartEffectTemplatePtr) {
        t->mStartEffectTemplatePtr = effectTemplateNamed(t->projectileSettings().startEffectTemplate);
        t->mEndEffectTemplatePtr = effectTemplateNamed(t->projectileSettings().endEffectTemplate);
    }
    if (IPhysicsNode* node = getPhysicsNode())
        node->setGravityModifier(t->projectileSettings().gravityModifier);
}

Projectile::~Projectile() = default;

const ProjectileTemplate* Projectile::getProjectileTemplate() const {
    return static_cast<const ProjectileTemplate*>(getTemplate());
}

// Marking a networked projectile as detonated makes it ignore updates and collisions while it
// waits in the ring; activate() clears the mark.
void Projectile::init() {
    Bundle::init();
    if (mNetworkable)
        mIsDetonated = true;
}

// A template that names no networkable info gives a projectile without a networkable, which
// resetProjectile() destroys instead of keeping.
bool Projectile::initNetworkableComp() {
    if (!mTemplate || mTemplate->getNetworkableInfo().empty())
        return false;
    return setNetworkableComp(this, CID_ProjectileNetworkable);
}

double Projectile::flownTime() const { return WorldPref::mWorldTime - mActivationWorldTime; }

// The owner's player id is cleared here, so it has to be set after this call. Team, firing
// position and firing template are left as they were, and on a reused projectile they still hold
// the last flight's values until they are set again.
void Projectile::activate() {
    if (mIsActive)
        return;
    mIsActive = true;
    const ProjectileSettings& s = getProjectileTemplate()->projectileSettings();
    mActivationExactTime = io::exactTime();
    mActivationWorldTime = WorldPref::mWorldTime;
    mIsDetonated = mHasExploded = mIsStuck = false;
    mStuckObject = nullptr;
    mOwnerPlayerId = -1;
    mStartEffectId = -1;
    if (s.invisible)
        updateFlags(0, OFIsInGrid | OFIsVisible);
    else
        updateFlags(OFIsInGrid, 0);
    updateFlags(0, OFIsDisabled);
    if (IPhysicsNode* node = getPhysicsNode())
        node->reset();
    if (ISoundObject* sound = getSoundObject())
        sound->play();
    startStartEffect();
    // Drawn once per flight and kept, so that the posted message and getTime() agree on the same
    // life time.
    mLifeTime = s.timeToLive.draw();
    if (objectManager)
        objectManager->postMessage(this, kProjectileLifeTimeOver, mLifeTime);
    // A reused tracer still has the length of its last flight, so the scale goes back to 1 before
    // updateTracer() lets it grow again.
    if (s.tracerScaler > 0.0f && getGeometry()) {
        if (auto* scaleable = static_cast<geom::IScaleable*>(getGeometry()->queryInterface(geom::IID_IScaleable)))
            scaleable->setScale(Vec3(1, 1, 1));
        updateFlags(OFHasUpdate, 0);
    }
    // The fuse is checked in handleUpdate(), so it needs updates even on a projectile that is no
    // tracer.
    if (s.explodeNearEnemyDistance > 0.0f)
        updateFlags(OFHasUpdate, 0);
    ++mActivationCount;
    if (s.addToProjectileList && objectManager)
        objectManager->addProjectile(this);
}

// The flags are set before the end effect, so a call that comes back here during the explosion
// returns at once. The projectile leaves the object manager's list now, although a networked one
// is reset only when the posted message arrives.
void Projectile::detonate() {
    if (mIsDetonated)
        return;
    mIsDetonated = mHasExploded = true;
    startEndEffect();
    if (getProjectileTemplate()->projectileSettings().addToProjectileList && objectManager)
        objectManager->removeProjectile(this);
    if (mNetworkable) {
        // Clients see the detonated state before the projectile goes back to its weapon's ring.
        if (objectManager)
            objectManager->postMessage(this, kProjectileRemove, 0.2f);
    } else {
        resetProjectile();
    }
    forgetProjectileAtBots(this);
}

// Without a networkable this ends in destroy(), and a caller must not count on the projectile
// afterwards. With one, the rest of the method prepares it for its next activate().
void Projectile::resetProjectile() {
    if (!mIsActive)
        return;
    const ProjectileSettings& s = getProjectileTemplate()->projectileSettings();
    if (s.addToProjectileList && objectManager)
        objectManager->removeProjectile(this);
    updateFlags(OFIsDisabled, OFIsInGrid | OFHasUpdate);
    mIsDetonated = true;
    forgetProjectileAtBots(this);
    if (!mNetworkable) {
        destroy();
        return;
    }
    // A life time message left over from this flight would end the next one early: with 5 seconds
    // drawn, a reset after 1 and a new activation at 2, it would arrive 3 seconds into the new
    // flight.
    if (objectManager)
        objectManager->removeAllMessagesTo(this);
    if (s.damageType == 3 && gw::game)
        gw::game->removeScoutCamera(this);
    // The effect is remembered by id, not by pointer, so one that has already gone is simply not
    // found. The loop stops right after destroying the child, since its sibling link must not be
    // read any more.
    if (mStartEffectId != -1) {
        for (ICompositeObject* child = getChild(); child; child = child->getSibling()) {
            if (static_cast<int>(child->mId) == mStartEffectId) {
                child->destroy();
                break;
            }
        }
    }
    if (ISoundObject* sound = getSoundObject())
        sound->stop();
    // Cleared so that activate() accepts the projectile again.
    mIsActive = false;
    if (IArmor* armor = findArmor())
        armor->clearColObjectList();
}

void Projectile::destroy() {
    const ProjectileSettings& s = getProjectileTemplate()->projectileSettings();
    if (s.addToProjectileList && objectManager)
        objectManager->removeProjectile(this);
    mIsDetonated = true;
    Bundle::destroy();
    if (s.damageType == 3 && gw::game)
        gw::game->removeScoutCamera(this);
}

// The life time message does nothing once the projectile is detonated: a networked one then waits
// for kProjectileRemove, which resets it.
void Projectile::handleMessage(TemplateMessage message, IPlayer*) {
    if (message == kProjectileRemove) {
        resetProjectile();
    } else if (message == kProjectileLifeTimeOver && !mIsDetonated) {
        if (getProjectileTemplate()->projectileSettings().hasOnTimeEffect)
            detonate();
        else
            resetProjectile();
    }
}

// Full damage up to distToStartLoseDamage, the minDamage share beyond distToMinDamage and a
// straight line between. With a base of 40, minDamage 0.25 and distances of 50 and 150, a hit at
// 100 gives 40 * (0.25 + 0.75 * 50 / 100) = 25. The last line is reached only when d lies above
// the first distance and not above the second, so the divisor is positive there.
float Projectile::getDamage(int material, const Pos3& hitPosition) {
    (void)material;
    const ProjectileTemplate* t = getProjectileTemplate();
    // The record's damage is the one the material manager gives for the template's material.
    const float base =
        materialManager ? materialManager->getDamageForMaterial(static_cast<unsigned int>(t->settings().material)) : 0.0f;
    if (t->projectileSettings().minDamage >= 1.0f || t->projectileSettings().distToStartLoseDamage <= 0.0f)
        return base;
    const float d = (hitPosition - mFirePosition).getMagnitude();
    if (d <= t->projectileSettings().distToStartLoseDamage)
        return base;
    if (d > t->projectileSettings().distToMinDamage)
        return base * t->projectileSettings().minDamage;
    return base * (t->projectileSettings().minDamage +
                      (1.0f - t->projectileSettings().minDamage) * (t->projectileSettings().distToMinDamage - d) /
                          (t->projectileSettings().distToMinDamage - t->projectileSettings().distToStartLoseDamage));
}

float Projectile::getForceOnExploaion() { return getProjectileTemplate()->projectileSettings().forceOnExplosion; }

// A limit of -1 means no limit. With a limit of 2 the answer is true for the first 2 seconds of
// world time; with 0 it is false from the start.
bool Projectile::canTK() {
    const float limit = getProjectileTemplate()->projectileSettings().timeToRemoveTK;
    return limit == -1.0f || limit > flownTime();
}

float Projectile::getTime() { return mLifeTime - static_cast<float>(flownTime()); }

// A dedicated server makes no start effect, so mStartEffectId stays -1 there and the reset has no
// child to look for.
void Projectile::startStartEffect() {
    if (gw::setup && gw::setup->getDedicatedServer())
        return;
    IObjectTemplate* effectTemplate = getProjectileTemplate()->mStartEffectTemplatePtr;
    if (!effectTemplate)
        return;
    IObject* effect = effectTemplate->createObject();
    if (!effect)
        return;
    addChild(static_cast<ICompositeObject*>(effect));
    effect->init();
    mStartEffectId = static_cast<int>(effect->mId);
    effect->handleMessage(kStartEffectMessage, nullptr);
}

// With useMMOnEndEffect and an armor, the effect comes from the pair of material2 and the material
// last hit, water counting as index 1. If that pair has no effect, none is played; the template's
// own end effect is no fallback. The explosion depends on damageType alone and happens with or
// without a visible effect.
void Projectile::startEndEffect() {
    const ProjectileTemplate* t = getProjectileTemplate();
    IArmor* armor = findArmor();
    const Vec3 up(0, 1, 0);
    if (t->projectileSettings().useMMOnEndEffect && armor) {
        const int hit = armor->getCollisionWithWater() ? 1 : armor->getLastHitMaterialIndex();
        IObjectTemplate* effect =
            materialManager
                ? materialManager->getEffectTemplate(static_cast<unsigned int>(t->projectileSettings().material2),
                      static_cast<unsigned int>(hit), 1.0f)
                : nullptr;
        if (effect && gw::game)
            gw::game->playEffect(getAbsolutePosition(), effect, up);
    } else if (t->mEndEffectTemplatePtr && gw::game) {
        gw::game->playEffect(getAbsolutePosition(), t->mEndEffectTemplatePtr, up);
    }
    if ((t->projectileSettings().damageType == 1 || t->projectileSettings().damageType == 4) && gw::game) {
        const float damage = materialManager ? materialManager->getDamageForMaterial(
                                                   static_cast<unsigned int>(t->projectileSettings().material2))
                                             : 0.0f;
        gw::game->handleExplosion(getAbsolutePosition(), t->projectileSettings().radius,
            t->projectileSettings().material2, damage, mOwnerPlayerId, nullptr, mOwnerTeam,
            static_cast<int>(mFiredByTemplateId), t->projectileSettings().forceOnExplosion, this,
            t->projectileSettings().yModOnExplosion, canTK(), false);
    }
}

}  // namespace quor::tal2::world
