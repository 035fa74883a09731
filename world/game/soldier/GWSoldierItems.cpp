// The soldier's weapon list and item slots: taking items in and out of the slots, and choosing the item
// in hand with its raise animation.
#include "core/Debug.h"
#include "game/api/IGame.h"
#include "game/api/IHudWeaponElement.h"
#include "game/ai/api/IAIObject.h"
#include "world/api/IItemObject.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/kit/Kit.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/object/ObjectSearch.h"
#include "world/object/ObjectTree.h"
#include "world/object/SoldierPhysics.h"

namespace quor::tal2::world {

namespace {

// Keeps a soldier's items in two places that must agree: mWeapons holds the objects, mItemSlots
// maps a slot number to the id of one of them. Adding files an item switched off; enabling a slot
// switches its item on, puts the previous one away and lets raiseItemInHand attach the object and
// start the raise animation. Because slots store ids, a lookup through getWeaponFromId can come
// back empty. The automatic choice goes through enableItem too, so it obeys the same refusals.
constexpr int kExpPackTemplate = 1;  // the template's item template ids: "ExpPack"
constexpr int kDetonatorSlot = 11;

const FireArmsTemplate* fireArmsTemplateOf(IObject* object) {
    return object ? dynamic_cast<const FireArmsTemplate*>(object->getTemplate()) : nullptr;
}

// Items that are not firearms have no ammunition.
int totalAmmo(IObject* object) {
    auto* fireArms = dynamic_cast<FireArms*>(object);
    return fireArms ? fireArms->getTotalAmmo() : 0;
}

// The active magazine decides for a linked item in enableItem, while selectBestLoadedWeapon goes
// by the total.
int ammoInActiveMag(IObject* object) {
    auto* fireArms = dynamic_cast<FireArms*>(object);
    return fireArms ? fireArms->getAmmoInActiveMag() : 0;
}

}  // namespace

void GWSoldier::updateAIObject() {
    if (IObject* root = getRootParent(static_cast<IObject*>(this)); root && root->mAIObject)
        root->mAIObject->update();
}

// A slot outside the inventory means the item's own index. That fallback dereferences
// getItemObject untested, so callers first make sure that the object is an item, and check the
// result again because the index can be out of range too.
int GWSoldier::normalisedSlot(IPlayerObject* item, int slot) {
    return isInventorySlot(slot) ? slot : getItemObject(item)->getItemIndex();
}

// Tells whether the slot addItem would use is free. addItem does not ask this itself and writes
// over the slot's id, so a caller that must not replace an item asks here first.
bool GWSoldier::isAddItemOk(IPlayerObject* o, int slot) {
    if (!getItemObject(o))
        return false;
    slot = normalisedSlot(o, slot);
    if (!isInventorySlot(slot)) {
        debugError() << "isAddItemOk(), wrong index:" << slot << " item:" << templateNameOf(o);
        return false;
    }
    return mInventory.mItemSlots[slot] == SoldierInventory::kEmptySlot;
}

bool GWSoldier::addItem(IPlayerObject* o, int slot) {
    if (!o)
        return false;
    IItemObject* item = getItemObject(o);
    if (!item) {
        debugError() << "addItem(), not an item: " << templateNameOf(o);
        return false;
    }
    slot = normalisedSlot(o, slot);
    if (!isInventorySlot(slot)) {
        debugError() << "addItem(), wrong index:" << slot << " item:" << templateNameOf(o);
        return false;
    }
    mInventory.mItemSlots[slot] = o->mId;
    if (isPhysicsDisabled(this))
        disablePhysicsOnSoldier(o);
    mInventory.mWeapons.push_back(o);
    item->disable();
    if (mSeat.getOccupingPlayer())
        item->setOwnerId(mSeat.getOccupingPlayer()->getId());
    if (mView.mIsFirstPerson)
        setFirstPersonFov(o, soldierTemplate()->firstPersonFov);
    updateAIObject();
    return true;
}

// Creates an item by template name, files it and tries to take it in hand. The object is returned
// even if addItem turned it down, so a non-null result proves the creation, not a filled slot.
IObject* GWSoldier::addItem(const std::string& name, int slot) {
    IObjectTemplate* t = objectTemplateManager ? objectTemplateManager->getTemplate(name) : nullptr;
    IObject* object = t ? t->createObject() : nullptr;
    if (!object)
        return nullptr;
    object->init();
    addItem(dynamic_cast<IPlayerObject*>(object), slot);
    enableItem(static_cast<char>(slot));
    return object;
}

// Takes the item out of its slot and returns it without destroying it. An empty slot gives null
// quietly; an id that finds no object is logged and stays in the slot.
IPlayerObject* GWSoldier::removeItem(int slot) {
    if (!isInventorySlot(slot)) {
        debugError() << "removeItem() wrong index:" << slot;
        return nullptr;
    }
    if (mInventory.mItemSlots[slot] == SoldierInventory::kEmptySlot)
        return nullptr;
    auto* o = dynamic_cast<IPlayerObject*>(mInventory.getWeaponFromId(mInventory.mItemSlots[slot]));
    if (!o) {
        debugError() << "removeItem(): child not found";
        return nullptr;
    }
    if (o->getParent())
        removeChild(o);
    mInventory.mItemSlots[slot] = SoldierInventory::kEmptySlot;
    if (IItemObject* item = getItemObject(o))
        item->disable();
    setFirstPersonFov(o, -1.0f);
    updateAIObject();
    return o;
}

IPlayerObject* GWSoldier::removeItem(IPlayerObject* o) {
    // The search starts at slot 1 and ends at the first number isInventorySlot rejects. Testing
    // for kEmptySlot first keeps an object whose id equals that marker from matching an empty
    // slot.
    for (int slot = 1; o && isInventorySlot(slot); ++slot)
        if (mInventory.mItemSlots[slot] != SoldierInventory::kEmptySlot && mInventory.mItemSlots[slot] == o->mId)
            return removeItem(slot);
    return nullptr;
}

// Puts an item away but keeps it owned: the slot still holds its id, so enableItem can bring it
// back. An id that finds no object clears the slot instead. mActiveItemIndex is left to the
// caller.
void GWSoldier::disableItem(char slot) {
    if (!isInventorySlot(slot)) {
        debugError() << "disableItem(), wrong index:" << static_cast<int>(slot);
        return;
    }
    if (mInventory.mItemSlots[slot] == SoldierInventory::kEmptySlot)
        return;
    auto* o = dynamic_cast<ICompositeObject*>(mInventory.getWeaponFromId(mInventory.mItemSlots[slot]));
    if (!o) {
        mInventory.mItemSlots[slot] = SoldierInventory::kEmptySlot;
        return;
    }
    if (o->getParent())
        removeChild(o);
    if (IItemObject* item = getItemObject(o))
        item->disable();
}

void GWSoldier::enableItem(char slotValue) {
    int slot = slotValue;
    if (slot == mInventory.mActiveItemIndex || (getLowerBodyFlags() & GWSoldierTemplate::HideWeapon))
        return;
    if (!isInventorySlot(slot)) {
        debugError() << "enableItem(), wrong index:" << slot;
        return;
    }
    if (mInventory.mItemSlots[slot] == SoldierInventory::kEmptySlot)
        return;
    IObject* o = mInventory.getWeaponFromId(mInventory.mItemSlots[slot]);
    if (!o) {
        mInventory.mItemSlots[slot] = SoldierInventory::kEmptySlot;
        return;
    }
    // A loaded item the selected one is tied to goes first.
    if (const FireArmsTemplate* t = fireArmsTemplateOf(o); t && t->getSelectInhibitLink() != -1) {
        // The link is a slot number, with -1 for none. If slot 3 links to 6 and the item in 6 has
        // 2 rounds in its active magazine, 6 is taken in hand; with 0 rounds the choice stays 3.
        const int link = t->getSelectInhibitLink();
        IObject* linked = link > 0 && link < static_cast<int>(mInventory.mItemSlots.size()) &&
                                  mInventory.mItemSlots[link] != SoldierInventory::kEmptySlot
                              ? mInventory.getWeaponFromId(mInventory.mItemSlots[link])
                              : nullptr;
        if (linked && ammoInActiveMag(linked) > 0) {
            o = linked;
            slot = link;
        }
    }
    IItemObject* item = getItemObject(o);
    // The new item is asked before the old one is put away, so a refusal leaves the previous item
    // active.
    if (!item || !item->enable())
        return;
    const int previous = mInventory.mActiveItemIndex;
    if (isInventorySlot(previous))
        disableItem(static_cast<char>(previous));
    mInventory.mActiveItemIndex = slot;
    if (!mBody.mIsReplaying && mSeat.getOccupingPlayer() && !mSeat.getOccupingPlayer()->getIsRemote() &&
        gw::hudWeaponElement)
        gw::hudWeaponElement->selectItem(slot);
    if (mInventory.mActiveItemIndex == -1 || mInventory.mActiveItemIndex == previous)
        return;
    raiseItemInHand(true);
}

// Unlike enableItem, it ignores select links and does not tell the weapon display. It also accepts
// a number outside the inventory: the current item is put away and the number stored as it is, so
// -1 leaves no active item.
void GWSoldier::enableItemForceNetwork(char slotValue) {
    const int slot = slotValue;
    if (slot == mInventory.mActiveItemIndex || (getLowerBodyFlags() & GWSoldierTemplate::HideWeapon))
        return;
    if (isInventorySlot(slot)) {
        if (mInventory.mItemSlots[slot] != SoldierInventory::kEmptySlot) {
            IObject* o = mInventory.getWeaponFromId(mInventory.mItemSlots[slot]);
            if (!o) {
                mInventory.mItemSlots[slot] = SoldierInventory::kEmptySlot;
            } else {
                IItemObject* item = getItemObject(o);
                if (!item || !item->enable())
                    return;
                if (isInventorySlot(mInventory.mActiveItemIndex))
                    disableItem(static_cast<char>(mInventory.mActiveItemIndex));
                mInventory.mActiveItemIndex = slot;
            }
        }
    } else {
        if (isInventorySlot(mInventory.mActiveItemIndex))
            disableItem(static_cast<char>(mInventory.mActiveItemIndex));
        mInventory.mActiveItemIndex = slot;
    }
    if (mInventory.mActiveItemIndex != -1 && mInventory.itemInHand())
        raiseItemInHand(false);
}

void GWSoldier::raiseItemInHand(bool force) {
    IObject* o = mInventory.itemInHand();
    auto* child = dynamic_cast<IPlayerObject*>(o);
    if (!child)
        return;
    if (!child->getParent()) {
        child->updateFlags(0, OFIsDisabled);
        addChild(child);
    }
    setFirstPersonFov(child, mView.mIsFirstPerson ? soldierTemplate()->firstPersonFov : -1.0f);
    const FireArmsTemplate* t = fireArmsTemplateOf(o);
    mView.mHandsOffsetTarget = t ? t->getSoldierCameraPosition() : Vec3(0, 0, 0);
    mView.mFovModifierTarget = 1.0f;
    const unsigned int flags = getLowerBodyFlags();
    // Lying is tested first, so it wins if the crouching bit is set as well.
    const char* raise = (flags & GWSoldierTemplate::IsLying)       ? "Ub_LieRaiseWeapon"
                        : (flags & GWSoldierTemplate::IsCrouching) ? "Ub_CrouchRaiseWeapon"
                                                                   : "Ub_StandRaiseWeapon";
    setAnimationState(1, raise + templateNameOf(o), force);
    // Layer 1 is brought up to date here instead of being left to the next regular update.
    mBody.mLayers[1].updateState(0.0f, mView.mIsFirstPerson, "");
    if (mBody.mSkeleton)
        mBody.mLayers[1].updateAnimations(*mBody.mSkeleton, mView.mIsFirstPerson, -1);
}

// A client leaves the soldiers of remote players alone. A disabled item in hand, a hidden weapon
// or a missing kit also end the choice before it starts.
void GWSoldier::selectBestLoadedWeapon() {
    if (!gw::getGameServer() && mSeat.getOccupingPlayer() && mSeat.getOccupingPlayer()->getIsRemote())
        return;
    IObject* inHand = mInventory.itemInHand();
    if ((inHand && (inHand->getFlags() & OFIsDisabled)) || (getLowerBodyFlags() & GWSoldierTemplate::HideWeapon) ||
        mInventory.mKitId == -1)
        return;
    const IObjectTemplate* inHandTemplate = inHand ? inHand->getTemplate() : nullptr;
    // An ExpPack without ammunition gives way to slot 11, whatever the kit's order says.
    if (inHandTemplate &&
        static_cast<int>(inHandTemplate->getId()) == soldierTemplate()->itemTemplateIds[kExpPackTemplate] &&
        totalAmmo(inHand) == 0) {
        enableItem(kDetonatorSlot);
        return;
    }
    IObject* kit = objectFromAnyGrid(mInventory.mKitId);
    const auto* kitTemplate = kit ? dynamic_cast<const KitTemplate*>(kit->getTemplate()) : nullptr;
    if (!kitTemplate || kitTemplate->itemIndexList().empty())
        return;
    const std::vector<int>& slots = kitTemplate->itemIndexList();
    int best = -1;
    // The kit's list is an order of preference. For 3, 2, 1 with 0 rounds in 3 and 30 in 2, best
    // becomes 2. Items that are not firearms count 0 and are passed over; if nothing is loaded,
    // the first entry is used.
    for (int slot : slots)
        if (IObject* item = mInventory.getItem(slot); item && totalAmmo(item) != 0) {
            best = slot;
            break;
        }
    enableItem(static_cast<char>(best <= 0 ? slots.front() : best));
}

}  // namespace quor::tal2::world
