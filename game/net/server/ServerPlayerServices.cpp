// The scout views, the special events, the kit change, the team-kill answers and the debug lines' clearing.
#include "game/net/server/ServerPlayerServices.h"

#include "core/Debug.h"
#include "core/Matrix4.h"
#include "game/net/ClientConnection.h"
#include "game/net/events/RuleEvents.h"
#include "game/net/server/GameServerSettings.h"
#include "game/net/server/ServerDebugLines.h"
#include "game/net/server/ServerConnections.h"
#include "game/net/server/ServerDisplay.h"
#include "game/net/server/ServerKicks.h"
#include "game/net/server/ServerObjects.h"
#include "game/net/server/ServerTriggers.h"
#include "game/rules/ControlObjectAbove.h"
#include "game/rules/Game.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/GameState.h"
#include "game/rules/ScoutView.h"
#include "io/api/INetworkManager.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/ICameraObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerObject.h"
#include "world/api/ISoldierKit.h"
#include "world/api/ISoldierSpeech.h"
#include "world/api/ISoldierWeapons.h"
#include "world/game/depot/SupplyDepot.h"
#include "world/object/ObjectSearch.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Gives null while there is no player manager, so callers test the result before they use it.
GWPlayer* playerWithId(int id) {
    return world::playerManager ? asGWPlayer(world::playerManager->getPlayerFromId(id)) : nullptr;
}

}  // namespace

// The object is looked up first because the two outcomes concern different cameras: with a scout
// object the camera of playerId is moved, without one playerId is not used and the host's own
// artillery camera is put back.
void ServerPlayerServices::toggleScoutCamera(unsigned short networkId, unsigned char playerId) {
    world::IObject* scout = io::networkManager ? io::networkManager->getObject(networkId) : nullptr;
    if (!scout) {
        // Leaving is done only while a scout id is set, so a repeated call without an object does
        // not restore the view a second time.
        if (mScoutView.cameraId() != ScoutView::kNone)
            leaveScoutView();
        return;
    }
    GWPlayer* player = playerWithId(playerId);
    world::IPlayerControlObject* pco = player ? controlObjectAbove(player->getVehicle()) : nullptr;
    // The player's camera counts only while a control object above his vehicle has an artillery
    // position; in any other seat it stays null and the call changes nothing.
    world::ICameraObject* camera = pco && pco->getArtPos() ? player->getCamera() : nullptr;
    if (!camera)
        return;
    // A client's camera already in the scout view only moves to the new place.
    if (camera->getViewMode() != static_cast<world::CameraViewMode>(ScoutView::kViewMode))
        mScoutView.lookThrough(camera, scout);
    else
        camera->setExternCameraTrans(scout->getAbsoluteTransformation());
}

void ServerPlayerServices::toggleScoutCamera(unsigned int objectId) {
    // Searched by object id here, where the other overload asks the network manager for a network
    // id; the two kinds of id must not be mixed.
    world::IObject* scout = world::objectFromAnyGrid(static_cast<int>(objectId));
    if (!scout) {
        if (mScoutView.cameraId() != ScoutView::kNone) {
            leaveScoutView();
            mDisplay.showScope(false);
        }
        return;
    }
    world::ICameraObject* camera = Game::artilleryCamera();
    // The scope and the id follow only a successful lookThrough. After a failed one the id keeps
    // its old value, so a later call without an object does not leave a view that was never
    // entered.
    if (camera && mScoutView.lookThrough(camera, scout)) {
        mDisplay.showScope(true);
        mScoutView.setCameraId(objectId);
    }
}

// The camera is restored before the id is cleared. The id is cleared even when there is no
// artillery camera, so the state cannot stay stuck on a scout object.
void ServerPlayerServices::leaveScoutView() {
    if (world::ICameraObject* camera = Game::artilleryCamera())
        mScoutView.restore(camera);
    mScoutView.setCameraId(ScoutView::kNone);
}

void ServerPlayerServices::triggerSpecialGameEvent(GWPlayer* player, int type) {
    if (!player)
        return;
    const bool local = player == Game::localHumanPlayer();
    // For the host the connection stays null on purpose, as his events are played directly; for
    // another player a null connection means the event is dropped.
    ClientConnection* connection = local ? nullptr : mConnections.getClient(player->getId());
    switch (static_cast<SpecialGameEventType>(type)) {
    case SpecialGameEventType::RefillAmmo:
        if (local) {
            if (world::ISoldierSpeech* soldier = world::getSoldierSpeech(player->getDefaultVehicle()))
                soldier->triggerRefillAmmoSound();
        } else if (connection && connection->isJoined()) {
            // The refill travels as an event of its own and only to a joined connection, while the
            // hit indication below is just a flag on the connection's ghost manager.
            if (IGameEventManager* events = connection->getGameEventManager())
                events->addEvent(SpecialGameEvent(SpecialGameEventType::RefillAmmo));
        }
        break;
    case SpecialGameEventType::HitIndication:
        if (local) {
            player->setSpecialEventTimer(1.0f);
        } else if (connection) {
            if (IGhostManager* ghosts = connection->getGhostManager())
                ghosts->setSpecialEventFlag(true);
        }
        break;
    default:
        break;
    }
}

