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
template <class S>
class SettingRows;

// The settings of a projectile template, each with its default.
struct ProjectileSettings {
    RandomDistribution timeToLive{CRD_UNIFORM, 3.0f, 0.0f, false, {}};
    std::string endEffectTemplate;
    std::string startEffectTemplate;
    float gravityModifier = 1.0f;
    int damageType = 0;
    float explodeNearEnemyDistance = -1.0f;
    float proximityFusePrimer = -1.0f;
    float radius = 10.0f;
    float minDamage = 1.0f;
    float distToStartLoseDamage = 0.0f;
    float distToMinDamage = 0.0f;
    bool hasCollisionEffect = false;
    bool hasOnTimeEffect = false;
    bool dieAfterColl = true;
    bool dieAtObjectHit = false;
    bool isSticky = false;
    bool detonateOnWaterCollision = true;
    float forceOnExplosion = 150.0f;
    float yModOnExplosion = 1.0f;
    int material2 = -1;
    bool useMMOnEndEffect = false;
    bool noFFSound = false;
    float timeToRemoveTK = -1.0f;
    float tracerScaler = 0.0f;
    bool addToProjectileList = false;
    bool invisible = false;
    // Kept for scripts only.
    bool fadeOnDist = false;
    float minDist = 2.0f;
    float maxDist = 10.0f;
    float minDistAlpha = 1.0f;
    float maxDistAlpha = 0.2f;
    bool invisibleAtEndEffect = false;
    bool damageOwner = false;
    bool stopAtEndEffect = false;
    int projectileType = -1;
};
// In the order of the saved lines, with the simple object's material among them.
const SettingRows<ProjectileSettings>& projectileSettingRows();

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
    void setRadius(int radius) { mProjectile.radius = static_cast<float>(radius); }
    int getRadius() const { return static_cast<int>(mProjectile.radius); }

    const ProjectileSettings& projectileSettings() const { return mProjectile; }
    ProjectileSettings& projectileSettings() { return mProjectile; }

    // Looked up by the first projectile made from the template; not owned.
    Material* mMaterialRecord = nullptr;
    IObjectTemplate* mStartEffectTemplatePtr = nullptr;
    IObjectTemplate* mEndEffectTemplatePtr = nullptr;

protected:
    ~ProjectileTemplate() override = default;

private:
    ProjectileSettings mProjectile;
};

}  // namespace quor::tal2::world
