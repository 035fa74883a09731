// Items changing hands on the server: the pickup or drop is logged and told to the joined clients, then the
// item does the transfer itself; the kit nearest to a place for the kit swap.
#include "game/api/IEventLogger.h"
#include "game/api/ISetup.h"
#include "game/net/server/ServerConnections.h"
#include "game/net/server/ServerTriggers.h"
#include "game/net/events/ObjectEvents.h"
#include "game/net/ServerShows.h"
#include "game/rules/GWPlayer.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IItemObject.h"
#include "world/api/INetworkable.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerObject.h"
#include "world/object/ObjectSearch.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Announces an item's change of hands before the item carries it out. Flags and kits have their
// own log entries and events, while any other item goes straight to its own handler. The kit
// search serves the kit swap of checkPlayerTriggers, which passes the kit it finds to
// handlePickup. Players are sent by id, with -1 standing for none.
constexpr float kFarthestKit = 100000.0f;

int holderIdOf(world::IPlayer* player) { return player ? player->getId() : -1; }

// A player who is null or has no IGWPlayer counts as not on team 1, so the flag messages treat him
// like the other team.
bool onTeamOne(world::IPlayer* player) {
    IGWPlayer* gwPlayer = getGWPlayer(player);
    return gwPlayer && gwPlayer->getTeam() == 1;
}

}  // namespace

world::IObject* findKitObject(const Pos3& position, float radius) {
    if (!world::objectManager)
        return nullptr;
    // The vector belongs to the object manager, so only the object's pointer is handed on, not the
    // list.
    world::ObjectVector& found = world::objectManager->getObjectTempVector();
    world::objectManager->getObjectsFromGrid(position, radius, found, nullptr);
    world::IObject* nearest = nullptr;
    // Compared with squared distances: 100000 is about 316 units, so a kit farther away is not
    // chosen whatever the radius.
    float best = kFarthestKit;
    for (world::IObject* object : found) {
        if (!world::hasTemplateClass(object, world::CID_KitTemplate))
            continue;
        const float d = (Vec3(object->getAbsolutePosition()) - Vec3(position)).getMagnitudeSqr();
        // Of two kits equally near, the first in the list stays.
        if (d < best) {
            best = d;
            nearest = object;
        }
    }
    return nearest;
}

void ServerTriggers::handlePickup(world::IPlayerObject* item, world::IPlayer* player, world::IPlayerObject* holder) {
    if (!item)
        return;
    IEventLogger* log = setup ? setup->getEventLogger() : nullptr;
    if (world::hasTemplateClass(item, world::CID_FlagTemplate)) {
        if (log) {
            log->beginEvent("pickupFlag", player);
            log->endEvent();
        }
        showFlagMessage(onTeamOne(player) ? 0 : 1, player);
        mConnections.sendGameEventToAll(FlagHolderEvent(true, holderIdOf(player)), true);
    } else if (world::hasTemplateClass(item, world::CID_KitTemplate)) {
        if (log) {
            log->beginEvent("pickupKit", player);
            log->addEventParam("kit", world::templateNameOf(item));
            log->endEvent();
        }
        // A kit without a networkable is sent with network id 0.
        mConnections.sendGameEventToAll(HandlePickupEvent(holderIdOf(player),
                                   item->mNetworkable ? item->mNetworkable->mNetworkId : 0),
            true);
    }
    // Reached by every item, also one that is neither flag nor kit, which is then neither logged
    // nor sent here.
    if (world::IItemObject* itemObject = world::getItemObject(item))
        itemObject->handlePickup(player, holder);
}

void ServerTriggers::handleDrop(world::IPlayerObject* item, world::IPlayer* player, world::IPlayerObject* holder) {
    if (!item)
        return;
    // Only a flag's drop sends an event of its own. For other items the owner id cleared at the
    // end carries the news.
    if (world::hasTemplateClass(item, world::CID_FlagTemplate)) {
        mConnections.sendGameEventToAll(FlagHolderEvent(false, holderIdOf(player)), true);
        showFlagMessage(onTeamOne(player) ? 7 : 6, player);
    }
    world::IItemObject* itemObject = world::getItemObject(item);
    if (!itemObject)
        return;
    // The item's own drop comes before its owner id is cleared.
    itemObject->handleDrop(player, holder);
    // The replicated owner goes, so that every client sees the item lying free.
    if (item->mNetworkable)
        itemObject->setOwnerId(-1);
}

}  // namespace quor::gw
