// The commands of projectile templates: the life time, the effects, the explosion, the damage fall-off,
// the collision rules, the proximity fuse, the tracer and the settings kept for scripts.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/projectile/ProjectileTemplate.h"
#include "world/template/SettingConsole.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_ProjectileTemplate;
using Projectile = tal2::world::ProjectileTemplate;

using ProjectileSettings = tal2::world::ProjectileSettings;
using ProjectileRows = tal2::world::SettingConsole<Projectile, CID_ProjectileTemplate,
    tal2::world::projectileSettingRows, &Projectile::projectileSettings>;

// Only the radius row needs this, because the other rows reach their fields through
// ProjectileRows. It is evaluated as the command runs, so it follows a change of active template
// between two script lines.
Projectile* projectile() { return activeTemplateOf<Projectile, CID_ProjectileTemplate>(); }

}  // namespace

// Gives access to a table that is built once, on first use, and lives until the program ends.
// Callers share that one object, and it is const, so rows can be added or removed only in the list
// below. Because the list runs once, a row must not depend on which template is active during the
// first call.
const ConsoleTable& projectileTemplateCommands() {
    // Radius is the one setting here that is not a plain row. Its name still comes from the
    // settings rows by nameOf, but its value passes through getRadius and setRadius, so whatever
    // those functions do besides storing the number is kept. Making it a plain row would leave
    // them out. For a new field, use ProjectileRows::row unless the template has functions of its
    // own that must see the change.
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        ProjectileRows::row<&ProjectileSettings::timeToLive>(),
        ProjectileRows::row<&ProjectileSettings::damageType>(),
        ProjectileRows::row<&ProjectileSettings::explodeNearEnemyDistance>(),
        ProjectileRows::row<&ProjectileSettings::gravityModifier>(),
        ProjectileRows::row<&ProjectileSettings::endEffectTemplate>(),
        ProjectileRows::row<&ProjectileSettings::startEffectTemplate>(),
        ProjectileRows::row<&ProjectileSettings::hasCollisionEffect>(),
        ProjectileRows::row<&ProjectileSettings::hasOnTimeEffect>(),
        ProjectileRows::row<&ProjectileSettings::invisibleAtEndEffect>(),
        ProjectileRows::row<&ProjectileSettings::dieAfterColl>(),
        ProjectileRows::row<&ProjectileSettings::dieAtObjectHit>(),
        ProjectileRows::row<&ProjectileSettings::stopAtEndEffect>(),
        ProjectileRows::row<&ProjectileSettings::invisible>(),
        ProjectileRows::row<&ProjectileSettings::material2>(),
        onActive<Projectile, CID_ProjectileTemplate>(property(ProjectileRows::nameOf<&ProjectileSettings::radius>(),
            on(projectile, &Projectile::getRadius), on(projectile, &Projectile::setRadius))),
        ProjectileRows::row<&ProjectileSettings::minDamage>(),
        ProjectileRows::row<&ProjectileSettings::distToStartLoseDamage>(),
        ProjectileRows::row<&ProjectileSettings::distToMinDamage>(),
        ProjectileRows::row<&ProjectileSettings::isSticky>(),
        ProjectileRows::row<&ProjectileSettings::damageOwner>(),
        ProjectileRows::row<&ProjectileSettings::detonateOnWaterCollision>(),
        ProjectileRows::row<&ProjectileSettings::forceOnExplosion>(),
        ProjectileRows::row<&ProjectileSettings::tracerScaler>(),
        ProjectileRows::row<&ProjectileSettings::fadeOnDist>(),
        ProjectileRows::row<&ProjectileSettings::minDist>(),
        ProjectileRows::row<&ProjectileSettings::maxDist>(),
        ProjectileRows::row<&ProjectileSettings::minDistAlpha>(),
        ProjectileRows::row<&ProjectileSettings::maxDistAlpha>(),
        ProjectileRows::row<&ProjectileSettings::yModOnExplosion>(),
        ProjectileRows::row<&ProjectileSettings::useMMOnEndEffect>(),
        ProjectileRows::row<&ProjectileSettings::noFFSound>(),
        ProjectileRows::row<&ProjectileSettings::timeToRemoveTK>(),
        ProjectileRows::row<&ProjectileSettings::addToProjectileList>(),
        ProjectileRows::row<&ProjectileSettings::projectileType>(),
        ProjectileRows::row<&ProjectileSettings::proximityFusePrimer>(),
    };
    // Returned by reference, which is sound because the table is static; a plain local would be
    // gone by the time the caller used it.
    return table;
}

}  // namespace quor::gw::bindings
