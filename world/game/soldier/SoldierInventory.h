#pragma once
// SoldierInventory: what the soldier carries: the weapon list, the item slots and the item in hand with its
// raise, the kit and the kit parts hung on his bones. Slots run from 1 to the inventory size - 1; -1 and
// other slots outside asks the item for its own index.
#include "core/Matrix4.h"

#include <list>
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

// True for kit parts and active kit parts.
bool isKitPart(const IObject* object);

// True where a soldier's active kit parts run in full: on the server, and on a client for the local human
// player's own vehicle; elsewhere they are only mirrored.
bool ghostActiveKitPart(IPlayerObject* object);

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

    // Whether an active kit part keeps the soldier's control in the air; in a vehicle none does.
    bool activeKitPartOverridesAir() const;
    // A new kit of the template, taken in place of the old one.
    IObject* addKitByName(const std::string& templateName);
    // Drops the old kit and takes the kit's items into the slots and its parts onto the bones.
    bool pickupKit(IPlayerObject* kit);
    // Gives the items (but a carried flag) and parts back to the kit and lays it on the ground.
    bool dropKit();
    bool addKitPart(IPlayerObject* part);
    bool addPart(IPlayerObject* part, short boneNameIndex, int boneCount);
    bool removePart(IPlayerObject* part);
    // Replaces everything carried by one object of the template; a name without template costs 5 health.
    void debugAddWeapon(const std::string& templateName);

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
    // Tells the root parent's AI object that the items or the kit changed.
    void updateAIObject();
    // The slot of an item that asks for one outside 1 to the inventory size - 1: its own index.
    int normalisedSlot(IPlayerObject* item, int slot) const;
    // The item in hand as a child of the soldier, its view and the pose's raise animation.
    void raiseItemInHand(bool force);
    // Where a dropped kit lies: under the soldier, on the terrain or on the box below him.
    Mat4 dropKitTransformation();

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
    int mKitId = -1;
    int mKitType = -1;
    std::list<int> mKitPartIds;
    std::vector<IPlayerObject*> mActiveKitParts;
};

}  // namespace quor::tal2::world
