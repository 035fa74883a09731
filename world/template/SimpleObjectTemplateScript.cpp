// The script lines of a simple-object template: every setting that differs from its default, so that
// a saved template reads back the same. The lines of the settings that scripts have always carried come
// first, in their familiar order; the others follow.
#include "game/api/SimulationRate.h"
#include "world/object/ScriptText.h"
#include "world/template/SimpleObjectTemplate.h"

#include <algorithm>

namespace quor::tal2::world {

namespace {

bool allZero(const Vec3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

// Grips are written by their console constant; a value without one as its number.
void addGrip(ScriptLines& lines, unsigned char grip) {
    const char* name = grip == PGFStaticFriction ? nullptr : gripName(grip);
    if (name)
        lines.add("grip", name);
    else
        lines.add("grip", static_cast<int>(grip));
}

}  // namespace

bool SimpleObjectTemplate::makeScript(io::IStream* stream) {
    if (!ObjectTemplate::makeScript(stream))
        return false;
    if (!mSoundTemplate.makeScript(stream, mName))
        return false;

    const SimpleObjectSettings& s = mSettings;
    const SimpleObjectSettings d;  // the defaults
    ScriptLines lines;
    lines.addIf(!s.geometry.empty(), "geometry", s.geometry);
    lines.addIf(s.hasMobilePhysics, "hasMobilePhysics", 1);
    lines.addIf(s.drag != d.drag, "drag", s.drag);
    lines.addIf(!allZero(s.dragOffset), "dragOffset", s.dragOffset);
    lines.addIf(s.mass != d.mass, "mass", s.mass);
    lines.addIf(!(s.inertiaModifier == d.inertiaModifier), "inertiaModifier", s.inertiaModifier);
    lines.addIf(s.hasCollisionPhysics, "hasCollisionPhysics", 1);
    lines.addIf(s.hasResponsePhysics, "hasResponsePhysics", 1);
    lines.addIf(s.hasDecalEmitter, "hasDecalEmitter", 1);
    lines.addIf(s.hasArmor, "hasArmor", 1);
    lines.addIf(s.hitPoints != d.hitPoints, "hitpoints", s.hitPoints);
    lines.addIf(s.maxHitPoints != d.maxHitPoints, "maxHitPoints", s.maxHitPoints);
    lines.addIf(s.material != d.material, "material", s.material);
    lines.addIf(s.criticalDamage != d.criticalDamage, "criticalDamage", s.criticalDamage);
    // Armoured templates have always carried this line.
    const bool armorLine = s.hasArmor && s.hpLostWhileCriticalDamage != 0.1f / gw::g_simulationFps;
    lines.addIf(armorLine || s.hpLostWhileCriticalDamage != d.hpLostWhileCriticalDamage, "hpLostWhileCriticalDamage",
        s.hpLostWhileCriticalDamage);
    const std::size_t effects =
        std::min({mArmorEffectNames.size(), mArmorEffectPositions.size(), mArmorEffectLevels.size()});
    for (std::size_t i = 0; i < effects; ++i)
        lines.add("addArmorEffect", mArmorEffectLevels[i], mArmorEffectNames[i], mArmorEffectPositions[i]);
    lines.addIf(s.sinkInToLandAfterDeathSpeed != d.sinkInToLandAfterDeathSpeed, "sinkInToLandAfterDeathSpeed",
        s.sinkInToLandAfterDeathSpeed);
    lines.addIf(s.damageFromWater, "damageFromWater", 1);
    if (s.grip != d.grip)
        addGrip(lines, s.grip);
    lines.addIf(!s.aiTemplate.empty(), "aiTemplate", s.aiTemplate);
    lines.addIf(s.hasDynamicShadow, "hasDynamicShadow", 1);
    lines.addIf(s.explosionRadius != d.explosionRadius, "explosionRadius", s.explosionRadius);
    lines.addIf(s.explosionDamage != d.explosionDamage, "explosionDamage", s.explosionDamage);
    lines.addIf(s.explosionMaterial != d.explosionMaterial, "explosionMaterial", s.explosionMaterial);
    lines.addIf(s.explosionForce != d.explosionForce, "explosionForce", s.explosionForce);
    lines.addIf(s.explosionForceMod != d.explosionForceMod, "explosionForceMod", s.explosionForceMod);
    lines.addIf(s.explosionForceMax != d.explosionForceMax, "explosionForceMax", s.explosionForceMax);

    lines.addIf(s.isBundable != d.isBundable, "isBundable", s.isBundable);
    lines.addIf(s.hasPointPhysics, "hasPointPhysics", 1);
    lines.addIf(s.physicsFrequency != d.physicsFrequency, "physicsFrequency", s.physicsFrequency);
    lines.addIf(s.collisionGroups != d.collisionGroups, "addToCollisionGroup", s.collisionGroups);
    lines.addIf(!allZero(s.centerOfMassOffset), "centerOfMassOffset", s.centerOfMassOffset);
    lines.addIf(s.damageMod != d.damageMod, "damageMod", s.damageMod);
    lines.addIf(s.angleMod != d.angleMod, "angleMod", s.angleMod);
    lines.addIf(s.speedMod != d.speedMod, "speedMod", s.speedMod);
    lines.addIf(s.waterDamageDelay != d.waterDamageDelay, "waterDamageDelay", s.waterDamageDelay);
    lines.addIf(s.timeToLiveAfterDeath != d.timeToLiveAfterDeath, "timeToLiveAfterDeath", s.timeToLiveAfterDeath);
    // Writing the fade start switches the fade on: the switch follows it.
    lines.addIf(s.timeToStartFadeAfterDeath != d.timeToStartFadeAfterDeath, "timeToStartFadeAfterDeath",
        s.timeToStartFadeAfterDeath);
    const bool fadeSwitchedOn = s.timeToStartFadeAfterDeath != d.timeToStartFadeAfterDeath;
    lines.addIf(s.fadeAtTimeToLiveAfterDeath != d.fadeAtTimeToLiveAfterDeath || (fadeSwitchedOn && !s.fadeAtTimeToLiveAfterDeath),
        "fadeAtTimeToLiveAfterDeath", s.fadeAtTimeToLiveAfterDeath);
    lines.addIf(s.hpLostWhileUpSideDown != d.hpLostWhileUpSideDown, "hpLostWhileUpSideDown", s.hpLostWhileUpSideDown);
    lines.addIf(s.hpLostWhileDamageFromWater != d.hpLostWhileDamageFromWater, "hpLostWhileDamageFromWater",
        s.hpLostWhileDamageFromWater);
    lines.addIf(s.resetWhenRemoved, "resetWhenRemoved", 1);
    // Writing resetWhenRemoved switches canBeRepairedAndDestroyed on: the switch follows it.
    lines.addIf(s.canBeRepairedAndDestroyed != d.canBeRepairedAndDestroyed || s.resetWhenRemoved,
        "canBeRepairedAndDestroyed", s.canBeRepairedAndDestroyed);
    lines.addIf(s.noCollisionAsDestroyed, "noCollisionAsDestroyed", 1);
    lines.addIf(s.destroyed, "destroyed", 1);
    lines.addIf(s.stayAsDestroyed, "stayAsDestroyed", 1);
    lines.addIf(s.isPortalPassing, "isPortalPassing", 1);
    lines.addIf(!allZero(s.portalPassingPosition), "portalPassingPosition", s.portalPassingPosition);
    lines.addIf(s.hpLostWhileDamageFromDeepWater != d.hpLostWhileDamageFromDeepWater,
        "hpLostWhileDamageFromDeepWater", s.hpLostWhileDamageFromDeepWater);
    lines.addIf(s.damageFromDeepWater, "damageFromDeepWater", 1);
    lines.addIf(s.deepWaterLevel != d.deepWaterLevel, "deepWaterLevel", s.deepWaterLevel);
    lines.addIf(s.deepWaterDamageDelay != d.deepWaterDamageDelay, "deepWaterDamageDelay", s.deepWaterDamageDelay);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
