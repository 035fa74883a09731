/*
 * Sorts the bot weapons of a player-control object into slots by their input keys and derives the
 * unit's battle strengths from them. update() runs init() again, which rebuilds slots and
 * strengths, and then refreshes the armament views of the records whose handles
 * createInformationPlugIn() collected. getLastFiredWeapon() and rearm() work on the slots as the
 * last rebuild left them.
 */
#include "game/ai/world/AIObjectArmament.h"

#include "game/ai/api/AITemplates.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectUnit.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "game/ai/world/WorldObjects.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/ISoldierWeapons.h"

#include <algorithm>

namespace quor::gw::ai {

using namespace quor::tal2;

MemoryPool AIObjectArmament::s_pool(sizeof(AIObjectArmament), 20);

namespace {

// The select inputs must stay consecutive, because the slot is the distance from the first: 17
// gives slot 3.
constexpr int kMenuSelect1 = 14;
constexpr int kMenuSelect8 = 21;
constexpr int kFire = 8;
constexpr int kNoInput = 55;

}  // namespace

AIObjectArmament::AIObjectArmament(AIObject* owner, IAIArmamentTemplate* armamentTemplate)
    : AIObjectPlugIn(owner), mTemplate(armamentTemplate),
      mTemplateShare(addRefed(armamentTemplate ? armamentTemplate->getShare() : nullptr)) {}

InformationPlugIn* AIObjectArmament::createInformationPlugIn(unsigned int handle, bool real) {
    // Remembered so that update() can refresh the view; the set holds a repeated handle once.
    mRecordHandles.insert(handle);
    Information* record = lookUpInformation(handle);
    if (real)
        return checkPointer(new IPIArmamentReal(record, this));
    return checkPointer(new IPIArmamentKnown(record, this));
}

int AIObjectArmament::getWeaponIdFromActivationId(int activate, int fire) {
    if (activate >= kMenuSelect1 && activate <= kMenuSelect8)
        return activate - kMenuSelect1;
    if (activate == kNoInput)
        return fire == kFire ? 0 : 1;
    return -1;
}

void AIObjectArmament::traverseObject() {
    world::IObject* object = mOwner->getObject();
    if (!object)
        return;
    // Emptied first, so a weapon the object no longer carries loses its slot. When two weapons map
    // to the same slot, the later one in the list stays.
    for (SmartPtr<IWeapon>& held : mWeapons)
        held.reset();
    world::IPlayerControlObject* controlled = asPlayerControlObject(object);
    if (!controlled)
        return;
    for (world::IObject* weaponObject : controlled->getWeapons()) {
        auto* weapon = componentOf<IWeapon>(weaponObject, IID_IWeapon);
        if (!weapon)
            continue;
        weapon->update();
        WeaponTemplate* weaponTemplate = weapon->getTemplate();
        // A weapon without a template is treated as having neither select nor fire input, which
        // gives slot 1.
        const int slot = weaponTemplate ? getWeaponIdFromActivationId(weaponTemplate->getWeaponActivate(),
                                              weaponTemplate->getWeaponFire())
                                        : getWeaponIdFromActivationId(kNoInput, kNoInput);
        if (slot >= 0)
            mWeapons[slot] = addRefed(weapon);
    }
}

void AIObjectArmament::init() {
    traverseObject();
    if (mTemplate && !mTemplate->isInitialised())
        mTemplate->initFromObject(mOwner->getObject());
    if (!(mOwner->getFlags() >> AIOFUnit & 1u))
        return;
    auto* unit = static_cast<AIObjectUnit*>(mOwner->getPlugIn(AIOFUnit));
    if (!unit)
        return;
    // The strengths restart from 0 because the loop below can only raise them: weapons of strength
    // 3 and 7 give 7, and once the second is out of ammo the next update gives 3.
    for (int i = 0; i < unit->getNBattleStrengths(); ++i)
        unit->setBattleStrength(i, 0);
    for (const SmartPtr<IWeapon>& weapon : mWeapons) {
        WeaponTemplate* weaponTemplate = weapon ? weapon->getTemplate() : nullptr;
        if (!weaponTemplate || weapon->getAmmo() == 0 || weaponTemplate->getHealing())
            continue;
        for (int i = 0; i < unit->getNBattleStrengths(); ++i)
            unit->setBattleStrength(i,
                std::max(unit->getBattleStrength(i), static_cast<int>(weaponTemplate->getStrength(i))));
    }
}

void AIObjectArmament::update() {
    init();
    for (auto it = mRecordHandles.begin(); it != mRecordHandles.end();) {
        Information* record = lookUpInformation(*it);
        if (!record) {
            // The handle no longer resolves, so it is forgotten; erase() returns the next
            // position, which keeps the iterator valid.
            it = mRecordHandles.erase(it);
            continue;
        }
        if (auto* view = static_cast<IPIArmament*>(record->getPlugIn(IPTArmament)))
            view->updateWeapons();
        ++it;
    }
}

int AIObjectArmament::getActiveWeapon() const {
    world::IObject* object = mOwner->getObject();
    auto* objectTemplate = object ? const_cast<world::IObjectTemplate*>(object->getTemplate()) : nullptr;
    if (objectTemplate && objectTemplate->queryImplementation(world::CID_PlayerControlObjectTemplate)) {
        // An empty active slot falls back to the first filled one without changing mActiveWeapon,
        // so the choice returns once that slot is filled again.
        if (getWeapon(mActiveWeapon))
            return mActiveWeapon;
        for (int slot = 0; slot < kWeaponSlots; ++slot)
            if (mWeapons[slot])
                return slot;
        return -1;
    }
    // A soldier counts its items from 1.
    if (world::ISoldierWeapons* soldier = world::getSoldierWeapons(object))
        return std::max(soldier->getActiveItemIndex() - 1, -1);
    return 0;
}

IWeapon* AIObjectArmament::getLastFiredWeapon() const {
    IWeapon* last = nullptr;
    // A firing time must lie above -1 to count, so a shot at time 0 is still found.
    float lastTime = -1.0f;
    for (const SmartPtr<IWeapon>& weapon : mWeapons)
        if (weapon && weapon->getTimeOfFiring() > lastTime) {
            last = weapon.get();
            lastTime = weapon->getTimeOfFiring();
        }
    return last;
}

void AIObjectArmament::rearm(float amount, int side) {
    if (side != mOwner->getSide())
        return;
    // Battle strengths are not touched here; a weapon refilled from 0 counts again at the next
    // init() or update().
    for (const SmartPtr<IWeapon>& weapon : mWeapons)
        if (weapon)
            weapon->refillAmmo(amount);
}

}  // namespace quor::gw::ai
