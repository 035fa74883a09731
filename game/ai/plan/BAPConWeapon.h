#pragma once
// Conditions on the weapon a plan variable holds: its heat, with hysteresis between an upper and a lower
// limit, and its first magazine, either low (at most the amount variable's rounds) or changed from the
// amount. A variable that holds no weapon reads as false.
#include "game/ai/plan/BAPCondition.h"

namespace quor::gw::ai {

template <class T>
class BAPVariable;
class Weapon;

class BAPConWeapon : public BAPCondition {
protected:
    // The variable is the plan's.
    explicit BAPConWeapon(BAPVariable<Weapon*>* weapon) : mWeapon(weapon) {}
    // Null while the variable holds none.
    Weapon* weapon() const;

private:
    BAPVariable<Weapon*>* mWeapon;
};

class BAPConWeaponHeat : public BAPConWeapon {
public:
    // True while the weapon is cool: false from the upper limit on until it has cooled to the lower one.
    BAPConWeaponHeat(BAPVariable<Weapon*>* weapon, float limit) : BAPConWeaponHeat(weapon, limit, limit) {}
    BAPConWeaponHeat(BAPVariable<Weapon*>* weapon, float upper, float lower)
        : BAPConWeapon(weapon), mUpper(upper), mLower(lower) {}

    bool evaluate(Bot* bot) override;
    int getConditionType() const override { return 39; }

    TARVOS_AI_POOLED;

private:
    float mUpper;
    float mLower;
    bool mOverheated = false;
};

class BAPConWeaponMagAmmo : public BAPConWeapon {
public:
    // The amount variable is the plan's.
    BAPConWeaponMagAmmo(BAPVariable<Weapon*>* weapon, BAPVariable<int>* amount, bool detectChange)
        : BAPConWeapon(weapon), mDetectChange(detectChange), mAmount(amount) {}

    bool evaluate(Bot* bot) override;
    int getConditionType() const override { return 36; }

    TARVOS_AI_POOLED;

private:
    bool mDetectChange;
    BAPVariable<int>* mAmount;
};

}  // namespace quor::gw::ai
