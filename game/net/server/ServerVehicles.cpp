// Seating players on the server: entering and leaving player control objects (soldiers, vehicle seats, the
// death camera) with the event log, the clients' vehicle events and the bots told; the use action.
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IBotManager.h"
#include "game/api/IEventLogger.h"
#include "game/api/ISetup.h"
#include "game/net/server/ServerConnections.h"
#include "game/net/server/ServerDisplay.h"
#include "game/net/server/ServerObjects.h"
#include "game/net/server/ServerPlayerServices.h"
#include "game/net/server/ServerVehicles.h"
#include "game/net/events/ObjectEvents.h"
#include "game/rules/ObjectTreeUpdates.h"
#include "game/net/ServerRuleObjects.h"
#include "game/rules/ControlObjectAbove.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/GameState.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerObject.h"
#include "world/api/IResponsePhysics.h"
#include "world/api/ISoldierView.h"
#include "world/api/SpawnNeighbours.h"
#include "world/api/WorldPref.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/game/vehicle/EntryPointSearch.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"
#include "world/object/ObjectSearch.h"
#include "world/object/ObjectTree.h"
#include "world/template/FreeCamera.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Seats players and lets them out, and keeps physics, display, log, clients and bots in step with
// it. toggleEntryPoint decides between the two from what the player sits in, then calls enter or
// exit, which can also be called directly, as a change of seat does. The control object does the
// actual move and thereby changes the player's vehicle, so the order of reads around it matters.
// The cooldown belongs to toggleEntryPoint alone; enter and exit do not test it.
constexpr double kToggleCooldown = 1.0;
constexpr unsigned int kDestroyOnExit = 0x1;

world::IObject* controlObjectAsObject(world::IPlayerControlObject* pco) { return dynamic_cast<world::IObject*>(pco); }

// The first seat or control object among the vehicle's children.
world::IObject* seatChildOf(world::IObject* vehicle) {
    // Only direct children are looked at, in sibling order; an object that is no composite has
    // none.
    auto* composite = dynamic_cast<world::ICompositeObject*>(vehicle);
    for (world::ICompositeObject* child = composite ? composite->getChild() : nullptr; child;
         child = child->getSibling())
        if (world::hasTemplateClass(child, world::CID_SeatObjectTemplate) ||
            world::hasTemplateClass(child, world::CID_PlayerControlObjectTemplate))
            return child;
    return nullptr;
}

}  // namespace

// A networked object is destroyed by its network id, any other by its pointer. The object must not
// be null.
void ServerVehicles::destroyLeft(world::IObject* object) {
    if (object->mNetworkable)
        mObjects.destroy(object->mNetworkable->mNetworkId);
    else
        mObjects.destroy(object);
}

bool ServerVehicles::enter(GWPlayer* player, world::IPlayerObject* object, bool asDefault, bool fake) {
    world::IPlayerControlObject* pco = player ? controlObjectAbove(object) : nullptr;
    if (!pco)
        return false;
    // A control object without a player may still hold an object left in it, which has to go
    // before the new player enters.
    if (!pco->getOccupingPlayer())
        if (world::IObject* left = pco->getOccupingObject())
            destroyLeft(left);
    pco->enter(player, fake);
    disablePhysics(player->getVehicle(), false);
    // Read after the move, so this is what the player now sits in. It need not be the object
    // passed in, since the control object may lie above that one.
    world::IObject* vehicle = player->getVehicle();
    if (asDefault) {
        player->setDefaultVehicle(dynamic_cast<world::IPlayerObject*>(vehicle));
        // First person is set only for a player who is not remote and whose new default vehicle is
        // a soldier.
        if (!player->getIsRemote() && world::hasTemplateClass(vehicle, world::CID_GWSoldierTemplate))
            if (auto* view = dynamic_cast<world::ISoldierView*>(vehicle))
                view->setFirstPerson(true);
    }
    // A dead player's move is not logged, but the steps below still happen.
    if (IEventLogger* log = rules::openEventLog(); log && player->getIsAlive()) {
        log->beginEvent("enterVehicle", player);
        log->addEventParam("vehicle", world::templateNameOf(vehicle));
        log->addEventParam("pco_id", pco->getPcoId());
        log->addEventParam("is_default", asDefault ? 1 : 0);
        log->addEventParam("is_fake", fake ? 1 : 0);
        log->endEvent();
    }
    mDisplay.showVehicleDisplay(player, vehicle, true);
    // The player is already seated here. False means only that the clients cannot be told, and the
    // bots' notice is skipped too.
    if (!vehicle || !vehicle->mNetworkable)
        return false;
    const unsigned short id = rules::networkIdOfObject(vehicle);
    if (asDefault)
        mConnections.sendGameEventToAll(SetDefaultVehicleEvent(player->getId(), id), true);
    else
        mConnections.sendGameEventToAll(SetVehicleEvent(player->getId(), id), true);
    // A bot that entered is reported with null; exit reports the AI object of the vehicle it left.
    if (mGame.aiLevel && player->getIsAIPlayer() && ai::botManager)
        ai::botManager->setBotChangedVehicle(player->getId(), nullptr);
    return true;
}

