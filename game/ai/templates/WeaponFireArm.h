#pragma once
// The bot weapon of a fire-arms or hand-fire-arms object. The Real kind reads the game weapon live and is
// that object's own component; the Known kind is a side's snapshot of another object's weapon, refreshed
// by update. Both come from their class pools.
//
// Neither keeps a game weapon that may be gone: the Real kind forgets its gun when the gun lets go of it,
// and the Known kind reaches the gun only through the Real weapon it copies, which it holds. A weapon
// without its gun answers from its snapshot, or with nothing (no ammunition, not ready, zero vectors).
#include "game/ai/path/MemoryPool.h"
#include "game/ai/templates/Weapon.h"

#include <memory>

namespace quor::gw::ai {

class WeaponFireArm : public Weapon {
public:
    WeaponFireArm(quor::tal2::world::FireArms* fireArms, WeaponTemplateImpl* weaponTemplate);

    int getId() const override { return kFireArm; }
    void detachObject() override;
    // Another side's snapshot of this weapon, with one reference; null when the pool gives no memory.
    IWeapon* createKnown() override;
    // Registers for the game weapon's shots (once); the first weapon of a template measures its ballistics.
    void init() override;
    float getReloadTime() override;
    std::vector<int> getMags() override;
    quor::tal2::Vec3 getProjectileOrigin() override;
    quor::tal2::Vec3 getActiveBarellOffset() override;
    bool hasAsynchronousFire() override;
    bool operator==(const Weapon& other) const override;
    bool operator==(const quor::tal2::world::FireArms& fireArms) const override { return &fireArms == getFireArms(); }
    using Weapon::operator==;
    bool hasAutoReload() override;
    // -1 until the first shot.
    float getTimeOfFiring() const override { return mTimeOfFiring; }
    bool hasHeat() override;
    // Whole rounds of fraction x the template's refill amount; the fractions left over add up.
    void refillAmmo(float fraction) override;
    // The game weapon's deviation for a bot of the skill, from the time it chose its target.
    void setBotSkill(float skill, float firingTargetTime, float extraDeviation) override;
    // The game weapon fired: the AI's game time.
    void fire() override;

    // The game weapon; null once it is gone.
    virtual quor::tal2::world::FireArms* getFireArms() const { return mFireArms; }

protected:
    ~WeaponFireArm() override;

private:
    class FireCallback;

    void measureTemplate(quor::tal2::world::FireArms& fireArms);
    void forgetFireArms();

    quor::tal2::world::FireArms* mFireArms;
    std::unique_ptr<FireCallback> mFireCallback;
    float mTimeOfFiring = -1.0f;
    float mRefillRemainder = 0.0f;
};

class WeaponFireArmReal final : public WeaponFireArm {
    TARVOS_AI_POOLED;

public:
    using WeaponFireArm::WeaponFireArm;

    // The game weapon's total ammunition (negative: unlimited, and then -1 magazines).
    int getAmmo() override;
    int getNMags() override;
    std::vector<int> getMags() override;
    quor::tal2::Mat4 getAbsoluteTransformation() override;
    quor::tal2::Vec3 getPosition() override;
    bool isReadyToFire() override;
    float getHeat() override;
    // Riders' weapons fire for show.
    void setFakeFire(bool fake) override;
    bool getFakeFire() override;
};

class WeaponFireArmKnown final : public WeaponFireArm {
    TARVOS_AI_POOLED;

public:
    // A copy of the Real weapon's gun.
    explicit WeaponFireArmKnown(WeaponFireArm* source);
    // A copy of the gun, refreshed through the gun's own bot weapon; without one it stays as first seen.
    WeaponFireArmKnown(quor::tal2::world::FireArms* fireArms, WeaponTemplateImpl* weaponTemplate);

    quor::tal2::world::FireArms* getFireArms() const override { return mSource ? mSource->getFireArms() : nullptr; }

    // A fresh snapshot; magazines kept while the weapon has no ammunition.
    bool update() override;
    int getAmmo() override { return static_cast<int>(mAmmo); }
    int getNMags() override { return static_cast<int>(mMags.size()); }
    std::vector<int> getMags() override { return mMags; }
    quor::tal2::Mat4 getAbsoluteTransformation() override { return mTransformation; }
    quor::tal2::Vec3 getPosition() override { return mPosition; }
    bool isReadyToFire() override { return mReadyToFire; }
    float getHeat() override { return mHeat; }

private:
    void snapshot(quor::tal2::world::FireArms* fireArms);

    quor::tal2::SmartPtr<WeaponFireArm> mSource;
    quor::tal2::Vec3 mPosition{0.0f, 0.0f, 0.0f};
    quor::tal2::Mat4 mTransformation;
    float mAmmo = 0.0f;
    std::vector<int> mMags;
    bool mReadyToFire = false;
    float mHeat = 0.0f;
};

}  // namespace quor::gw::ai
