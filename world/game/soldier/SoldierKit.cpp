// The soldier's kit: taking one with its items and the parts it hangs on the bones, dropping it on the
// ground under the soldier, and the debugging command that swaps everything carried for one weapon.
#include "world/game/soldier/SoldierKit.h"

#include "anim/clip/BoneManager.h"
#include "anim/skeleton/Skeleton.h"
#include "core/Debug.h"
#include "game/ai/api/AITemplates.h"
#include "game/ai/api/IAIObject.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "geom/api/ITerrain.h"
#include "io/api/INetworkManager.h"
#include "world/api/IAuthority.h"
#include "world/api/IFireArms.h"
#include "world/api/IItemObject.h"
#include "world/api/INetworkable.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"
#include "world/api/ISoldierHealth.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/kit/ActiveKitPart.h"
#include "world/game/kit/ActiveKitPartTemplate.h"
#include "world/game/kit/Kit.h"
#include "world/game/soldier/SoldierAnimator.h"
#include "world/game/soldier/SoldierBody.h"
#include "world/game/soldier/SoldierInventory.h"
#include "world/game/soldier/SoldierSeat.h"
#include "world/game/soldier/SoldierView.h"
#include "world/object/ObjectPredicator.h"
#include "world/object/ObjectSearch.h"
#include "world/object/ObjectTree.h"

#include <algorithm>
#include <cmath>
#include <strings.h>

