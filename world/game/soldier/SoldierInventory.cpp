// The soldier's weapon list and item slots.
#include "world/game/soldier/SoldierInventory.h"

#include "core/Debug.h"
#include "world/api/IObject.h"

namespace quor::tal2::world {

IObject* SoldierInventory::getWeapon(int index) const {
    if (index < 0 || index >= getNWeapons()) {
        debugError() << "getWeapon out of range, " << index << " size:" << getNWeapons();
        return nullptr;
    }
    return mWeapons[index];
}

IObject* SoldierInventory::getWeaponFromId(unsigned int id) const {
    for (int i = 0; i < getNWeapons(); ++i)
        if (IObject* weapon = getWeapon(i); weapon && weapon->mId == id)
            return weapon;
    debugError() << "getWeaponFromId not found:" << id;
    return nullptr;
}

IObject* SoldierInventory::getItem(int slot) const {
    if (slot <= 0 || slot >= static_cast<int>(mItemSlots.size()) || mItemSlots[slot] == kEmptySlot)
        return nullptr;
    IObject* item = getWeaponFromId(mItemSlots[slot]);
    if (!item)
        debugError() << "getItem() child not found";
    return item;
}

IObject* SoldierInventory::itemInHand() const { return mActiveItemIndex > 0 ? getItem(mActiveItemIndex) : nullptr; }

}  // namespace quor::tal2::world
