#pragma once
// A bot weapon: the AI's handle on one weapon object of the game, which plan statements, conditions and the
// aimer ask for ammunition, readiness, position, muzzle data and ballistics, and which turns the bot's skill
// into the game weapon's aim deviation. Every IWeapon is one. It shares its weapon template, so a registry
// reset leaves no weapon on a destroyed template.
#include "core/Matrix4.h"
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "core/Vector.h"
#include "game/ai/api/AITemplates.h"
#include "game/ai/templates/WeaponTemplateImpl.h"
#include "world/api/IObjectComponent.h"

#include <vector>

namespace quor::tal2::world {
class FireArms;
class FireArmsBundle;
}  // namespace quor::tal2::world

namespace quor::gw::ai {

class Weapon : public quor::tal2::RefCounted<IWeapon, quor::tal2::world::IObjectComponent> {
public:
    // The weapon kinds getId names.
    static constexpr int kFireArm = 0;
    static constexpr int kBase = 2;

    explicit Weapon(WeaponTemplateImpl* weaponTemplate) : mTemplate(quor::tal2::addRefed(weaponTemplate)) {}

    void setObject(quor::tal2::world::IObject* object) override { mObject = object; }
    // The weapon object went or dropped this weapon, which others may still hold.
    void detachObject() override { mObject = nullptr; }
    quor::tal2::world::IObject* getObject() const { return mObject; }
    int getId() const override { return kBase; }
    void init() override {}
    bool update() override { return true; }
    int getAmmo() override = 0;
    virtual int getNMags() = 0;
    virtual float getReloadTime() = 0;
    virtual std::vector<int> getMags() = 0;
    virtual quor::tal2::Mat4 getAbsoluteTransformation() = 0;
    virtual quor::tal2::Vec3 getPosition() = 0;
    float getGravityModifier() const { return mTemplate->getGravityModifier(); }
    float getExitVelocity() const { return mTemplate->getExitVelocity(); }
    WeaponTemplateImpl* getTemplate() const override { return mTemplate.get(); }
    virtual quor::tal2::Vec3 getProjectileOrigin() = 0;
    virtual quor::tal2::Vec3 getActiveBarellOffset() = 0;
    virtual bool hasAsynchronousFire() = 0;
    virtual bool operator==(const Weapon& other) const = 0;
    virtual bool operator==(const quor::tal2::world::FireArms& fireArms) const = 0;
    virtual bool operator==(const quor::tal2::world::FireArmsBundle&) const { return false; }
    virtual bool hasAutoReload() = 0;
    virtual bool isReadyToFire() = 0;
    float getTimeOfFiring() const override = 0;
    virtual float getHeat() = 0;
    virtual bool hasHeat() = 0;
    virtual void setFakeFire(bool) {}
    virtual bool getFakeFire() { return false; }
    void refillAmmo(float fraction) override = 0;
    virtual void setBotSkill(float skill, float firingTargetTime, float extraDeviation) = 0;
    virtual void fire() = 0;

protected:
    ~Weapon() override = default;

private:
    quor::tal2::world::IObject* mObject = nullptr;
    quor::tal2::SmartPtr<WeaponTemplateImpl> mTemplate;
};

}  // namespace quor::gw::ai
