/*
 * Supplies the parts of fire scoring that need no behaviour state: the choice of a weapon, the
 * walk over a target's parts, the factor for a chase and the radio factor. Misses come in with the
 * spotted record, and the pick's index and range go back to the caller for the hand-over and the
 * distance tests.
 */
#include "game/ai/behaviour/FireTerms.h"

#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAIStrategicArea.h"
#include "game/ai/api/IAIStrategicObjectManager.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/behaviour/BehaviourTerms.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "game/ai/world/IPIArmament.h"
#include "menu/api/RadioMessage.h"

#include <algorithm>

namespace quor::gw::ai {

namespace {

constexpr int kFireRecordSlots = 8;

}  // namespace

FireWeaponPick pickFireWeapon(IPIArmament& armament, int strengthType, const Bot::SpottedObject* spotted,
    float nearest) {
    FireWeaponPick pick;
    const std::vector<IWeapon*> weapons = armament.getWeapons();
    for (int i = 0; i < static_cast<int>(weapons.size()); ++i) {
        auto* weapon = dynamic_cast<Weapon*>(weapons[static_cast<std::size_t>(i)]);
        if (!weapon || !weapon->getTemplate())
            continue;
        const WeaponTemplateImpl& kind = *weapon->getTemplate();
        // Taken before the minimum-range test, so the longest range may belong to another weapon
        // than the one picked.
        pick.maxRange = std::max(pick.maxRange, kind.getMaxRange());
        if (nearest >= 0.0f && kind.getMinRange() > nearest)
            continue;
        const float damage = static_cast<float>(kind.getStrength(strengthType));
        const int rounds = weapon->getAmmo();
        // An ammunition count of -1 stands for unlimited rounds; the large number makes misses
        // weigh next to nothing.
        const float ammo = rounds == -1 ? 65536.0f : static_cast<float>(rounds);
        // Only the first slots keep what was fired and delivered; later weapons count no misses.
        const float missed =
            spotted && i < kFireRecordSlots ? spotted->firedStrength[i] - spotted->hitStrength[i] : 0.0f;
        // Damage 50 with 100 rounds is worth 50 / 1.1, about 45.5, with no misses and 50 / 1.9,
        // about 26.3, with a missed strength of 4. An empty weapon is worth 0, which also avoids
        // dividing by its ammunition.
        const float value = ammo > 0.0f ? damage / ((20.0f * missed + 10.0f) / ammo + 1.0f) : 0.0f;
        // Equal values keep the earlier weapon. If none is worth more than 0, the index stays -1
        // and the weapon null.
        if (value > pick.value) {
            pick.value = value;
            pick.index = i;
            pick.weapon = weapon;
        }
    }
    return pick;
}

void forEachPart(Information& target, unsigned int handle, int side,
    const std::function<void(Information& part, unsigned int partHandle)>& visit) {
    visit(target, handle);
    AIObject* object = target.getObject();
    if (!object)
        return;
    int it = object->getFirstSecondaryObjectIterator();
    for (AIObject* secondary = object->getSecondaryObject(it); secondary; secondary = object->getSecondaryObject(it)) {
        const unsigned int part = secondary->getInformation(side);
        Information* record = lookUpInformation(part);
        // An unresolved part ends the walk instead of being skipped, so the parts after it go
        // unvisited.
        if (!record)
            return;
        visit(*record, part);
    }
}

float chaseGeometry(const quor::tal2::Vec3& dir, const quor::tal2::Vec3& targetVelocity,
    const quor::tal2::Vec3& ownVelocity, float targetTop, float ownTop) {
    if (targetTop - ownTop <= 5.0f)
        return 0.25f;
    const quor::tal2::Vec3 relative = targetVelocity - ownVelocity;
    const quor::tal2::Vec3 side(dir.z, 0.0f, -dir.x);
    // Motion towards the shooter is cut to 0 and earns nothing. A target running straight away at
    // 3 from a standing shooter gets 0.25 / (1 + 6 + 1.5), about 0.03.
    const float radial = std::max(0.0f, dir.dot(relative));
    const float lateral = std::max(0.0f, side.dot(relative));
    return 0.25f / (1.0f + 2.0f * radial + 2.0f * lateral + 0.5f * targetVelocity.getMagnitude());
}

// Strengths of 0.5 for fire, 0.2 for cover me and 0.5 for hold fire give 1.5 * 1.2 * 0.5 = 0.9; a
// hold-fire strength of 1 silences the other two.
float fireRadioFactor(Bot* bot) {
    return (1.0f + radioStrength(menu::RMLocalFire, bot)) * (1.0f + radioStrength(menu::RMLocalCoverMe, bot)) *
           (1.0f - radioStrength(menu::RMLocalHoldFire, bot));
}

}  // namespace quor::gw::ai
