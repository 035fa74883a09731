#pragma once
// SimpleObjectTemplate: the template of simple objects and the base of nearly every other template
// class. It holds the geometry, physics, armour, destruction and sound settings, gives its objects their
// physics and armour components, and writes itself back as console lines.
#include "core/Vector.h"
#include "world/api/DamageEffects.h"
#include "world/api/GameObjectKinds.h"
#include "world/template/ObjectTemplate.h"
#include "world/object/PhysicsGripFlags.h"
#include "world/template/SimpleSoundTemplate.h"

#include <string>
#include <vector>

namespace quor::tal2::world {

class ICompositeObject;
class IPhysicsNode;
template <class S>
class SettingRows;

inline constexpr unsigned int CID_SimpleObjectTemplate = 38014;

// The settings, each with its default.
struct SimpleObjectSettings {
    std::string geometry;
    std::string aiTemplate;
    float drag = 0.0f;
    Vec3 dragOffset;
    float mass = 1.0f;
    Vec3 centerOfMassOffset;
    Vec3 inertiaModifier{1.0f, 1.0f, 1.0f};
    bool hasMobilePhysics = false;
    bool hasCollisionPhysics = false;
    bool hasResponsePhysics = false;  // stored and written; every object gets response physics
    bool hasPointPhysics = false;
    bool isBundable = true;
    bool hasDynamicShadow = false;
    bool hasDecalEmitter = false;
    unsigned char grip = PGFContactGrip;
    int physicsFrequency = 0;
    unsigned int collisionGroups = 0;
    bool hasArmor = false;
    unsigned int hitPoints = 10;
    unsigned int maxHitPoints = 10;
    int material = -1;
    float damageMod = 1.0f;
    float angleMod = 0.0f;
    float speedMod = 0.05f;
    bool damageFromWater = false;
    float waterDamageDelay = 0.0f;
    float timeToLiveAfterDeath = 10.0f;
    bool fadeAtTimeToLiveAfterDeath = true;
    float timeToStartFadeAfterDeath = 8.0f;
    bool resetWhenRemoved = false;
    float criticalDamage = 0.0f;
    float sinkInToLandAfterDeathSpeed = 0.0f;
    float explosionRadius = 15.0f;
    float explosionDamage = 10.0f;
    int explosionMaterial = 204;
    float explosionForce = 150.0f;
    float explosionForceMod = 1.0f;
    float explosionForceMax = 300.0f;
    float hpLostWhileCriticalDamage = 1.0f;
    float hpLostWhileUpSideDown = 1.0f;
    float hpLostWhileDamageFromWater = 1.0f;
    bool noCollisionAsDestroyed = false;
    bool destroyed = false;
    bool canBeRepairedAndDestroyed = false;
    bool stayAsDestroyed = false;
    bool isPortalPassing = false;
    Vec3 portalPassingPosition;
    float hpLostWhileDamageFromDeepWater = 1.0f;
    bool damageFromDeepWater = false;
    float deepWaterLevel = 0.0f;
    float deepWaterDamageDelay = 1.0f;
};

// In the order of the saved lines, with the armour effects among them.
const SettingRows<SimpleObjectSettings>& simpleObjectSettingRows();

class SimpleObjectTemplate : public CountedTemplate<ObjectTemplate> {
public:
    SimpleObjectTemplate() = default;

    static IBase* create(unsigned int iid, IBase* outer);

    unsigned int getClassID() const override { return CID_SimpleObjectTemplate; }
    IObjectTemplate* queryImplementation(unsigned int templateClassId) override;
    // A SimpleObject on this template, not initialised; null without the object pool.
    IObject* createObject() override;
    // The header lines, the sound lines, then one line per setting that differs from its default.
    bool makeScript(io::IStream* stream) override;

    virtual void setGeometry(const std::string& name) { mSettings.geometry = name; }
    // Both only report: a simple object gets a physics node, not a physics component.
    virtual void setPhysicsComponent(IObject* object) const;
    virtual void removePhysicsComponent(IObject* object) const;
    // The physics node and response kinds the settings ask for; defined with the physics, whose component
    // classes they construct (world/physics/SimpleObjectTemplatePhysics.cpp).
    virtual void setPhysicsNodeComponent(ICompositeObject* object) const;
    virtual void removePhysicsNodeComponent(ICompositeObject* object) const;
    virtual void setResponsePhysicsComponent(ICompositeObject* object) const;
    virtual void removeResponsePhysicsComponent(ICompositeObject* object) const;
    // The first armoured object resolves the armour effect records into the effect map.
    virtual void setArmorComponent(IObject* object) const;
    virtual void removeArmorComponent(IObject* object) const;

    const SimpleObjectSettings& settings() const { return mSettings; }
    SimpleObjectSettings& settings() { return mSettings; }
    // The low 8 bits are kept.
    void setGrip(int grip) { mSettings.grip = static_cast<unsigned char>(grip); }
    int getGrip() const { return mSettings.grip; }
    // Records an effect; its template is looked up when the first armoured object is made.
    void addArmorEffect(int level, const std::string& templateName, const Vec3& position);
    const DamageEffectMap& getEffectMap() const { return mEffects; }

    SimpleSoundTemplate& getSoundTemplate() { return mSoundTemplate; }
    const SimpleSoundTemplate& getSoundTemplate() const { return mSoundTemplate; }

protected:
    ~SimpleObjectTemplate() override = default;

    // One record into the effect map: "none" gives the level no record; an unknown template is dropped.
    void addEffect(const std::string& templateName, const Vec3& position, int level) const;

    SimpleObjectSettings mSettings;
    std::vector<std::string> mArmorEffectNames;
    std::vector<Vec3> mArmorEffectPositions;
    std::vector<int> mArmorEffectLevels;
    // Resolved once, when the first armoured object is made; the armours refer to it.
    mutable DamageEffectMap mEffects;
    mutable bool mEffectsPending = true;
    SimpleSoundTemplate mSoundTemplate;
};

}  // namespace quor::tal2::world
