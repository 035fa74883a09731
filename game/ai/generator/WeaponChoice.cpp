/*
 * Picks a weapon index by walking the armament list once and keeping the best candidate so far.
 * All three choices share one filter for usable entries and differ in how they treat range, kind
 * and the current weapon.
 */
#include "game/ai/generator/WeaponChoice.h"

#include "game/ai/templates/Weapon.h"

namespace quor::gw::ai {

namespace {

// The bot weapon with its template, or null.
Weapon* usable(IWeapon* entry) {
    // The cast turns a null entry or another kind of weapon into null. Only an ammunition count of
    // exactly 0 rules a weapon out, so a negative count passes.
    auto* weapon = dynamic_cast<Weapon*>(entry);
    return weapon && weapon->getTemplate() && weapon->getAmmo() != 0 ? weapon : nullptr;
}

int valueOf(int strength, int index, int currentWeapon) {
    return index == currentWeapon ? static_cast<int>(static_cast<float>(strength) * 3.0f) : strength;
}

}  // namespace

int choseWeapon(const std::vector<IWeapon*>& weapons, int currentWeapon, float distance, int strengthType,
    bool directOnly, bool healing) {
    int best = -1;
    int bestValue = 0;
    bool inRangeFound = false;
    for (int i = 0; i < static_cast<int>(weapons.size()); ++i) {
        Weapon* weapon = usable(weapons[static_cast<std::size_t>(i)]);
        if (!weapon)
            continue;
        const WeaponTemplateImpl& kind = *weapon->getTemplate();
        if (kind.getHealing() != healing || (directOnly && kind.getIndirect()))
            continue;
        const int strength = kind.getStrength(strengthType);
        if (strength <= 0)
            continue;
        const bool inRange = kind.getMinRange() < distance && distance < kind.getMaxRange();
        bool take = false;
        if (inRange) {
            // The first weapon in range replaces any choice from outside, however strong. After
            // that the plain strength is compared with the stored value: a current weapon of 10
            // taken first stores 30, so a later 25 loses and a later 30 wins.
            take = !inRangeFound || strength >= bestValue;
            inRangeFound = true;
        } else {
            take = !inRangeFound && strength > bestValue;
        }
        if (take) {
            best = i;
            bestValue = valueOf(strength, i, currentWeapon);
        }
    }
    return best;
}

int choseWeaponDistanceIndependent(int currentWeapon, int strengthType, const std::vector<IWeapon*>& weapons,
    unsigned int allowedKinds) {
    int best = -1;
    int bestValue = 0;
    for (int i = 0; i < static_cast<int>(weapons.size()); ++i) {
        Weapon* weapon = usable(weapons[static_cast<std::size_t>(i)]);
        if (!weapon)
            continue;
        const WeaponTemplateImpl& kind = *weapon->getTemplate();
        if (kind.getHealing() && !(allowedKinds & WKHealing))
            continue;
        // A healing weapon must pass this test too, so WKHealing alone admits nothing; a direct
        // healing weapon needs WKHealing and WKDirect together.
        if (kind.getIndirect() ? !(allowedKinds & WKIndirect) : !(allowedKinds & WKDirect))
            continue;
        const int strength = kind.getStrength(strengthType);
        if (strength <= 0)
            continue;
        // Here the tripling comes before the comparison, so a current weapon of 10 beats a 25
        // wherever it stands in the list.
        const int value = valueOf(strength, i, currentWeapon);
        if (value > bestValue) {
            best = i;
            bestValue = value;
        }
    }
    return best;
}

int soldier_choseThrownWeapon(const std::vector<IWeapon*>& weapons, int, float distance, int strengthType) {
    for (int i = 0; i < static_cast<int>(weapons.size()); ++i) {
        Weapon* weapon = usable(weapons[static_cast<std::size_t>(i)]);
        if (!weapon)
            continue;
        const WeaponTemplateImpl& kind = *weapon->getTemplate();
        // The minimum range itself is allowed here, and the maximum range is not tested.
        if (kind.getIsThrown() && kind.getStrength(strengthType) > 0 && kind.getMinRange() <= distance)
            return i;
    }
    return -1;
}

}  // namespace quor::gw::ai
