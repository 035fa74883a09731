/*
 * Reads the weapon from the plan's variable on each evaluation, so a changed weapon is picked up
 * at once. Only the heat condition carries state from one evaluation to the next.
 */
#include "game/ai/plan/BAPConWeapon.h"

#include "game/ai/plan/BAPVariable.h"
#include "game/ai/templates/Weapon.h"

namespace quor::gw::ai {

constinit MemoryPool BAPConWeaponHeat::s_pool(sizeof(BAPConWeaponHeat), 10);
constinit MemoryPool BAPConWeaponMagAmmo::s_pool(sizeof(BAPConWeaponMagAmmo), 10);

Weapon* BAPConWeapon::weapon() const { return mWeapon ? mWeapon->value : nullptr; }

bool BAPConWeaponHeat::evaluate(Bot*) {
    Weapon* held = weapon();
    if (!held)
        return false;
    const float heat = held->getHeat();
    if (mOverheated) {
        // With limits 0.8 and 0.3, a heat of 0.8 trips the flag, 0.5 keeps it set and 0.3 clears
        // it.
        mOverheated = heat > mLower;
        return !mOverheated;
    }
    mOverheated = heat >= mUpper;
    return !mOverheated;
}

bool BAPConWeaponMagAmmo::evaluate(Bot*) {
    Weapon* held = weapon();
    if (!held || !mAmount)
        return false;
    const int mags = held->getNMags(), amount = mAmount->value;
    if (mags < 0)
        return false;
    // No magazines counts as zero rounds, so it is low, or changed from any amount but 0.
    if (mags == 0)
        return !mDetectChange || amount != 0;
    const std::vector<int> rounds = held->getMags();
    if (rounds.empty())
        return false;
    if (mDetectChange)
        return rounds.front() != amount;
    return rounds.front() >= 0 && amount >= rounds.front();
}

}  // namespace quor::gw::ai
