#pragma once
// The bots' description of a weapon, named like the weapon's object template: ranges, ballistics for the
// aimer, deviation, the keys that select and fire it and a strength per battle-strength class. It makes the
// bot weapons of its weapon objects, which share it with the registry; its ballistics are measured on the
// first weapon that initialises.
#include "core/RefCounted.h"
#include "game/ai/api/AITemplates.h"
#include "game/ai/templates/Strengths.h"

namespace quor::gw::ai {

struct WeaponSettings {
    bool burst = false;
    bool indirect = false;
    bool isThrown = false;
    bool healing = false;
    bool useAimerOnly = false;
    float drag = 0.0f;
    float minRange = 0.0f;
    float maxRange = 0.0f;
    float soundSphereRadius = 0.0f;
    // Taken from the weapon at initialisation while still 0.
    float exitVelocity = 0.0f;
    float deviation = 5.0f;
    float deviationCorrectionTime = 10.0f;
    // Player input ids; 55 is no input.
    int weaponActivate = 55;
    int weaponFire = 55;
};

class WeaponTemplateImpl final : public quor::tal2::RefCounted<quor::tal2::IBase>, public WeaponTemplate {
public:
    explicit WeaponTemplateImpl(int strengthClasses);

    // A Real (real) or Known bot weapon of a fire-arms or hand-fire-arms object; null for any other, and
    // "FireArmsBundle no longer supported." for a bundle.
    IWeapon* createWeapon(bool real, quor::tal2::world::IObject* weaponObject) override;
    // The first weapon's measures, once: false (and nothing changes) when already initialised.
    bool init(float drag, float gravityModifier, float exitVelocity, int projectileMaterial, int ammunition,
        int refillAmount);
    bool isInitialised() const { return mInitialised; }

    const WeaponSettings& settings() const { return mSettings; }
    void setBurst(bool on) { mSettings.burst = on; }
    bool getBurst() const { return mSettings.burst; }
    void setIndirect(bool on) { mSettings.indirect = on; }
    bool getIndirect() const { return mSettings.indirect; }
    void setIsThrown(bool on) { mSettings.isThrown = on; }
    bool getIsThrown() const { return mSettings.isThrown; }
    void setHealing(bool on) { mSettings.healing = on; }
    bool getHealing() const override { return mSettings.healing; }
    void setUseAimerOnly(bool on) { mSettings.useAimerOnly = on; }
    bool getUseAimerOnly() const { return mSettings.useAimerOnly; }
    void setDrag(float drag) { mSettings.drag = drag; }
    float getDrag() const { return mSettings.drag; }
    void setMinRange(float range) { mSettings.minRange = range; }
    float getMinRange() const { return mSettings.minRange; }
    void setMaxRange(float range) { mSettings.maxRange = range; }
    float getMaxRange() const override { return mSettings.maxRange; }
    void setSoundSphereRadius(float radius) { mSettings.soundSphereRadius = radius; }
    float getSoundSphereRadius() const override { return mSettings.soundSphereRadius; }
    void setExitVelocity(float velocity) { mSettings.exitVelocity = velocity; }
    float getExitVelocity() const { return mSettings.exitVelocity; }
    void setDeviation(float deviation) { mSettings.deviation = deviation; }
    float getDeviation() const { return mSettings.deviation; }
    // A time of 0 keeps the inverse it had.
    void setDeviationCorrectionTime(float seconds);
    float getDeviationCorrectionTime() const { return mSettings.deviationCorrectionTime; }
    float getInverseDeviationCorrectionTime() const { return mInverseCorrectionTime; }
    void setStrength(int strengthClass, int value) { mStrengths.set(strengthClass, value); }
    int getStrength(int strengthClass) const override { return mStrengths.get(strengthClass); }
    // The strength classes the template holds, from 0.
    int getStrengthCount() const { return mStrengths.size(); }
    void setWeaponActivate(int input) { mSettings.weaponActivate = input; }
    int getWeaponActivate() const override { return mSettings.weaponActivate; }
    void setWeaponFire(int input) { mSettings.weaponFire = input; }
    int getWeaponFire() const override { return mSettings.weaponFire; }

    // Measured at initialisation (or, radius and drag, by an armament plug-in template).
    int getProjectileMaterial() const { return mProjectileMaterial; }
    int getRefillAmount() const { return mRefillAmount; }
    int getAmmoAtInit() const { return mAmmoAtInit; }
    void setProjectileRadius(float radius) { mProjectileRadius = radius; }
    float getProjectileRadius() const { return mProjectileRadius; }
    float getGravityModifier() const { return mGravityModifier; }

private:
    ~WeaponTemplateImpl() override = default;

    WeaponSettings mSettings;
    Strengths mStrengths;
    bool mInitialised = false;
    int mProjectileMaterial = -1;
    int mRefillAmount = 0;
    int mAmmoAtInit = 0;
    float mProjectileRadius = 0.0f;
    float mGravityModifier = 0.0f;
    float mInverseCorrectionTime = 0.1f;
};

}  // namespace quor::gw::ai
