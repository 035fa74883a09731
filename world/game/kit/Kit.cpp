/*
 * Carries a kit from its creation through pickup and drop to its destruction. The constructor
 * hides the children and checks their item indexes, and enabling the kit on the authority posts a
 * delayed message that destroys it if it still has children. A pickup by a soldier cancels that
 * message before the soldier takes the kit over. The networkables of firearm children are
 * registered and removed by a matching pair of methods, and destruction runs the removal first.
 */
#include "world/game/kit/Kit.h"

#include "core/Debug.h"
#include "game/api/IGame.h"
#include "io/api/INetworkManager.h"
#include "world/api/IActiveKitPart.h"
#include "world/api/IAuthority.h"
#include "world/api/IItemObject.h"
#include "world/api/INetworkable.h"
#include "world/api/IObjectManager.h"
#include "world/api/ISoldierKit.h"
#include "world/object/ObjectSearch.h"
#include "world/replication/ReplicationIds.h"
#include "world/template/NetworkableComp.h"

namespace quor::tal2::world {

namespace {

constexpr TemplateMessage kKitTimeToLiveOver{22};

// Adding to and removing from the network manager share this test, so both walk the same kind of
// children.
bool isFireArmMember(IObject* object) {
    return hasTemplateClass(object, CID_FireArmsTemplate) || hasTemplateClass(object, CID_HandFireArmsTemplate);
}

}  // namespace

Kit::Kit(const KitTemplate* objectTemplate) : Item(objectTemplate) {
    if (!getChild())
        debugError() << "No objects in Kit!";
    // The list belongs to the template and is shared by its kits, although the template is reached
    // through a const pointer.
    std::vector<int>& indexes = objectTemplate->itemIndexList();
    // Decided once before the loop, because the first index added makes the list non-empty and
    // would stop the gathering.
    const bool filling = indexes.empty();
    if (filling)
        indexes.reserve(8);
    for (IObject* child = getChild(); child; child = child->getSibling()) {
        child->updateFlags(OFIsDisabled, 0);
        IItemObject* item = getItemObject(child);
        if (!item)
            continue;
        const int index = item->getItemIndex();
        // The check runs for each item, so two children with index 3 are reported twice, once from
        // each side. The duplicate is only reported: while gathering, 3 then enters the list
        // twice.
        if (checkIfPartExists(child, index))
            debugError() << objectTemplate->getName()
                         << " Kit error, index conflic. Two or more weapons use the same item index:" << index
                         << " checked KitPart:" << (child->getTemplate() ? child->getTemplate()->getName() : "");
        if (filling)
            indexes.push_back(index);
    }
}

const KitTemplate* Kit::getKitTemplate() const { return static_cast<const KitTemplate*>(mTemplate.get()); }

bool Kit::checkIfPartExists(IObject* part, int itemIndex) {
    bool exists = false;
    for (IObject* child = getChild(); child; child = child->getSibling()) {
        child->updateFlags(OFIsDisabled, 0);
        // Without this skip the part would match its own index and be reported as a conflict.
        if (child == part)
            continue;
        IItemObject* item = getItemObject(child);
        // The loop goes on after a match, because the remaining children still have to be hidden.
        if (item && item->getItemIndex() == itemIndex)
            exists = true;
    }
    return exists;
}

bool Kit::enable() {
    if (!Item::enable())
        return false;
    if (isAuthority() && objectManager)
        objectManager->postMessage(this, kKitTimeToLiveOver, getKitTemplate()->kitSettings().timeToLiveAfterDeath);
    return true;
}

void Kit::handleMessage(TemplateMessage, IPlayer*) {
    if (getChild() && isAuthority() && gw::game)
        gw::game->destroyObject(this);
}

void Kit::handlePickup(IPlayer*, IPlayerObject* carrier) {
    ISoldierKit* soldier = getSoldierKit(carrier);
    if (!soldier)
        return;
    // The pending time to live must be gone before the soldier takes the kit, or it could destroy
    // the kit later. A carrier that is no soldier has already returned, so the time keeps running
    // for it.
    if (isAuthority() && objectManager)
        objectManager->removeAllMessagesTo(this);
    soldier->pickupKit(this);
}

void Kit::handleDrop(IPlayer* player, IPlayerObject* carrier) {
    // The active parts come from the soldier's own list, not from the kit's children. A carrier
    // that is no soldier skips this step and gets only the item's drop.
    if (ISoldierKit* soldier = getSoldierKit(carrier))
        for (IPlayerObject* part : soldier->getActiveKitParts())
            if (IActiveKitPart* active = getActiveKitPart(part))
                active->handleDrop();
    Item::handleDrop(player, carrier);
}

void Kit::destroy() {
    // Must come before the item's destruction, since it walks the children and reads the network
    // ids from their networkables.
    removeWeaponsFromNetworkManager();
    Item::destroy();
}

bool Kit::initNetworkableComp() {
    // A template without networkable info is a normal case and returns false without an error
    // message.
    if (getKitTemplate()->getNetworkableInfo().empty())
        return false;
    if (!setNetworkableComp(this, CID_KitNetworkable)) {
        debugError() << "Failed to create KitNetworkable";
        return false;
    }
    return true;
}

void Kit::addWeaponsToNetworkManager() {
    if (!io::networkManager)
        return;
    for (IObject* child = getChild(); child; child = child->getSibling())
        if (isFireArmMember(child) && child->mNetworkable)
            io::networkManager->addNetworkable(child->mNetworkable.get());
}

void Kit::removeWeaponsFromNetworkManager() {
    if (!io::networkManager)
        return;
    // Removal goes by network id, where adding passes the networkable itself; children without a
    // networkable are skipped in both.
    for (IObject* child = getChild(); child; child = child->getSibling())
        if (isFireArmMember(child) && child->mNetworkable)
            io::networkManager->removeObject(child->mNetworkable->mNetworkId);
}

}  // namespace quor::tal2::world