bool ServerVehicles::exit(GWPlayer* player, bool fake) {
    // Kept for the whole method: after the exit the player's own vehicle is another, but the
    // display, the log and the bots need the one he left.
    world::IObject* vehicle = player ? player->getVehicle() : nullptr;
    // Happens before the control object is looked for, so it takes effect even when the method
    // then returns false.
    if (vehicle)
        reenablePhysics(vehicle, false);
    world::IPlayerControlObject* pco = controlObjectAbove(vehicle);
    if (!pco)
        return false;
    if (rules::isLocalHost(player) && pco->getArtPos())
        mServices.toggleScoutCamera(0xFFFFFFFFu);
    bool deadExit = false;
    world::IObject* toDestroy = nullptr;
    // A dead player is only taken out of his seat, with no log entry and no physics steps. One
    // whose default vehicle is the free camera takes the ordinary way out, dead or not.
    if (!player->getIsAlive() && !world::hasTemplateClass(player->getDefaultVehicle(), world::CID_FreeCameraTemplate)) {
        // Seat and occupying object are both read before exitPlayer, which may change what the
        // control object holds.
        world::IObject* seat = seatChildOf(vehicle);
        world::IObject* occupying = pco->getOccupingObject();
        pco->exitPlayer();
        deadExit = true;
        // The object left behind goes only if the vehicle has no seat child and the lowest flag
        // bit is set: flags 0x5 qualify, 0x4 do not.
        if (!seat && occupying && (occupying->getFlags() & kDestroyOnExit))
            toDestroy = occupying;
    } else {
        if (IEventLogger* log = rules::openEventLog()) {
            log->beginEvent("exitVehicle", player);
            log->addEventParam("vehicle", world::templateNameOf(vehicle));
            log->addEventParam("is_fake", fake ? 1 : 0);
            log->endEvent();
        }
        pco->exit(fake);
        // getVehicle now gives what the player is in after leaving, not the vehicle he left.
        disablePhysics(player->getVehicle(), false);
        resetPhysics(player->getVehicle(), false);
    }
    mDisplay.showVehicleDisplay(player, vehicle, false);
    mConnections.sendGameEventToAll(ExitVehicleEvent(deadExit, player->getId()), true);
    // Put off until the display and the clients have been told of the exit.
    if (toDestroy)
        destroyLeft(toDestroy);
    if (mGame.aiLevel) {
        // A human's exit is reported to the AI with the vehicle alone, a bot's to the bot manager
        // with the bot's id as well.
        if (!player->getIsAIPlayer()) {
            if (ai::aiMain)
                ai::aiMain->setPlayerExitedVehicle(vehicle->mAIObject.get());
        } else if (ai::botManager) {
            ai::botManager->setBotChangedVehicle(player->getId(), vehicle->mAIObject.get());
        }
    }
    return true;
}

