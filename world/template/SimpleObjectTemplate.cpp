/*
 * Makes simple objects and equips them with armour from the stored settings. Armour effects are
 * first recorded by name and then resolved into one map by the first call of setArmorComponent, so
 * they must all be recorded before an armoured object is made. That map is handed to each armour
 * created afterwards.
 */
#include "world/template/SimpleObjectTemplate.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "game/api/IArmor.h"
#include "game/api/IMaterialManager.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/template/SimpleObject.h"

namespace quor::tal2::world {

IBase* SimpleObjectTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<SimpleObjectTemplate>(iid, outer);
}

// Answers for its own class id and passes the others to the base.
IObjectTemplate* SimpleObjectTemplate::queryImplementation(unsigned int templateClassId) {
    return templateClassId == CID_SimpleObjectTemplate ? this : ObjectTemplate::queryImplementation(templateClassId);
}

IObject* SimpleObjectTemplate::createObject() { return new SimpleObject(this); }

// The SimpleObject constructor calls this when isBundable is off. Without an override in a derived
// template, that call attaches nothing.
void SimpleObjectTemplate::setPhysicsComponent(IObject*) const {
    debugError() << "Should not set PhysicsComponent but PhysicsNodeComponent!";
}

void SimpleObjectTemplate::removePhysicsComponent(IObject*) const {
    debugError() << "Removing physicsComponent, not physicsNodeComponent!";
}

void SimpleObjectTemplate::setArmorComponent(IObject* object) const {
    // Effect templates may be defined after this one, so the names are looked up this late. The
    // flag is cleared for good, and an effect recorded afterwards is not picked up here.
    if (mEffectsPending) {
        for (std::size_t i = 0; i < mArmorEffectNames.size(); ++i)
            addEffect(mArmorEffectNames[i], mArmorEffectPositions[i], mArmorEffectLevels[i]);
        mEffectsPending = false;
    }
    // On failure the object simply stays without armour, which its update and collision code allow
    // for.
    SmartPtr<IArmor> armor(materialManager ? materialManager->createArmor(mEffects) : nullptr);
    if (!armor) {
        debugError() << "mem err: no armour for an object of " << mName
                     << (materialManager ? " (the material manager made none)" : " (no material manager)");
        return;
    }
    // The hit points come from the object's own template, which may be a derived one.
    const auto* own = dynamic_cast<const SimpleObjectTemplate*>(object->getTemplate());
    // Only the two hit point values come from there; the remaining values are read from this
    // template. An object whose template is no SimpleObjectTemplate falls back to this one for all
    // of them.
    const SimpleObjectSettings& s = own ? own->mSettings : mSettings;
    armor->init(object);
    armor->setMaxHitPoints(static_cast<float>(s.maxHitPoints));
    armor->setHitPoints(static_cast<float>(s.hitPoints));
    armor->setDamageMod(mSettings.damageMod);
    armor->setDamageFromWater(mSettings.damageFromWater);
    armor->setSpeedMod(mSettings.speedMod);
    armor->setCriticalDamage(mSettings.criticalDamage);
    armor->setAngleMod(mSettings.angleMod);
    armor->setExplosionRadius(mSettings.explosionRadius);
    armor->setExplosionMaterial(mSettings.explosionMaterial);
    armor->setExplosionDamage(mSettings.explosionDamage);
    armor->setExplosionForce(mSettings.explosionForce);
    armor->setExplosionForceMod(mSettings.explosionForceMod);
    armor->setExplosionForceMax(mSettings.explosionForceMax);
    armor->setHpLostWhileCriticalDamage(mSettings.hpLostWhileCriticalDamage);
    armor->setHpLostWhileUpSideDown(mSettings.hpLostWhileUpSideDown);
    armor->setHpLostWhileDamageFromWater(mSettings.hpLostWhileDamageFromWater);
    armor->setCanBeRepairedAndDestroyed(mSettings.canBeRepairedAndDestroyed);
    armor->setWaterDamageDelay(mSettings.waterDamageDelay);
    armor->setHpLostWhileDamageFromDeepWater(mSettings.hpLostWhileDamageFromDeepWater);
    armor->setDamageFromDeepWater(mSettings.damageFromDeepWater);
    armor->setDeepWaterLevel(mSettings.deepWaterLevel);
    armor->setDeepWaterDamageDelay(mSettings.deepWaterDamageDelay);
    // Attached last, so the object never carries half-configured armour.
    object->setComponent(IID_IArmor, armor);
}

void SimpleObjectTemplate::removeArmorComponent(IObject* object) const {
    if (object)
        object->setComponent(IID_IArmor, nullptr);
}

// The three lists are read by a common index, so each record must add one entry to every list.
void SimpleObjectTemplate::addArmorEffect(int level, const std::string& templateName, const Vec3& position) {
    mArmorEffectNames.push_back(templateName);
    mArmorEffectPositions.push_back(position);
    mArmorEffectLevels.push_back(level);
}

// The first usable record decides a level. If "none" comes first, the level holds a null entry and
// later effects are refused; if an effect comes first, a later "none" changes nothing, because
// try_emplace keeps an existing entry.
void SimpleObjectTemplate::addEffect(const std::string& templateName, const Vec3& position, int level) const {
    if (equalsIgnoreCase(templateName, "none")) {
        mEffects.try_emplace(level);
        return;
    }
    IObjectTemplate* effect = objectTemplateManager ? objectTemplateManager->getTemplate(templateName) : nullptr;
    // Leaving before the map is touched keeps an unknown name from creating a null entry, which
    // would silence the level as "none" does.
    if (!effect)
        return;
    auto [entry, added] = mEffects.try_emplace(level);
    if (added)
        entry->second = std::make_unique<DamageEffects>();
    else if (!entry->second)
        return;  // the level was given "none": it keeps showing nothing
    entry->second->mTemplates.push_back(effect);
    entry->second->mPositions.push_back(position);
}

}  // namespace quor::tal2::world