// Each early return comes before the pickup, so a request that fails leaves the soldier with the
// kit he already carries.
void ServerPlayerServices::changeKit(GWPlayer* player, unsigned char kit) {
    const std::map<unsigned int, std::string>& kits = mGame.kits;
    world::IObject* soldier = player ? player->getVehicle() : nullptr;
    if (!world::hasTemplateClass(soldier, world::CID_GWSoldierTemplate))
        return;
    // Team and kit share one key, the team above the low eight bits: team 2 with kit 3 looks up 2
    // * 256 + 3 = 515. The kit is an unsigned char, so it cannot run into the team's part.
    auto name = kits.find(static_cast<unsigned int>(player->getTeam() * 256 + kit));
    if (name == kits.end())
        return;
    world::IObjectTemplate* kitTemplate =
        world::objectTemplateManager ? world::objectTemplateManager->getTemplate(name->second) : nullptr;
    if (!kitTemplate) {
        debugError() << "Unable to create the requested kit! " << name->second;
        return;
    }
    world::IObject* made = mObjects.createObjectOnAllClients(kitTemplate, Pos3(0.0f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 0.0f), true, 0);
    auto* newKit = dynamic_cast<world::IPlayerObject*>(made);
    if (!newKit || !world::hasTemplateClass(made, world::CID_KitTemplate)) {
        debugError() << "Unable to create the requested kit!";
        return;
    }
    // The old kit is looked up before the pickup, while the soldier's kit id still names it; an id
    // of -1 means he carries none.
    world::ISoldierKit* carrier = world::getSoldierKit(soldier);
    world::IObject* oldKit =
        carrier && carrier->getKitId() != -1 ? world::objectFromAnyGrid(carrier->getKitId()) : nullptr;
    mTriggers.handlePickup(newKit, player, dynamic_cast<world::IPlayerObject*>(soldier));
    player->setKit(kit);
    // Destroyed only after the new kit was handed over, and before a weapon is selected, so the
    // selection is made from the new kit.
    if (oldKit)
        mObjects.destroy(oldKit);
    if (world::ISoldierWeapons* weapons = world::getSoldierWeapons(soldier))
        weapons->selectBestLoadedWeapon();
}

void ServerPlayerServices::forgiveTeamKill(int victimId) {
    if (mSettings.tkPunishMode)
        return;
    GWPlayer* victim = playerWithId(victimId);
    // The test for -1, which means no record, has to come before the masking below: -1 & 0xFF
    // would give 255 and look like a player id.
    if (!victim || victim->getTeamKillerRecord() == -1)
        return;
    // The low byte of the record is the killer's id and bit 0x100 marks a kill that was also
    // counted as pending. A record of 0x105 names player 5 and lowers both his counts, 0x005 only
    // the first; neither goes below 0.
    if (GWPlayer* killer = playerWithId(victim->getTeamKillerRecord() & 0xFF)) {
        if (killer->getTeamKillCount() > 0)
            killer->setTeamKillCount(killer->getTeamKillCount() - 1);
        if ((victim->getTeamKillerRecord() & 0x100) && killer->getPendingTeamKills() > 0)
            killer->setPendingTeamKills(killer->getPendingTeamKills() - 1);
    }
    // Cleared even when the killer is no longer found, so one team kill can be answered only once.
    victim->setTeamKillerRecord(-1);
}

void ServerPlayerServices::forgiveTeamKill() {
    if (GWPlayer* local = Game::localHumanPlayer())
        forgiveTeamKill(local->getId());
}

void ServerPlayerServices::punishTeamKill(int victimId) {
    if (!mSettings.tkPunishMode)
        return;
    GWPlayer* victim = playerWithId(victimId);
    if (!victim || victim->getTeamKillerRecord() == -1)
        return;
    const int killerId = victim->getTeamKillerRecord() & 0xFF;
    // Taken out before the killer is looked up, so that the record is used up on both paths; the
    // id was copied just above for this reason.
    victim->setTeamKillerRecord(-1);
    GWPlayer* killer = playerWithId(killerId);
    if (!killer)
        return;
    killer->setPendingTeamKills(killer->getPendingTeamKills() + 1);
    killer->setTeamKillCount(killer->getTeamKillCount() + 1);
    const float toKick = mSettings.nrOfTKToKick;
    // A limit of 0 turns the kick off. The comparison is made after the count was raised: with a
    // limit of 3, a killer who stood at 2 is queued by this punishment.
    if (toKick != 0.0f && static_cast<float>(killer->getTeamKillCount()) >= toKick)
        mKicks.queue(killerId);
}

void ServerPlayerServices::punishTeamKill() {
    if (GWPlayer* local = Game::localHumanPlayer())
        punishTeamKill(local->getId());
}

void ServerPlayerServices::clearDebugLines(ServerDebugLines& lines) {
    lines.clear();
    if (world::objectManager)
        for (const auto& [id, object] : world::objectManager->getSupplyDepotMap())
            if (auto* depot = dynamic_cast<world::SupplyDepot*>(object))
                depot->debugInfo();
}

}  // namespace quor::gw