void ServerVehicles::toggleEntryPoint(GWPlayer* player, bool onSpawn) {
    // With the last entry at world time 12.5, a use at 13.4 is ignored and one at 13.5 acts. This
    // keeps a held input from entering and leaving every tick.
    if (!player || WorldPref::mWorldTime - player->getLastEntryPointTime() < kToggleCooldown)
        return;
    world::IObject* vehicle = player->getVehicle();
    world::IObject* soldier = player->getDefaultVehicle();
    // A player who sits in his default vehicle is on foot and looks for an entry. Otherwise the
    // code after this block lets him out.
    if (vehicle && vehicle == soldier) {
        auto* gwSoldier = world::hasTemplateClass(soldier, world::CID_GWSoldierTemplate)
                              ? dynamic_cast<world::GWSoldier*>(soldier)
                              : nullptr;
        // A soldier who is firing or in recoil may not enter.
        if (gwSoldier && !gwSoldier->view().shake().isNotFireingOrHaveRecoil())
            return;
        const Pos3 at = soldier->getAbsolutePosition();
        world::IPlayerControlObject* seat = nullptr;
        world::IObject* occupied = nullptr;
        // A function pointer that may be null, in which case the searches find no seat.
        const auto find = world::GWfindEntryPoint;
        // Three ways to a seat. A human, or anyone off an AI level, searches within 3.0; a bot
        // takes the seat it asked the bot manager for; a spawning bot searches within 15.0.
        // onSpawn therefore matters only for bots on AI levels.
        if (!player->getIsAIPlayer() || !mGame.aiLevel) {
            world::IPlayerControlObject* found =
                find ? controlObjectAbove(find(at, kEntryRadiusHuman, player->getTeam(), true, &occupied, false))
                     : nullptr;
            // The object found is only the way in; the seat taken is the one it prefers.
            seat = found ? found->getPreferredPco() : nullptr;
        } else if (!onSpawn) {
            world::IPlayerControlObject* wanted =
                ai::botManager ? ai::botManager->getBotRequestedPlayerControlObject(player) : nullptr;
            // The requested seat is not searched for but checked against the soldier's position,
            // with the bot's larger radius.
            seat = wanted ? world::validateGWEntryPoint(controlObjectAsObject(wanted), at, kEntryRadiusBot, false)
                          : nullptr;
        } else {
            seat = find ? controlObjectAbove(find(at, kEntryRadiusBot, player->getTeam(), false, nullptr, false))
                        : nullptr;
        }
        // Only the human's search can fill in the occupied object. If a bot sits there, it is
        // asked for the place and the player stays on foot. No cooldown starts, so a held input
        // asks again.
        if (!seat) {
            world::IPlayerControlObject* taken = controlObjectAbove(occupied);
            if (mGame.aiLevel && taken && !player->getIsAIPlayer() && ai::botManager)
                if (world::IPlayer* holder = taken->getOccupingPlayer(); holder && holder->getIsAIPlayer())
                    ai::botManager->playerRequestPlayerControlObject(player, holder);
            return;
        }
        // The team is that of the control object at the vehicle's root, not of the seat. Team 0 is
        // open to everyone: a player of team 2 may enter vehicles of team 0 or 2, but not of team
        // 1.
        world::IPlayerControlObject* owner = controlObjectAbove(world::getRootParent(controlObjectAsObject(seat)));
        const int team = owner ? owner->getTeam() : 0;
        if ((team == player->getTeam() || team == 0) &&
            enter(player, dynamic_cast<world::IPlayerObject*>(controlObjectAsObject(seat)), false, false))
            player->setLastEntryPointTime(static_cast<float>(WorldPref::mWorldTime));
        return;
    }
    if (!world::hasTemplateClass(vehicle, world::CID_PlayerControlObjectTemplate))
        return;
    world::IPlayerControlObject* pco = controlObjectAbove(vehicle);
    // The order counts: exit runs only once the control object allows it, and the cooldown starts
    // only if it succeeded.
    if (!pco || !pco->isAllowedToExit() || !exit(player, false))
        return;
    player->setLastEntryPointTime(static_cast<float>(WorldPref::mWorldTime));
    world::IObject* now = player->getVehicle();
    // The speed comes from the root of the vehicle, as the player may have sat in a child of it.
    world::IObject* root = world::getRootParent(vehicle);
    const auto* kind = dynamic_cast<const world::PlayerControlObjectTemplate*>(vehicle->getTemplate());
    // The soldier leaves with the vehicle's speed times the template's factor: at speed 20 and a
    // factor of 0.5 he starts with 10. Both physics nodes must exist, or his speed stays as the
    // exit left it.
    if (kind && world::hasTemplateClass(now, world::CID_GWSoldierTemplate) && root && root->getPhysicsNode() &&
        now->getPhysicsNode())
        now->getPhysicsNode()->setPositionalSpeed(root->getPhysicsNode()->getPositionalSpeed() * kind->mExitSpeedMod);
}

}  // namespace quor::gw
