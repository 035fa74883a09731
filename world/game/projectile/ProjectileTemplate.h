#pragma once
// ProjectileTemplate: the template of what a firearm fires (bullets, shells, rockets, grenades). It holds
// the life time distribution, the end and start effects, the explosion and damage fall-off settings, the
// collision rules, the proximity fuse and the tracer; its objects are Projectiles from their own pool.
#include "core/Random.h"
#include "world/api/GameObjectKinds.h"
#include "world/template/BundleTemplate.h"
#include "world/template/TemplateKind.h"

#include <string>

namespace quor::tal2::world {

class Projectile;
struct Material;

class ProjectileTemplate
    : public TemplateKind<ProjectileTemplate, Projectile, CID_ProjectileTemplate, BundleTemplate> {
public:
    ProjectileTemplate();

    // The bundle's lines, then every setting that differs from its default (the life time, both
    // materials always).
    bool makeScript(io::IStream* stream) override;
    // The geometry name is stored like any simple object template's.
    void setGeometry(const std::string& name) override { SimpleObjectTemplate::setGeometry(name); }

    // Stored as a float; read back truncated toward zero.
    void setRadius(int radius) { mRadius = static_cast<float>(radius); }
    int getRadius() const { return static_cast<int>(mRadius); }

    RandomDistribution mTimeToLive{CRD_UNIFORM, 3.0f, 0.0f, false, {}};
    std::string mEndEffectTemplate;
    std::string mStartEffectTemplate;
    float mGravityModifier = 1.0f;
    int mDamageType = 0;
    float mExplodeNearEnemyDistance = -1.0f;
    float mProximityFusePrimer = -1.0f;
    float mRadius = 10.0f;
    float mMinDamage = 1.0f;
    float mDistToStartLoseDamage = 0.0f;
    float mDistToMinDamage = 0.0f;
    bool mHasCollisionEffect = false;
    bool mHasOnTimeEffect = false;
    bool mDieAfterColl = true;
    bool mDieAtObjectHit = false;
    bool mIsSticky = false;
    bool mDetonateOnWaterCollision = true;
    float mForceOnExplosion = 150.0f;
    float mYModOnExplosion = 1.0f;
    int mMaterial2 = -1;
    bool mUseMMOnEndEffect = false;
    bool mNoFFSound = false;
    float mTimeToRemoveTK = -1.0f;
    float mTracerScaler = 0.0f;
    bool mAddToProjectileList = false;
    bool mInvisible = false;
    // Kept for scripts only.
    bool mFadeOnDist = false;
    float mMinDist = 2.0f;
    float mMaxDist = 10.0f;
    float mMinDistAlpha = 1.0f;
    float mMaxDistAlpha = 0.2f;
    bool mInvisibleAtEndEffect = false;
    bool mDamageOwner = false;
    bool mStopAtEndEffect = false;
    int mProjectileType = -1;

    // Looked up by the first projectile made from the template; not owned.
    Material* mMaterialRecord = nullptr;
    IObjectTemplate* mStartEffectTemplatePtr = nullptr;
    IObjectTemplate* mEndEffectTemplatePtr = nullptr;

protected:
    ~ProjectileTemplate() override = default;
};

}  // namespace quor::tal2::world
