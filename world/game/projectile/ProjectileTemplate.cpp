/*
 * Sets the physics defaults that make a simple object a projectile and maps every projectile
 * setting to its script command. The constructor changes settings inherited from the simple
 * object, while the table covers the projectile's own. makeScript() writes the bundle's lines
 * first and then the table's, slipping in the material, which belongs to the simple object.
 */
#include "world/game/projectile/ProjectileTemplate.h"

#include "world/game/projectile/Projectile.h"
#include "world/template/RandomDistributionText.h"
#include "world/template/SettingRows.h"

namespace quor::tal2::world {

namespace {

constexpr unsigned int kCollisionGroupProjectiles = 8;

// The radius as its command reads it back: truncated.
int wholeRadius(const ProjectileSettings& s) { return static_cast<int>(s.radius); }

// Both sides are compared after truncation, so a fraction alone never causes a line. Were the
// default 0, a radius of 0.9 would write nothing and 5.7 would write 5.
void addRadiusLine(ScriptLines& lines, const ProjectileSettings& s, const ProjectileSettings& d) {
    lines.addIf(wholeRadius(s) != wholeRadius(d), "radius", wholeRadius(s));
}

}  // namespace

ProjectileTemplate::ProjectileTemplate() {
    updateFlags(TFCreateNotInGrid | TFPreCacheObject, 0);
    SimpleObjectSettings& s = settings();
    s.hasMobilePhysics = true;
    s.hasCollisionPhysics = true;
    s.hasResponsePhysics = true;
    s.hasPointPhysics = true;
    // Adds the projectile group and keeps the groups already set.
    s.collisionGroups |= kCollisionGroupProjectiles;
    s.drag = 0.0f;
}

const SettingRows<ProjectileSettings>& projectileSettingRows() {
    using S = ProjectileSettings;
    // Built once, at the first call. The order of the rows is the order of the saved lines, and a
    // row marked always() is written even at its default. The templateLines entry holds the place
    // for lines that the caller of write() supplies.
    static const SettingRows<S> rows{
        row<&S::timeToLive>("timeToLive").always(),
        row<&S::endEffectTemplate>("endEffectTemplate"),
        row<&S::gravityModifier>("gravityModifier"),
        row<&S::damageType>("damageType"),
        templateLines<S>(),  // the simple object's material
        row<&S::material2>("material2").always(),
        savedRow<&S::radius>("radius").writtenBy<addRadiusLine>(),
        row<&S::invisible>("invisible"),
        row<&S::stopAtEndEffect>("stopAtEndEffect"),
        row<&S::dieAfterColl>("dieAfterColl"),
        row<&S::hasOnTimeEffect>("hasOnTimeEffect"),
        row<&S::hasCollisionEffect>("hasCollisionEffect"),
        row<&S::detonateOnWaterCollision>("detonateOnWaterCollision"),
        row<&S::explodeNearEnemyDistance>("explodeNearEnemyDistance"),

        row<&S::startEffectTemplate>("startEffectTemplate"),
        row<&S::proximityFusePrimer>("ProximityFusePrimer"),
        row<&S::minDamage>("minDamage"),
        row<&S::distToStartLoseDamage>("distToStartLoseDamage"),
        row<&S::distToMinDamage>("distToMinDamage"),
        row<&S::dieAtObjectHit>("dieAtObjectHit"),
        row<&S::isSticky>("isSticky"),
        row<&S::forceOnExplosion>("forceOnExplosion"),
        row<&S::yModOnExplosion>("YModOnExplosion"),
        row<&S::useMMOnEndEffect>("useMMOnEndEffect"),
        row<&S::noFFSound>("noFFSound"),
        row<&S::timeToRemoveTK>("timeToRemoveTK"),
        row<&S::tracerScaler>("tracerScaler"),
        row<&S::addToProjectileList>("addToProjectileList"),
        row<&S::fadeOnDist>("fadeOnDist"),
        row<&S::minDist>("minDist"),
        row<&S::maxDist>("maxDist"),
        row<&S::minDistAlpha>("minDistAlpha"),
        row<&S::maxDistAlpha>("maxDistAlpha"),
        row<&S::invisibleAtEndEffect>("invisibleAtEndEffect"),
        row<&S::damageOwner>("damageOwner"),
        row<&S::projectileType>("projectileType"),
    };
    return rows;
}

bool ProjectileTemplate::makeScript(io::IStream* stream) {
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    // The lambda fills the templateLines place, so the material line lands between damageType and
    // material2. It is written without a comparison with a default.
    projectileSettingRows().write(lines, mProjectile, ProjectileSettings(),
        [this](ScriptLines& more) { more.add("material", settings().material); });
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