namespace quor::tal2::world {

namespace {

// Moves a kit's contents between the kit object and the soldier. Picking one up hands its items to
// the inventory and binds its parts to skeleton bones, while the kit object stays behind,
// disabled, and is remembered by id. Dropping reverses this: items and parts become children of
// the kit again, which is then placed on the surface below the soldier. The flag is the exception
// and stays with him. The inventory's slots, weapon list and active index are shared state that
// both directions change, so they must be kept in step with the kit id.
constexpr int kFlagSlot = 7;
constexpr int kDebugLastSlot = 11;
// What a dropped kit may lie on: root objects that collide.
constexpr unsigned int kDropKitSurface = OFIsRoot | OFHasCollision;

// Null if the manager, the template or the object is missing, or if the object is not a player
// object.
IPlayerObject* createFromTemplate(const std::string& name) {
    IObjectTemplate* t = objectTemplateManager ? objectTemplateManager->getTemplate(name) : nullptr;
    IObject* object = t ? t->createObject() : nullptr;
    if (object)
        object->init();
    return dynamic_cast<IPlayerObject*>(object);
}

}  // namespace

bool isKitPart(const IObject* object) {
    const IObjectTemplate* t = object ? object->getTemplate() : nullptr;
    const unsigned int id = t ? t->getClassID() : 0;
    return id == CID_KitPartTemplate || id == CID_ActiveKitPartTemplate;
}

// With authority the answer is yes for every part. Elsewhere it is yes just for the object the
// local player is controlling.
bool ghostActiveKitPart(IPlayerObject* object) {
    if (isAuthority())
        return true;
    IPlayer* local = playerManager ? playerManager->getLocalHumanPlayer() : nullptr;
    return local && object && local->getVehicle() == object;
}

SoldierKit::SoldierKit(Bundle& soldier, SoldierBody& body, SoldierAnimator& animator, const SoldierView& view,
    const SoldierSeat& seat, SoldierInventory& inventory)
    : mSoldier(soldier), mBody(body), mAnimator(animator), mView(view), mSeat(seat), mInventory(inventory) {}

// A soldier attached to a parent gets no override; otherwise one part whose template asks for it
// is enough.
bool SoldierKit::activeKitPartOverridesAir() const {
    if (mSoldier.getParent())
        return false;
    return std::any_of(mActiveKitParts.begin(), mActiveKitParts.end(), [](IPlayerObject* part) {
        const ActiveKitPartTemplate* t = activeKitPartTemplateOf(part);
        return t && t->getOverrideAirMovementInhibitations();
    });
}

IObject* SoldierKit::addKitByName(const std::string& name) {
    // Created before the old kit is dropped, so an unknown name leaves the soldier with what he
    // has.
    IPlayerObject* kit = createFromTemplate(name);
    if (!kit)
        return nullptr;
    dropKit();
    pickupKit(kit);
    return kit;
}

bool SoldierKit::pickupKit(IPlayerObject* kit) {
    if (!kit)
        return false;
    if (mKitId != -1)
        dropKit();
    // Taken from a snapshot, so a child that stays on the kit is met once.
    std::vector<IPlayerObject*> children;
    for (ICompositeObject* child = kit->getChild(); child; child = child->getSibling())
        if (auto* member = dynamic_cast<IPlayerObject*>(child))
            children.push_back(member);
    for (IPlayerObject* child : children) {
        if (getItemObject(child)) {
            // The item leaves the kit only if its own index is a usable slot. Otherwise it stays a
            // child of the kit, and addItem reports the wrong index.
            if (mInventory.isInventorySlot(mInventory.normalisedSlot(child, -1)))
                kit->removeChild(child);
            mInventory.addItem(child, -1);
        } else if (isKitPart(child)) {
            kit->removeChild(child);
            if (!addKitPart(child)) {
                debugError() << "Unable to add kitPart <" << templateNameOf(child) << "> to Soldier!";
                // A part that finds no bone goes back to the kit, so it is not left without an
                // owner in the tree.
                kit->addChild(child);
            }
        } else {
            debugError() << "Unknown part in kit!";
        }
    }
    const std::string kitName = templateNameOf(kit);
    if (gw::game)
        for (const auto& [key, name] : gw::game->getKits())
            if (strcasecmp(name.c_str(), kitName.c_str()) == 0) {
                // The low byte of the key is the kit type, so a key of 0x0203 gives type 3. Names
                // are compared without regard to case, and without a match the previous type
                // stays.
                mKitType = static_cast<int>(key & 0xFF);
                break;
            }
    // Must be set before selectBestLoadedWeapon below, which returns at once while the kit id is
    // -1.
    mKitId = static_cast<int>(kit->mId);
    IItemObject* kitItem = getItemObject(kit);
    if (mSeat.getOccupingPlayer() && kitItem)
        kitItem->setOwnerId(mSeat.getOccupingPlayer()->getId());
    mInventory.updateAIObject();
    const auto* kitTemplate = dynamic_cast<const KitTemplate*>(kit->getTemplate());
    IObject* root = getRootParent(static_cast<IObject*>(&mSoldier));
    // The AI data of a kit is set up once, by the first soldier with an AI object who takes a kit
    // with that id.
    if (kitTemplate && kitTemplate->getAIKitId() != -1 && root && root->mAIObject && gw::ai::kitTemplateManager &&
        !gw::ai::kitTemplateManager->isKitInitialised(kitTemplate->getAIKitId()))
        gw::ai::kitTemplateManager->initKit(kitTemplate->getAIKitId(), root->mAIObject.get());
    mInventory.enableItem(2);
    mInventory.selectBestLoadedWeapon();
    mAnimator.setDefaultAnimationStates();
    // Comes after the automatic choice, so an item in slot 3 takes precedence over it. If slot 3
    // is empty, the earlier choice stands.
    mInventory.enableItem(3);
    // The carried kit object is parked at the origin and disabled; dropKit gives it a real place
    // again.
    kit->setAbsolutePosition(Pos3(0, 0, 0));
    if (kitItem)
        kitItem->disable();
    for (IObject* weapon : mInventory.getWeapons())
        if (IFireArms* fireArms = getFireArms(weapon))
            fireArms->setFakeFire(false);
    return true;
}

bool SoldierKit::dropKit() {
    // If the id leads to no object, nothing is taken from the soldier and the kit id stays as it
    // is.
    IObject* kit = mKitId != -1 ? objectFromAnyGrid(mKitId) : nullptr;
    if (!kit) {
        mInventory.updateAIObject();
        return false;
    }
    // Runs while the slots still hold their ids, because removeItem finds the item through its
    // slot.
    if (mInventory.itemInHand())
        mInventory.removeItem(mInventory.getActiveItemIndex());
    for (int slot = 0; slot < static_cast<int>(mInventory.getItemSlots().size()); ++slot)
        if (slot != kFlagSlot)
            mInventory.setItemSlot(slot, SoldierInventory::kEmptySlot);
    IObject* flag = nullptr;
    std::vector<IObject*>& weapons = mInventory.getWeapons();
    for (IObject* weapon : weapons) {
        // The flag is not part of the kit: it is skipped here and put back as the sole entry once
        // the list is cleared.
        if (hasTemplateClass(weapon, CID_FlagTemplate)) {
            flag = weapon;
            continue;
        }
        auto* member = dynamic_cast<IPlayerObject*>(weapon);
        if (!member)
            continue;
        // Only an attached item has to leave the soldier's tree; those put away have no parent and
        // go straight to the kit.
        if (member->getParent())
            mSoldier.removeChild(member);
        kit->addChild(member);
    }
    weapons.clear();
    if (flag)
        weapons.push_back(flag);
    for (int id : mKitPartIds) {
        // Parts are remembered by id, so each is searched for among the soldier's direct children.
        ICompositeObject* part = mSoldier.getChild();
        while (part && static_cast<int>(part->mId) != id)
            part = part->getSibling();
        auto* kitPart = dynamic_cast<IPlayerObject*>(part);
        if (!kitPart) {
            debugError() << "kitpart not found connected to soldier, objectId:" << id;
            continue;
        }
        if (!removePart(kitPart))
            debugError() << "kitpart not found connected to soldier: " << templateNameOf(kitPart);
        // The part travels with the kit disabled; addKitPart clears the flag again on pickup,
        // except in first person.
        kitPart->updateFlags(OFIsDisabled, 0);
        kit->addChild(kitPart);
        if (auto* active = dynamic_cast<ActiveKitPart*>(kitPart)) {
            // Taken off the active list before it hears of the drop, so activeKitPartOverridesAir
            // no longer counts it.
            mActiveKitParts.erase(std::remove(mActiveKitParts.begin(), mActiveKitParts.end(), kitPart),
                mActiveKitParts.end());
            active->handleDrop();
        }
    }
    mKitPartIds.clear();
    const Mat4 placement = dropKitTransformation();
    IItemObject* kitItem = getItemObject(kit);
    if (kitItem)
        kitItem->enable();
    kit->setAbsoluteTransformation(placement);
    // Nobody owns a kit on the ground; pickupKit sets the next owner.
    if (kitItem)
        kitItem->setOwnerId(-1);
    mKitId = -1;
    mInventory.updateAIObject();
    mInventory.setActiveItemIndex(-1);
    return true;
}

// Starts from the terrain height and lets a nearer surface replace it. With the soldier at height
// 12, terrain at 5 and a floor at 10, dy goes from -7 to -2 and the kit lies at 10.
Mat4 SoldierKit::dropKitTransformation() {
    const Pos3 at = mSoldier.getAbsolutePosition();
    Vec3 normal(0, 1, 0);
    // Without a terrain the ground counts as height 0 with an upright normal.
    const float height = geom::terrainBase ? geom::terrainBase->getHeightAndNormal(at.x, at.z, normal) : 0.0f;
    float dy = height - at.y;
    // A box or floor below the soldier above the terrain takes the kit instead.
    ObjectDropKitPredicator surfaces(kDropKitSurface);
    IObject* hit = nullptr;
    Vec3 point, hitNormal;
    int unused = 0;
    if (objectManager &&
        objectManager->intersectLine(hit, point, hitNormal, unused, at, Vec3(0, -1000.0f, 0), &surfaces) &&
        std::fabs(point.y - at.y) < std::fabs(dy)) {
        normal = hitNormal;
        dy = point.y - at.y;
    }
    // The soldier's transformation is passed along with the normal, while the position uses his x
    // and z and just the height changes.
    return laidOnGround(mSoldier.getAbsoluteTransformation(), normal, Vec3(at.x, at.y + dy, at.z));
}

bool SoldierKit::addKitPart(IPlayerObject* part) {
    auto* kitPart = isKitPart(part) ? dynamic_cast<KitPart*>(part) : nullptr;
    if (!kitPart)
        return false;
    // The team comes from the occupying player, so without one the part keeps the team it had.
    if (gw::IGWPlayer* player = mSeat.getOccupingPlayer() ? gw::getGWPlayer(mSeat.getOccupingPlayer()) : nullptr)
        kitPart->setTeam(player->getTeam());
    // Kit parts are not drawn in first person.
    mView.isFirstPerson() ? part->updateFlags(OFIsDisabled, 0) : part->updateFlags(0, OFIsDisabled);
    const KitPartTemplate* t = kitPart->getKitPartTemplate();
    // The part is recorded only once it is bound to a bone. On false neither list has changed, and
    // pickupKit can return it to the kit.
    if (!addPart(part, t->getBoneNameIndex(), t->getCopyLinksCount()))
        return false;
    mKitPartIds.push_back(static_cast<int>(part->mId));
    if (kitPart->isActiveKitPart())
        mActiveKitParts.push_back(part);
    return true;
}

// The bone is looked up before anything is attached, so a soldier without a skeleton or without
// that bone is left unchanged.
bool SoldierKit::addPart(IPlayerObject* part, short boneNameIndex, int boneCount) {
    const int bone = mBody.getSkeleton() ? mBody.getSkeleton()->getBoneIndex(boneNameIndex) : -1;
    if (bone < 0) {
        const anim::BoneManager& bones = anim::BoneManager::getInstance();
        // The name serves the error message alone; an index outside the bone table gives an empty
        // one.
        const std::string name =
            boneNameIndex >= 0 && boneNameIndex < bones.getBoneNameCount() ? bones.getBoneName(boneNameIndex) : "";
        debugError() << "addKitPart: " << templateNameOf(part) << " bone not found: \"" << name << "\"";
        return false;
    }
    mSoldier.addChild(part);
    // Being a child puts the part in the soldier's tree, while the binding ties it to the bone.
    // removePart undoes both.
    mBody.bindChild({-1, part, bone, boneCount});
    return true;
}

bool SoldierKit::removePart(IPlayerObject* part) {
    if (!part)
        return false;
    const std::vector<ChildToSkeleton>& bound = mBody.getBoundChildren();
    // Only parts bound to the skeleton qualify, so an ordinary child such as the weapon in hand is
    // refused.
    if (std::none_of(bound.begin(), bound.end(), [part](const ChildToSkeleton& child) { return child.object == part; }))
        return false;
    mSoldier.removeChild(part);
    mBody.unbindChild(part);
    return true;
}

void SoldierKit::debugAddWeapon(const std::string& name) {
    // A name without a template costs the soldier 5 points of damage and leaves his weapons alone.
    if (!objectTemplateManager || !objectTemplateManager->getTemplate(name)) {
        if (auto* health = objectOfKind<ISoldierHealth>(&mSoldier, CID_GWSoldierTemplate))
            health->handleDamage(5.0f);
        return;
    }
    for (int slot = 1; slot <= kDebugLastSlot; ++slot) {
        IPlayerObject* removed = mInventory.removeItem(slot);
        if (!removed)
            continue;
        // The object leaves the network manager before it is destroyed, while its network id can
        // still be read.
        if (io::networkManager && removed->mNetworkable)
            io::networkManager->removeObject(removed->mNetworkable->mNetworkId);
        removed->destroy();
        mInventory.setItemSlot(slot, SoldierInventory::kEmptySlot);
    }
    // removeItem leaves its pointer in the weapon list, so the list has to be emptied after the
    // objects are destroyed.
    mInventory.clearWeapons();
    mKitId = -1;
    // Without this reset, enableItem would ignore a new weapon that lands in the slot that was
    // active before.
    mInventory.setActiveItemIndex(-1);
    mInventory.updateAIObject();
    IPlayerObject* object = createFromTemplate(name);
    if (!object)
        return;
    // With -1 the weapon goes to the slot given by its own index, the same one that is enabled
    // next.
    mInventory.addItem(object, -1);
    if (IItemObject* item = getItemObject(object)) {
        mInventory.enableItem(static_cast<char>(item->getItemIndex()));
        object->updateFlags(OFIsVisible, OFIsDisabled);
        if (io::networkManager && object->mNetworkable)
            io::networkManager->addNetworkable(object->mNetworkable.get());
        mInventory.updateAIObject();
    }
}

}  // namespace quor::tal2::world
