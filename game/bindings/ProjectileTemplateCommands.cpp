// The commands of projectile templates: the life time, the effects, the explosion, the damage fall-off,
// the collision rules, the proximity fuse, the tracer and the settings kept for scripts.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/projectile/ProjectileTemplate.h"
#include "world/template/BaseTemplateCommands.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_ProjectileTemplate;
using Projectile = tal2::world::ProjectileTemplate;

Projectile* projectile() { return activeTemplateOf<Projectile, CID_ProjectileTemplate>(); }
template <auto Field>
ConsoleRow projectileField(const char* name) {
    return tal2::world::templateField<Projectile, CID_ProjectileTemplate, Field>(name);
}

}  // namespace

const ConsoleTable& projectileTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        projectileField<&Projectile::mTimeToLive>("timeToLive"),
        projectileField<&Projectile::mDamageType>("damageType"),
        projectileField<&Projectile::mExplodeNearEnemyDistance>("explodeNearEnemyDistance"),
        projectileField<&Projectile::mGravityModifier>("gravityModifier"),
        projectileField<&Projectile::mEndEffectTemplate>("endEffectTemplate"),
        projectileField<&Projectile::mStartEffectTemplate>("startEffectTemplate"),
        projectileField<&Projectile::mHasCollisionEffect>("hasCollisionEffect"),
        projectileField<&Projectile::mHasOnTimeEffect>("hasOnTimeEffect"),
        projectileField<&Projectile::mInvisibleAtEndEffect>("invisibleAtEndEffect"),
        projectileField<&Projectile::mDieAfterColl>("dieAfterColl"),
        projectileField<&Projectile::mDieAtObjectHit>("dieAtObjectHit"),
        projectileField<&Projectile::mStopAtEndEffect>("stopAtEndEffect"),
        projectileField<&Projectile::mInvisible>("invisible"),
        projectileField<&Projectile::mMaterial2>("material2"),
        onActive<Projectile, CID_ProjectileTemplate>(
            property("radius", on(projectile, &Projectile::getRadius), on(projectile, &Projectile::setRadius))),
        projectileField<&Projectile::mMinDamage>("minDamage"),
        projectileField<&Projectile::mDistToStartLoseDamage>("distToStartLoseDamage"),
        projectileField<&Projectile::mDistToMinDamage>("distToMinDamage"),
        projectileField<&Projectile::mIsSticky>("isSticky"),
        projectileField<&Projectile::mDamageOwner>("damageOwner"),
        projectileField<&Projectile::mDetonateOnWaterCollision>("detonateOnWaterCollision"),
        projectileField<&Projectile::mForceOnExplosion>("forceOnExplosion"),
        projectileField<&Projectile::mTracerScaler>("tracerScaler"),
        projectileField<&Projectile::mFadeOnDist>("fadeOnDist"),
        projectileField<&Projectile::mMinDist>("minDist"),
        projectileField<&Projectile::mMaxDist>("maxDist"),
        projectileField<&Projectile::mMinDistAlpha>("minDistAlpha"),
        projectileField<&Projectile::mMaxDistAlpha>("maxDistAlpha"),
        projectileField<&Projectile::mYModOnExplosion>("YModOnExplosion"),
        projectileField<&Projectile::mUseMMOnEndEffect>("useMMOnEndEffect"),
        projectileField<&Projectile::mNoFFSound>("noFFSound"),
        projectileField<&Projectile::mTimeToRemoveTK>("timeToRemoveTK"),
        projectileField<&Projectile::mAddToProjectileList>("addToProjectileList"),
        projectileField<&Projectile::mProjectileType>("projectileType"),
        projectileField<&Projectile::mProximityFusePrimer>("ProximityFusePrimer"),
    };
    return table;
}

}  // namespace quor::gw::bindings
