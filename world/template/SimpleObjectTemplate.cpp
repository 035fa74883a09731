#include "world/template/SimpleObjectTemplate.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "game/api/IArmor.h"
#include "game/api/IMaterialManager.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IPhysicsSystem.h"
#include "world/api/IResponsePhysics.h"
#include "world/physics/PhysicsNode.h"
#include "world/physics/PointPhysicsNode.h"
#include "world/physics/PointResponsePhysics.h"
#include "world/physics/ResponsePhysics.h"
#include "world/physics/StaticPhysicsNode.h"
#include "world/physics/StaticResponsePhysics.h"
#include "world/template/SimpleObject.h"

namespace quor::tal2::world {

IBase* SimpleObjectTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<SimpleObjectTemplate>(iid, outer);
}

IObjectTemplate* SimpleObjectTemplate::queryImplementation(unsigned int templateClassId) {
    return templateClassId == CID_SimpleObjectTemplate ? this : ObjectTemplate::queryImplementation(templateClassId);
}

IObject* SimpleObjectTemplate::createObject() { return new SimpleObject(this); }

void addToNodeManager(IPhysicsNode* node) {
    // Without the manager the node stays attached and unlisted.
    if (physicsNodeManager)
        physicsNodeManager->addPhysicsNode(node);
    else
        debugError() << "No physicsNodeManager allocated.";
}

void SimpleObjectTemplate::setPhysicsComponent(IObject*) const {
    debugError() << "Should not set PhysicsComponent but PhysicsNodeComponent!";
}

void SimpleObjectTemplate::removePhysicsComponent(IObject*) const {
    debugError() << "Removing physicsComponent, not physicsNodeComponent!";
}

void SimpleObjectTemplate::setPhysicsNodeComponent(ICompositeObject* object) const {
    const SimpleObjectSettings& s = mSettings;
    // Each kind from its class's pool; the node keeps the reference it was made with until its removal.
    IPhysicsNode* node = !object               ? nullptr
                         : !s.hasMobilePhysics ? static_cast<IPhysicsNode*>(new StaticPhysicsNode())
                         : s.hasPointPhysics   ? static_cast<IPhysicsNode*>(new PointPhysicsNode())
                                               : static_cast<IPhysicsNode*>(new PhysicsNode());
    if (!node)
        return;
    node->setCompositeObject(object);
    object->setComponent(IID_IPhysicsNode, node);
    if (!s.hasMobilePhysics)
        return;  // a static node gets no mass settings and is never stepped
    object->updateFlags(OFIsDynamic, 0);
    node->setDrag(s.drag);
    node->setDragOffset(s.dragOffset);
    node->setMass(s.mass);
    if (!s.hasPointPhysics)
        node->setCenterOfMassOffset(s.centerOfMassOffset);
    node->setInertiaModifier(s.inertiaModifier);
    addToNodeManager(node);
}

void SimpleObjectTemplate::removePhysicsNodeComponent(ICompositeObject* object) const {
    auto* node = object ? static_cast<IPhysicsNode*>(object->queryComponent(IID_IPhysicsNode, IID_IPhysicsNode))
                        : nullptr;
    if (!node)
        return;
    if (physicsNodeManager)
        physicsNodeManager->removePhysicsNode(node);
    object->setComponent(IID_IPhysicsNode, nullptr);
    node->release();
}

void SimpleObjectTemplate::setResponsePhysicsComponent(ICompositeObject* object) const {
    const SimpleObjectSettings& s = mSettings;
    // Kept, like the node, until removeResponsePhysicsComponent.
    IResponsePhysics* response = !object              ? nullptr
                                 : s.hasPointPhysics  ? static_cast<IResponsePhysics*>(new PointResponsePhysics())
                                 : s.hasMobilePhysics ? static_cast<IResponsePhysics*>(new ResponsePhysics())
                                                      : static_cast<IResponsePhysics*>(new StaticResponsePhysics());
    if (!response)
        return;
    object->setComponent(IID_IResponsePhysics, response);
    response->setObject(object);
    response->setPermanentGrip(s.grip);
    response->addToCollisionGroup(s.collisionGroups);
    if (responsePhysicsManager)
        responsePhysicsManager->addObject(object);
    else
        debugError() << "No responsePhysicsManager allocated.";  // the component stays attached
}

void SimpleObjectTemplate::removeResponsePhysicsComponent(ICompositeObject* object) const {
    IResponsePhysics* response = object ? object->mResponsePhysics.get() : nullptr;
    if (!response)
        return;
    if (responsePhysicsManager)
        responsePhysicsManager->removeObject(object);
    object->setComponent(IID_IResponsePhysics, nullptr);
    response->release();
}

void SimpleObjectTemplate::setArmorComponent(IObject* object) const {
    if (mEffectsPending) {
        for (std::size_t i = 0; i < mArmorEffectNames.size(); ++i)
            addEffect(mArmorEffectNames[i], mArmorEffectPositions[i], mArmorEffectLevels[i]);
        mEffectsPending = false;
    }
    SmartPtr<IArmor> armor(materialManager ? materialManager->createArmor(mEffects) : nullptr);
    if (!armor) {
        debugError() << "mem err: no armour for an object of " << mName
                     << (materialManager ? " (the material manager made none)" : " (no material manager)");
        return;
    }
    // The hit points come from the object's own template, which may be a derived one.
    const auto* own = dynamic_cast<const SimpleObjectTemplate*>(object->getTemplate());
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
    object->setComponent(IID_IArmor, armor);
}

void SimpleObjectTemplate::removeArmorComponent(IObject* object) const {
    if (object)
        object->setComponent(IID_IArmor, nullptr);
}

void SimpleObjectTemplate::addArmorEffect(int level, const std::string& templateName, const Vec3& position) {
    mArmorEffectNames.push_back(templateName);
    mArmorEffectPositions.push_back(position);
    mArmorEffectLevels.push_back(level);
}

void SimpleObjectTemplate::addEffect(const std::string& templateName, const Vec3& position, int level) const {
    if (equalsIgnoreCase(templateName, "none")) {
        mEffects.try_emplace(level);
        return;
    }
    IObjectTemplate* effect = objectTemplateManager ? objectTemplateManager->getTemplate(templateName) : nullptr;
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
