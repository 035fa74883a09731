#pragma once
// SoldierInventory: what the soldier carries: the weapon list, the item slots and the item in hand with its
// raise, and the kit (its own part). Slots run from 1 to the inventory size - 1; for -1 and other slots
// outside, the item's own index counts.
#include "world/game/soldier/SoldierKit.h"

#include <string>
#include <vector>

namespace quor::tal2::world {

class Bundle;
class GWSoldierTemplate;
class IObject;
class IPlayerObject;
class SoldierAnimator;
class SoldierBody;
class SoldierSeat;
class SoldierView;

class SoldierInventory {
public:
    static constexpr unsigned int kEmptySlot = static_cast<unsigned int>(-1);

    SoldierInventory(Bundle& soldier, SoldierBody& body, const GWSoldierTemplate& t, SoldierAnimator& animator,
        SoldierView& view, const SoldierSeat& seat);

    void clearWeapons() { mWeapons.clear(); }
    void addWeapon(IObject* weapon) { mWeapons.push_back(weapon); }
    int getNWeapons() const { return static_cast<int>(mWeapons.size()); }
    std::vector<IObject*>& getWeapons() { return mWeapons; }
    // Null (and reported) for an index out of range.
    IObject* getWeapon(int index) const;
    // The first carried weapon with the object id, or null (reported).
    IObject* getWeaponFromId(unsigned int id) const;

    // The item in the slot, or null.
    IObject* getItem(int slot) const;
    // The item in hand, or null.
    IObject* itemInHand() const;
    bool isInventorySlot(int slot) const { return slot >= 1 && slot < static_cast<int>(mItemSlots.size()); }
    bool isAddItemOk(IPlayerObject* item, int slot);
    // Takes the item into the slot, put away; the slot's previous content is overwritten.
    bool addItem(IPlayerObject* item, int slot);
    // A new object of the template into the slot, taken into the hand; null without such a template.
    IObject* addItem(const std::string& templateName, int slot);
    // Out of the slot and the soldier's tree, still among the weapons; null when the slot holds nothing.
    IPlayerObject* removeItem(int slot);
    IPlayerObject* removeItem(IPlayerObject* item);
    void disableItem(char slot);
    // Takes the slot's item into the hand, raising it (the player's or the game's choice).
    void enableItem(char slot);
    // The slot the server says is in hand; any slot outside the inventory leaves the hands empty.
    void enableItemForceNetwork(char slot);
    // The best weapon of the kit that still has ammunition into the hand (the detonator after the last charge).
    void selectBestLoadedWeapon();

    // The slot of an item that asks for one outside 1 to the inventory size - 1: its own index.
    int normalisedSlot(IPlayerObject* item, int slot) const;
    // Tells the root parent's AI object that the items or the kit changed.
    void updateAIObject();

    SoldierKit& kit() { return mKit; }
    const SoldierKit& kit() const { return mKit; }

    // The object id in each slot (slot 0 unused), kEmptySlot where none.
    const std::vector<unsigned int>& getItemSlots() const { return mItemSlots; }
    void setItemSlot(int slot, unsigned int objectId) { mItemSlots.at(slot) = objectId; }
    void clearItemSlots() { mItemSlots.assign(mItemSlots.size(), kEmptySlot); }
    // The slot in hand; -1 or 0: nothing.
    int getActiveItemIndex() const { return mActiveItemIndex; }
    void setActiveItemIndex(int slot) { mActiveItemIndex = slot; }
    int getItemContainerType() const { return mItemContainerType; }

private:
    // The test builder puts a soldier into states no input reaches on its own.
    friend struct SoldierTestAccess;
    // The item in hand as a child of the soldier, its view and the pose's raise animation.
    void raiseItemInHand(bool force);

    Bundle& mSoldier;
    SoldierBody& mBody;
    const GWSoldierTemplate& mTemplate;
    SoldierAnimator& mAnimator;
    SoldierView& mView;
    const SoldierSeat& mSeat;
    std::vector<IObject*> mWeapons;
    int mItemContainerType;
    std::vector<unsigned int> mItemSlots;
    int mActiveItemIndex = -1;
    SoldierKit mKit;
};

}  // namespace quor::tal2::world
