// Small services of the server for its players: the scout view of a player manning an artillery position,
// the special events (refill sound, hit indication), a kit change, a team-kill victim's forgiving or
// punishing, and the collected debug lines.
#include "core/Debug.h"
#include "core/Matrix4.h"
#include "game/net/server/GameServer.h"
#include "game/net/events/RuleEvents.h"
#include "game/rules/ControlObjectAbove.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetworkManager.h"
#include "rend/api/IRenderView.h"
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

// Serves single requests from or for one player: scout views, special events, kit changes and the
// answer to a team kill. The local human player is handled directly on this machine, remote
// players through their connection. The scout functions share mLocalArtScoutCameraId, which is
// kNoScoutCamera while no local view is recorded. The team-kill functions share a record on the
// victim that is used up by the first answer.
void GameServer::toggleScoutCamera(unsigned short networkId, unsigned char playerId) {
    world::IObject* scout = io::networkManager ? io::networkManager->getObject(networkId) : nullptr;
    if (!scout) {
        if (mLocalArtScoutCameraId != kNoScoutCamera)
            leaveScoutView();
        return;
    }
    GWPlayer* player = asGWPlayer(getPlayer(playerId));
    world::IPlayerControlObject* pco = player ? controlObjectAbove(player->getVehicle()) : nullptr;
    // Only a player whose control object has an artillery position gets a camera here; for anyone
    // else the request is dropped.
    world::ICameraObject* camera = pco && pco->getArtPos() ? player->getCamera() : nullptr;
    if (!camera)
        return;
    // A client's camera already in the scout view only moves to the new place.
    if (camera->getViewMode() != static_cast<world::CameraViewMode>(kScoutViewMode))
        lookThroughScout(camera, scout);
    else
        camera->setExternCameraTrans(scout->getAbsoluteTransformation());
}

// The local player's variant, by object id. An id that finds no object ends the recorded view, and
// does nothing if there is none.
void GameServer::toggleScoutCamera(unsigned int objectId) {
    world::IObject* scout = world::objectFromAnyGrid(static_cast<int>(objectId));
    if (!scout) {
        if (mLocalArtScoutCameraId != kNoScoutCamera) {
            leaveScoutView();
            mDisplay.showScope(false);
        }
        return;
    }
    world::ICameraObject* camera = artilleryCamera();
    // The id is recorded only when the view was really entered, so a failed attempt leaves nothing
    // for leaveScoutView to undo.
    if (camera && lookThroughScout(camera, scout)) {
        mDisplay.showScope(true);
        mLocalArtScoutCameraId = objectId;
    }
}

// The id is cleared even when no artillery camera is found; otherwise the view would still count
// as open.
void GameServer::leaveScoutView() {
    if (world::ICameraObject* camera = artilleryCamera())
        restoreSavedView(camera);
    mLocalArtScoutCameraId = kNoScoutCamera;
}

void GameServer::triggerSpecialGameEvent(SpecialGameEventType type, GWPlayer* player) {
    if (!player)
        return;
    const bool local = player == localHumanPlayer();
    // The local player needs no connection, so none is looked up for him.
    ClientConnection* connection = local ? nullptr : getClient(player->getId());
    switch (type) {
    case SpecialGameEventType::RefillAmmo:
        if (local) {
            // The sound belongs to the soldier, so it is asked of the default vehicle and not of
            // whatever the player is driving.
            if (world::ISoldierSpeech* soldier = world::getSoldierSpeech(player->getDefaultVehicle()))
                soldier->triggerRefillAmmoSound();
        } else if (connection && connection->isJoined()) {
            if (IGameEventManager* events = connection->getGameEventManager())
                events->addEvent(SpecialGameEvent(SpecialGameEventType::RefillAmmo));
        }
        break;
    case SpecialGameEventType::HitIndication:
        if (local) {
            player->setSpecialEventTimer(1.0f);
        } else if (connection) {
            // A hit is passed on as a flag on the ghost manager and not as an event, and it does
            // not ask whether the client has joined.
            if (IGhostManager* ghosts = connection->getGhostManager())
                ghosts->setSpecialEventFlag(true);
        }
        break;
    default:
        break;
    }
}

// Takes the type as a plain number; values other than the two handled types end in the default
// case and do nothing.
void GameServer::raiseSpecialGameEvent(GWPlayer* player, int type) {
    triggerSpecialGameEvent(static_cast<SpecialGameEventType>(type), player);
}

