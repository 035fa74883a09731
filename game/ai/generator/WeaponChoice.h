#pragma once
// Which of a bot's weapons a plan uses: pure choices over an armament's weapon list (entries may be null, and
// an entry that is no bot weapon counts as null). Each answers an index into the list, -1 when no weapon
// qualifies; list order decides ties.
#include <vector>

namespace quor::gw::ai {

class IWeapon;

// The weapon kinds choseWeaponDistanceIndependent admits.
enum WeaponKindMask : unsigned int { WKDirect = 1u, WKIndirect = 2u, WKHealing = 4u };

// A usable weapon (ammunition left, healing as asked, not indirect with directOnly, strength above 0 against
// the type) inside its range (both ends exclusive) beats every one outside; among in-range weapons the later
// of equal strength wins, among out-of-range ones the earlier. The current weapon counts three times its
// strength.
int choseWeapon(const std::vector<IWeapon*>& weapons, int currentWeapon, float distance, int strengthType,
    bool directOnly, bool healing);
// The strongest weapon of an admitted kind against the type, the current one counting three times; the
// earlier on equal values. Ranges play no part.
int choseWeaponDistanceIndependent(int currentWeapon, int strengthType, const std::vector<IWeapon*>& weapons,
    unsigned int allowedKinds);
// The first thrown weapon with ammunition, strength above 0 against the type and a minimum range at most the
// distance.
int soldier_choseThrownWeapon(const std::vector<IWeapon*>& weapons, int currentWeapon, float distance,
    int strengthType);

}  // namespace quor::gw::ai
