#include "world/game/projectile/ProjectileTemplate.h"

#include "world/game/projectile/Projectile.h"
#include "world/template/RandomDistributionText.h"
#include "world/object/ScriptText.h"

namespace quor::tal2::world {

namespace {

constexpr unsigned int kCollisionGroupProjectiles = 8;

}  // namespace

ProjectileTemplate::ProjectileTemplate() {
    updateFlags(TFCreateNotInGrid | TFPreCacheObject, 0);
    SimpleObjectSettings& s = settings();
    s.hasMobilePhysics = true;
    s.hasCollisionPhysics = true;
    s.hasResponsePhysics = true;
    s.hasPointPhysics = true;
    s.collisionGroups |= kCollisionGroupProjectiles;
    s.drag = 0.0f;
}

bool ProjectileTemplate::makeScript(io::IStream* stream) {
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    lines.add("timeToLive", mTimeToLive);
    lines.addIf(!mEndEffectTemplate.empty(), "endEffectTemplate", mEndEffectTemplate);
    lines.addIf(mGravityModifier != 1.0f, "gravityModifier", mGravityModifier);
    lines.addIf(mDamageType != 0, "damageType", mDamageType);
    lines.add("material", settings().material);
    lines.add("material2", mMaterial2);
    lines.addIf(getRadius() != 10, "radius", getRadius());
    lines.addIf(mInvisible, "invisible", 1);
    lines.addIf(mStopAtEndEffect, "stopAtEndEffect", 1);
    lines.addIf(!mDieAfterColl, "dieAfterColl", 0);
    lines.addIf(mHasOnTimeEffect, "hasOnTimeEffect", 1);
    lines.addIf(mHasCollisionEffect, "hasCollisionEffect", 1);
    lines.addIf(!mDetonateOnWaterCollision, "detonateOnWaterCollision", 0);
    lines.addIf(mExplodeNearEnemyDistance != -1.0f, "explodeNearEnemyDistance", mExplodeNearEnemyDistance);

    // Every other setting that differs from its default, as the line of its command.
    lines.addIf(!mStartEffectTemplate.empty(), "startEffectTemplate", mStartEffectTemplate);
    lines.addIf(mProximityFusePrimer != -1.0f, "ProximityFusePrimer", mProximityFusePrimer);
    lines.addIf(mMinDamage != 1.0f, "minDamage", mMinDamage);
    lines.addIf(mDistToStartLoseDamage != 0.0f, "distToStartLoseDamage", mDistToStartLoseDamage);
    lines.addIf(mDistToMinDamage != 0.0f, "distToMinDamage", mDistToMinDamage);
    lines.addIf(mDieAtObjectHit, "dieAtObjectHit", 1);
    lines.addIf(mIsSticky, "isSticky", 1);
    lines.addIf(mForceOnExplosion != 150.0f, "forceOnExplosion", mForceOnExplosion);
    lines.addIf(mYModOnExplosion != 1.0f, "YModOnExplosion", mYModOnExplosion);
    lines.addIf(mUseMMOnEndEffect, "useMMOnEndEffect", 1);
    lines.addIf(mNoFFSound, "noFFSound", 1);
    lines.addIf(mTimeToRemoveTK != -1.0f, "timeToRemoveTK", mTimeToRemoveTK);
    lines.addIf(mTracerScaler != 0.0f, "tracerScaler", mTracerScaler);
    lines.addIf(mAddToProjectileList, "addToProjectileList", 1);
    lines.addIf(mFadeOnDist, "fadeOnDist", 1);
    lines.addIf(mMinDist != 2.0f, "minDist", mMinDist);
    lines.addIf(mMaxDist != 10.0f, "maxDist", mMaxDist);
    lines.addIf(mMinDistAlpha != 1.0f, "minDistAlpha", mMinDistAlpha);
    lines.addIf(mMaxDistAlpha != 0.2f, "maxDistAlpha", mMaxDistAlpha);
    lines.addIf(mInvisibleAtEndEffect, "invisibleAtEndEffect", 1);
    lines.addIf(mDamageOwner, "damageOwner", 1);
    lines.addIf(mProjectileType != -1, "projectileType", mProjectileType);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
