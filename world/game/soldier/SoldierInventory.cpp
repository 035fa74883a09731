// The soldier's weapon list and item slots: taking items in and out of the slots, and choosing the item
// in hand with its raise animation.
#include "world/game/soldier/SoldierInventory.h"

#include "core/Debug.h"
#include "game/ai/api/IAIObject.h"
#include "game/api/IHudWeaponElement.h"
#include "world/api/IAuthority.h"
#include "world/api/IItemObject.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/kit/Kit.h"
#include "world/game/soldier/SoldierAnimator.h"
#include "world/game/soldier/SoldierBody.h"
#include "world/game/soldier/SoldierSeat.h"
#include "world/game/soldier/SoldierView.h"
#include "world/object/ObjectSearch.h"
#include "world/object/ObjectTree.h"
#include "world/object/SoldierPhysics.h"
#include "world/template/Bundle.h"

namespace quor::tal2::world {

namespace {

// Holds what the soldier carries in two forms, a list of object pointers and a table of object ids
// by slot, joined by looking each id up in the list. Adding an item fills both, while taking one
// out clears just its slot, so the pointer stays listed until the list itself is cleared. Choosing
// a slot enables the new item, puts the old one away, stores the active slot, and then attaches
// the item to the soldier and starts its raise animation. An id that no longer resolves is wiped
// from its slot when that slot is enabled or disabled.
constexpr int kExpPackTemplate = 1;  // the template's item template ids: "ExpPack"
constexpr int kDetonatorSlot = 11;

// Null both for a null object and for one whose template is not a firearm's, so callers need a
// single test.
const FireArmsTemplate* fireArmsTemplateOf(IObject* object) {
    return object ? dynamic_cast<const FireArmsTemplate*>(object->getTemplate()) : nullptr;
}

// Items that are not firearms have no ammunition.
int totalAmmo(IObject* object) {
    auto* fireArms = dynamic_cast<FireArms*>(object);
    return fireArms ? fireArms->getTotalAmmo() : 0;
}

int ammoInActiveMag(IObject* object) {
    auto* fireArms = dynamic_cast<FireArms*>(object);
    return fireArms ? fireArms->getAmmoInActiveMag() : 0;
}

}  // namespace

// A negative size would turn into a huge unsigned count, so it is clamped to 0. A size of 12 gives
// indices 0 to 11, of which 1 to 11 are usable; a size of 0 or 1 leaves no usable slot.
SoldierInventory::SoldierInventory(Bundle& soldier, SoldierBody& body, const GWSoldierTemplate& t,
    SoldierAnimator& animator, SoldierView& view, const SoldierSeat& seat)
    : mSoldier(soldier), mBody(body), mTemplate(t), mAnimator(animator), mView(view), mSeat(seat),
      mItemContainerType(t.getItemContainerType()),
      mItemSlots(t.getIventorySize() > 0 ? t.getIventorySize() : 0, kEmptySlot),
      mKit(soldier, body, animator, view, seat, *this) {}

IObject* SoldierInventory::getWeapon(int index) const {
    if (index < 0 || index >= getNWeapons()) {
        debugError() << "getWeapon out of range, " << index << " size:" << getNWeapons();
        return nullptr;
    }
    return mWeapons[index];
}

// A linear search in which the first match wins. A miss is reported as an error, so callers here
// test for kEmptySlot before they look an id up.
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

// The AI object is taken from the root of the soldier's tree, which is another object while he is
// attached to something, so the root is looked up on each call.
void SoldierInventory::updateAIObject() {
    if (IObject* root = getRootParent(static_cast<IObject*>(&mSoldier)); root && root->mAIObject)
        root->mAIObject->update();
}

// With an inventory size of 12, slot 5 stays 5, while -1 or 12 gives way to the item's own index.
// That index may lie outside too, so callers test the result again. The object must have an item
// interface when the slot is out of range.
int SoldierInventory::normalisedSlot(IPlayerObject* item, int slot) const {
    return isInventorySlot(slot) ? slot : getItemObject(item)->getItemIndex();
}

bool SoldierInventory::isAddItemOk(IPlayerObject* o, int slot) {
    if (!getItemObject(o))
        return false;
    slot = normalisedSlot(o, slot);
    if (!isInventorySlot(slot)) {
        debugError() << "isAddItemOk(), wrong index:" << slot << " item:" << templateNameOf(o);
        return false;
    }
    return mItemSlots[slot] == kEmptySlot;
}

bool SoldierInventory::addItem(IPlayerObject* o, int slot) {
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
    // Whether the slot is free is not asked here; isAddItemOk answers that. An overwritten item
    // stays in the weapon list, but this slot no longer leads to it.
    mItemSlots[slot] = o->mId;
    if (isPhysicsDisabled(&mSoldier)) {
        disablePhysicsOnSoldier(o);
        joinUpdatePass(o, &mSoldier);
    }
    mWeapons.push_back(o);
    // The item starts put away and is not yet a child of the soldier; raiseItemInHand attaches it
    // when it is chosen.
    item->disable();
    if (IPlayer* occupant = mSeat.getOccupingPlayer())
        item->setOwnerId(occupant->getId());
    if (mView.isFirstPerson())
        setFirstPersonFov(o, mTemplate.firstPersonFov);
    updateAIObject();
    return true;
}

IObject* SoldierInventory::addItem(const std::string& name, int slot) {
    IObjectTemplate* t = objectTemplateManager ? objectTemplateManager->getTemplate(name) : nullptr;
    IObject* object = t ? t->createObject() : nullptr;
    if (!object)
        return nullptr;
    object->init();
    addItem(dynamic_cast<IPlayerObject*>(object), slot);
    enableItem(static_cast<char>(slot));
    return object;
}

IPlayerObject* SoldierInventory::removeItem(int slot) {
    if (!isInventorySlot(slot)) {
        debugError() << "removeItem() wrong index:" << slot;
        return nullptr;
    }
    if (mItemSlots[slot] == kEmptySlot)
        return nullptr;
    auto* o = dynamic_cast<IPlayerObject*>(getWeaponFromId(mItemSlots[slot]));
    if (!o) {
        debugError() << "removeItem(): child not found";
        return nullptr;
    }
    if (o->getParent())
        mSoldier.removeChild(o);
    // The active index is left alone, so a caller that empties the hand this way resets it itself,
    // as dropKit does.
    mItemSlots[slot] = kEmptySlot;
    if (IItemObject* item = getItemObject(o))
        item->disable();
    // The same -1 that raiseItemInHand sets outside first person, so the item does not leave with
    // the soldier's first-person setting.
    setFirstPersonFov(o, -1.0f);
    updateAIObject();
    return o;
}

IPlayerObject* SoldierInventory::removeItem(IPlayerObject* o) {
    for (int slot = 1; o && isInventorySlot(slot); ++slot)
        if (mItemSlots[slot] != kEmptySlot && mItemSlots[slot] == o->mId)
            return removeItem(slot);
    return nullptr;
}

// Unlike removeItem this keeps the id in its slot, so the item can be chosen again. The active
// index is the caller's to change.
void SoldierInventory::disableItem(char slot) {
    if (!isInventorySlot(slot)) {
        debugError() << "disableItem(), wrong index:" << static_cast<int>(slot);
        return;
    }
    if (mItemSlots[slot] == kEmptySlot)
        return;
    auto* o = dynamic_cast<ICompositeObject*>(getWeaponFromId(mItemSlots[slot]));
    if (!o) {
        mItemSlots[slot] = kEmptySlot;
        return;
    }
    if (o->getParent())
        mSoldier.removeChild(o);
    if (IItemObject* item = getItemObject(o))
        item->disable();
}

void SoldierInventory::enableItem(char slotValue) {
    int slot = slotValue;
    // Choosing the slot already in hand does nothing, so its raise animation does not restart. A
    // pose that hides the weapon blocks the change altogether.
    if (slot == mActiveItemIndex || (mBody.getLowerBodyFlags() & GWSoldierTemplate::HideWeapon))
        return;
    if (!isInventorySlot(slot)) {
        debugError() << "enableItem(), wrong index:" << slot;
        return;
    }
    if (mItemSlots[slot] == kEmptySlot)
        return;
    IObject* o = getWeaponFromId(mItemSlots[slot]);
    if (!o) {
        mItemSlots[slot] = kEmptySlot;
        return;
    }
    // A loaded item the selected one is tied to goes first.
    if (const FireArmsTemplate* t = fireArmsTemplateOf(o); t && t->getSelectInhibitLink() != -1) {
        // If slot 5 is chosen, its template links to 4 and the item in slot 4 has one round in its
        // magazine, slot 4 is taken instead. With that magazine empty, or slot 4 empty, the choice
        // stays at 5.
        const int link = t->getSelectInhibitLink();
        IObject* linked =
            isInventorySlot(link) && mItemSlots[link] != kEmptySlot ? getWeaponFromId(mItemSlots[link]) : nullptr;
        if (linked && ammoInActiveMag(linked) > 0) {
            o = linked;
            slot = link;
        }
    }
    IItemObject* item = getItemObject(o);
    // The new item is enabled before the old one is put away, so a refusal leaves the hand as it
    // was.
    if (!item || !item->enable())
        return;
    const int previous = mActiveItemIndex;
    if (isInventorySlot(previous))
        disableItem(static_cast<char>(previous));
    mActiveItemIndex = slot;
    IPlayer* occupant = mSeat.getOccupingPlayer();
    // The HUD follows the local player's live choice, not a replay, a remote occupant or a soldier
    // without one.
    if (!mBody.getIsReplaying() && occupant && !occupant->getIsRemote() && gw::hudWeaponElement)
        gw::hudWeaponElement->selectItem(slot);
    if (mActiveItemIndex == -1 || mActiveItemIndex == previous)
        return;
    raiseItemInHand(true);
}

// Works like enableItem, but does not follow select links and does not tell the HUD.
void SoldierInventory::enableItemForceNetwork(char slotValue) {
    const int slot = slotValue;
    if (slot == mActiveItemIndex || (mBody.getLowerBodyFlags() & GWSoldierTemplate::HideWeapon))
        return;
    if (isInventorySlot(slot)) {
        // An empty slot, or one whose id no longer resolves, leaves the current item active; its
        // raise is then requested again below, without force.
        if (mItemSlots[slot] != kEmptySlot) {
            IObject* o = getWeaponFromId(mItemSlots[slot]);
            if (!o) {
                mItemSlots[slot] = kEmptySlot;
            } else {
                IItemObject* item = getItemObject(o);
                if (!item || !item->enable())
                    return;
                if (isInventorySlot(mActiveItemIndex))
                    disableItem(static_cast<char>(mActiveItemIndex));
                mActiveItemIndex = slot;
            }
        }
    } else {
        if (isInventorySlot(mActiveItemIndex))
            disableItem(static_cast<char>(mActiveItemIndex));
        // The outside value itself becomes the active index. itemInHand then finds nothing, so no
        // raise follows.
        mActiveItemIndex = slot;
    }
    if (mActiveItemIndex != -1 && itemInHand())
        raiseItemInHand(false);
}

void SoldierInventory::raiseItemInHand(bool force) {
    IObject* o = itemInHand();
    auto* child = dynamic_cast<IPlayerObject*>(o);
    if (!child)
        return;
    // disableItem detaches what it puts away, so an item coming back to the hand is attached again
    // and loses its disabled flag.
    if (!child->getParent()) {
        child->updateFlags(0, OFIsDisabled);
        mSoldier.addChild(child);
    }
    const bool firstPerson = mView.isFirstPerson();
    setFirstPersonFov(child, firstPerson ? mTemplate.firstPersonFov : -1.0f);
    const FireArmsTemplate* t = fireArmsTemplateOf(o);
    // An item without a firearm template gets a zero camera position, so the previous weapon's
    // does not linger.
    mView.setZoomTargets(1.0f, t ? t->getSoldierCameraPosition() : Vec3(0, 0, 0));
    const unsigned int flags = mBody.getLowerBodyFlags();
    // Lying is tested first and wins if both pose flags are set. A template named Knife raised
    // while crouching asks for Ub_CrouchRaiseWeaponKnife.
    const char* raise = (flags & GWSoldierTemplate::IsLying)       ? "Ub_LieRaiseWeapon"
                        : (flags & GWSoldierTemplate::IsCrouching) ? "Ub_CrouchRaiseWeapon"
                                                                   : "Ub_StandRaiseWeapon";
    mAnimator.setAnimationState(1, raise + templateNameOf(o), force);
    mBody.layer(1).updateState(0.0f, firstPerson, "");
    if (anim::Skeleton* skeleton = mBody.getSkeleton())
        mBody.layer(1).updateAnimations(*skeleton, firstPerson, -1);
}

void SoldierInventory::selectBestLoadedWeapon() {
    IPlayer* occupant = mSeat.getOccupingPlayer();
    // Without authority a remote player's soldier is left alone; the server's choice for him comes
    // through enableItemForceNetwork.
    if (!isAuthority() && occupant && occupant->getIsRemote())
        return;
    IObject* inHand = itemInHand();
    if ((inHand && (inHand->getFlags() & OFIsDisabled)) ||
        (mBody.getLowerBodyFlags() & GWSoldierTemplate::HideWeapon) || mKit.getKitId() == -1)
        return;
    const IObjectTemplate* inHandTemplate = inHand ? inHand->getTemplate() : nullptr;
    // A used-up pack bypasses the kit's list, so the detonator comes to hand even if other weapons
    // are loaded.
    if (inHandTemplate && static_cast<int>(inHandTemplate->getId()) == mTemplate.itemTemplateIds[kExpPackTemplate] &&
        totalAmmo(inHand) == 0) {
        enableItem(kDetonatorSlot);
        return;
    }
    IObject* kit = objectFromAnyGrid(mKit.getKitId());
    const auto* kitTemplate = kit ? dynamic_cast<const KitTemplate*>(kit->getTemplate()) : nullptr;
    if (!kitTemplate || kitTemplate->itemIndexList().empty())
        return;
    // The list order is the preference. For slots 3, 2, 1 with no ammunition in 3 and 30 rounds in
    // 2, slot 2 is chosen and 1 is not looked at.
    const std::vector<int>& slots = kitTemplate->itemIndexList();
    int best = -1;
    for (int slot : slots)
        if (IObject* item = getItem(slot); item && totalAmmo(item) != 0) {
            best = slot;
            break;
        }
    // With nothing loaded, best is still -1 and the first slot of the list is taken.
    enableItem(static_cast<char>(best <= 0 ? slots.front() : best));
}

}  // namespace quor::tal2::world
