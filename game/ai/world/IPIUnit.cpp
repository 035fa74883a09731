/*
 * Scales a unit's battle and strategic strengths by its ammunition and health. On a refresh,
 * setTime samples the ammunition from the armament view, takes health from the physical view of
 * the same record, combines both into one factor and multiplies the part's strengths by it. The
 * getters then read the stored results. The view therefore depends on its sibling views, and a
 * Known physical view must be refreshed before this one.
 */
#include "game/ai/world/IPIUnit.h"

#include "game/ai/api/AITemplates.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectUnit.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"

#include <algorithm>

namespace quor::gw::ai {

MemoryPool IPIUnit::s_pool(sizeof(IPIUnit), 20);

// The part must not be null: it is asked for its counts right here. Both vectors keep these sizes,
// and calculateStrengths uses them as its loop bounds.
IPIUnit::IPIUnit(Information* information, AIObjectUnit* part)
    : InformationPlugIn(information), mPart(part),
      mBattleStrengths(static_cast<std::size_t>(part->getNBattleStrengths()), 0.0f),
      mStrategicStrengths(static_cast<std::size_t>(part->getNStrategicStrengths()), 0.0f) {
    const float now = aiGameTime();
    mAmmunitionFraction = getAmmo(now);
    setTime(now);
}

void IPIUnit::setTime(float t) {
    getAmmo(t);
    // Without a record or a physical view the factor keeps its previous value, which is 1 at the
    // start.
    if (auto* physical = mInformation ? static_cast<IPIPhysical*>(mInformation->getPlugIn(IPTPhysical)) : nullptr)
        setStrengthFactorFrom(physical->getHealth());
    calculateStrengths();
}

void IPIUnit::setStrengthFactorFrom(float health) {
    // With curve values of 1 for ammunition and 0.4 for health the factor is 0.25 + 0.5 + 0.1 =
    // 0.85. Ammunition weighs twice as much as health, and a quarter remains when both curves are
    // 0.
    mStrengthFactor = 0.25f + 0.5f * sCurve(mAmmunitionFraction) + 0.25f * sCurve(health);
}

// Each pass multiplies the part's own values, not the stored results, so repeated calls do not
// compound the factor. A strength of 200 at factor 0.85 is stored as 170.
void IPIUnit::calculateStrengths() {
    mStrengthFactor = std::clamp(mStrengthFactor, 0.0f, 1.0f);
    for (std::size_t i = 0; i < mBattleStrengths.size(); ++i)
        mBattleStrengths[i] = mStrengthFactor * static_cast<float>(mPart->getBattleStrength(static_cast<int>(i)));
    for (std::size_t i = 0; i < mStrategicStrengths.size(); ++i)
        mStrategicStrengths[i] = mStrengthFactor * static_cast<float>(mPart->getStrategicStrength(static_cast<int>(i)));
}

float IPIUnit::getAmmo(float t) {
    // A call for the same or an earlier time returns the stored fraction without visiting the
    // weapons. The start value of -1.0e20 lets the first call through.
    if (t <= mAmmunitionTime)
        return mAmmunitionFraction;
    mAmmunitionTime = t;
    auto* armament = mInformation ? static_cast<IPIArmament*>(mInformation->getPlugIn(IPTArmament)) : nullptr;
    if (!armament)
        return 1.0f;
    int sum = 0;
    for (IWeapon* weapon : armament->getWeapons()) {
        if (!weapon)
            continue;
        const int ammo = weapon->getAmmo();
        // A negative count marks an unlimited weapon, so one such weapon decides the answer
        // whatever the others hold.
        if (ammo < 0)
            return 1.0f;
        sum += ammo;
    }
    const int total = mPart->getTemplate() ? mPart->getTemplate()->getAmmo() : 0;
    // Weapons holding 30 and 10 against a template total of 80 give 0.5. The casts keep the
    // division from being done in integers.
    mAmmunitionFraction = total <= 0 ? 1.0f : static_cast<float>(sum) / static_cast<float>(total);
    return mAmmunitionFraction;
}

// The result is also 0xFFFFFFFF when there is an occupier but the side has no record of it yet, so
// that value does not prove the unit is empty.
unsigned int IPIUnit::getOccupier(int side) {
    AIObject* occupier = mPart->getOccupier();
    return occupier ? occupier->getInformation(side) : 0xFFFFFFFFu;
}

unsigned int IPIUnit::getOccupiedObject(int side) {
    AIObject* vehicle = mPart->getOccupiedObject();
    return vehicle ? vehicle->getInformation(side) : 0xFFFFFFFFu;
}

// An index outside the part's count at construction yields 0 instead of reading past the vector.
float IPIUnit::getBattleStrength(int i) const {
    return i >= 0 && i < static_cast<int>(mBattleStrengths.size()) ? mBattleStrengths[static_cast<std::size_t>(i)]
                                                                   : 0.0f;
}

float IPIUnit::getStrategicStrength(int i) const {
    return i >= 0 && i < static_cast<int>(mStrategicStrengths.size()) ? mStrategicStrengths[static_cast<std::size_t>(i)]
                                                                      : 0.0f;
}

}  // namespace quor::gw::ai