// Works only while the player's vehicle is his soldier, so a player in a tank keeps his kit.
// Everything that can fail is checked before the old kit is touched.
void GameServer::changeKit(GWPlayer* player, unsigned char kit) {
    world::IObject* soldier = player ? player->getVehicle() : nullptr;
    if (!world::hasTemplateClass(soldier, world::CID_GWSoldierTemplate))
        return;
    const auto& kits = getKits();
    // The key holds the team above the low byte and the kit in it: team 2 with kit 3 gives 2 * 256
    // + 3 = 515.
    auto name = kits.find(static_cast<unsigned int>(player->getTeam() * 256 + kit));
    if (name == kits.end())
        return;
    world::IObjectTemplate* kitTemplate =
        world::objectTemplateManager ? world::objectTemplateManager->getTemplate(name->second) : nullptr;
    if (!kitTemplate) {
        debugError() << "Unable to create the requested kit! " << name->second;
        return;
    }
    world::IObject* made = createObjectOnAllClients(kitTemplate, Pos3(0.0f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 0.0f), true, 0);
    auto* newKit = dynamic_cast<world::IPlayerObject*>(made);
    if (!newKit || !world::hasTemplateClass(made, world::CID_KitTemplate)) {
        debugError() << "Unable to create the requested kit!";
        return;
    }
    world::ISoldierKit* carrier = world::getSoldierKit(soldier);
    // Looked up before the pickup, because afterwards the carrier's id may name the new kit and
    // the destroy below would then remove that one. An id of -1 means no kit.
    world::IObject* oldKit = carrier && carrier->getKitId() != -1
                                 ? world::objectFromAnyGrid(carrier->getKitId())
                                 : nullptr;
    handlePickup(newKit, player, dynamic_cast<world::IPlayerObject*>(soldier), true);
    player->setKit(kit);
    if (oldKit)
        destroyObject(oldKit);
    if (world::ISoldierWeapons* weapons = world::getSoldierWeapons(soldier))
        weapons->selectBestLoadedWeapon();
}

// Takes one team kill off the killer, in forgiving mode only. The record packs the killer's id
// into the low byte and a flag into 0x100: 261 means player 5 with the flag set. Only with the
// flag is a pending kill taken off as well, and neither count drops below 0.
void GameServer::TKForgive(int victimId) {
    if (mSettings.tkPunishMode)
        return;
    GWPlayer* victim = asGWPlayer(getPlayer(victimId));
    if (!victim || victim->getTeamKillerRecord() == -1)
        return;
    if (GWPlayer* killer = asGWPlayer(getPlayer(victim->getTeamKillerRecord() & 0xFF))) {
        if (killer->getTeamKillCount() > 0)
            killer->setTeamKillCount(killer->getTeamKillCount() - 1);
        if ((victim->getTeamKillerRecord() & 0x100) && killer->getPendingTeamKills() > 0)
            killer->setPendingTeamKills(killer->getPendingTeamKills() - 1);
    }
    // Cleared even if the killer is gone, so the same kill cannot be forgiven twice.
    victim->setTeamKillerRecord(-1);
}

// The counterpart for punish mode: it adds to both counts and may kick the killer.
void GameServer::TKPunish(int victimId) {
    if (!mSettings.tkPunishMode)
        return;
    GWPlayer* victim = asGWPlayer(getPlayer(victimId));
    if (!victim || victim->getTeamKillerRecord() == -1)
        return;
    const int killerId = victim->getTeamKillerRecord() & 0xFF;
    // Cleared before the killer is looked up, so the answer is used up even when he has left.
    victim->setTeamKillerRecord(-1);
    GWPlayer* killer = asGWPlayer(getPlayer(killerId));
    if (!killer)
        return;
    killer->setPendingTeamKills(killer->getPendingTeamKills() + 1);
    killer->setTeamKillCount(killer->getTeamKillCount() + 1);
    const float toKick = mSettings.nrOfTKToKick;
    // A threshold of 0 turns kicking off. With the default of 5, the killer is kicked when his
    // count reaches 5.
    if (toKick != 0.0f && static_cast<float>(killer->getTeamKillCount()) >= toKick)
        kickPlayer(killerId, false);
}

// For the human at this machine; without one, nothing happens.
void GameServer::TKForgive() {
    if (GWPlayer* local = localHumanPlayer())
        TKForgive(local->getId());
}

void GameServer::TKPunish() {
    if (GWPlayer* local = localHumanPlayer())
        TKPunish(local->getId());
}

// The list is emptied before the depots are asked; the other order would drop any line they add to
// it.
void GameServer::clearDebugLines() {
    mDebugLines.clear();
    if (world::objectManager)
        for (const auto& [id, object] : world::objectManager->getSupplyDepotMap())
            if (auto* depot = dynamic_cast<world::SupplyDepot*>(object))
                depot->debugInfo();
}

}  // namespace quor::gw
