#pragma once
// SoldierInventory: what the soldier carries: the weapon list, the item slots and the item in hand, the
// kit and the kit parts hung on his bones.
#include <list>
#include <vector>

namespace quor::tal2::world {

class GWSoldier;
class IObject;
class IPlayerObject;

class SoldierInventory {
public:
    static constexpr unsigned int kEmptySlot = static_cast<unsigned int>(-1);

    SoldierInventory(int containerType, int slotCount)
        : mItemContainerType(containerType), mItemSlots(slotCount > 0 ? slotCount : 0, kEmptySlot) {}

    void clearWeapons() { mWeapons.clear(); }
    void addWeapon(IObject* weapon) { mWeapons.push_back(weapon); }
    int getNWeapons() const { return static_cast<int>(mWeapons.size()); }
    std::vector<IObject*>& getWeapons() { return mWeapons; }
    // Null (and reported) for an index out of range.
    IObject* getWeapon(int index) const;
    // The first carried weapon with the object id, or null (reported).
    IObject* getWeaponFromId(unsigned int id) const;
    // The item in the slot (1 to the inventory size - 1), or null.
    IObject* getItem(int slot) const;
    // The item in hand, or null.
    IObject* itemInHand() const;
    bool isInventorySlot(int slot) const { return slot >= 1 && slot < static_cast<int>(mItemSlots.size()); }

    // The object id in each slot (slot 0 unused), kEmptySlot where none.
    const std::vector<unsigned int>& getItemSlots() const { return mItemSlots; }
    void setItemSlot(int slot, unsigned int objectId) { mItemSlots.at(slot) = objectId; }
    void clearItemSlots() { mItemSlots.assign(mItemSlots.size(), kEmptySlot); }
    // The slot in hand; -1 or 0: nothing.
    int getActiveItemIndex() const { return mActiveItemIndex; }
    void setActiveItemIndex(int slot) { mActiveItemIndex = slot; }
    void setItemContainerType(int type) { mItemContainerType = type; }
    int getItemContainerType() const { return mItemContainerType; }

    // The kit's object id and its kind among the game's kits; -1 without one.
    int getKitId() const { return mKitId; }
    void setKitId(int id) { mKitId = id; }
    int getKitType() const { return mKitType; }
    const std::list<int>& getKitPartIds() const { return mKitPartIds; }
    const std::vector<IPlayerObject*>& getActiveKitParts() const { return mActiveKitParts; }
    void addActiveKitPart(IPlayerObject* part) { mActiveKitParts.push_back(part); }
    void clearActiveKitParts() { mActiveKitParts.clear(); }

private:
    friend class GWSoldier;

    std::vector<IObject*> mWeapons;
    int mItemContainerType;
    std::vector<unsigned int> mItemSlots;
    int mActiveItemIndex = -1;
    int mKitId = -1;
    int mKitType = -1;
    std::list<int> mKitPartIds;
    std::vector<IPlayerObject*> mActiveKitParts;
};

}  // namespace quor::tal2::world
