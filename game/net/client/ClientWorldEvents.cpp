// The game client's rows for the server's world events: objects made and destroyed, players made, renamed,
// teamed and removed, vehicle changes, pickups, the managers' networkables, scores, statistics, flags, radio,
// hits and special events.
#include "core/Debug.h"
#include "core/Locale.h"
#include "game/api/IScoreManager.h"
#include "game/net/ServerShows.h"
#include "game/net/client/ClientEventRows.h"
#include "game/net/client/ClientShows.h"
#include "game/net/client/GameClient.h"
#include "game/net/events/ChatEvents.h"
#include "game/net/events/EventFields.h"
#include "game/net/events/ObjectEvents.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/events/RuleEvents.h"
#include "game/net/events/StatsEvents.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetworkManager.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IItemObject.h"
#include "world/api/INetworkable.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectSpawner.h"
#include "world/api/IObjectiveManager.h"
#include "world/api/IPlayer.h"
#include "world/api/ISoldierSpeech.h"
#include "world/api/ISpawnPointManager.h"
#include "world/object/ObjectSearch.h"

#include <algorithm>

namespace quor::gw {

using namespace quor::tal2;
using T = GameEventType;

namespace worldEvents {

// Null without a network manager, for an unknown id, and for an object that is no player object.
world::IPlayerObject* playerObject(unsigned short networkId) {
    return io::networkManager ? dynamic_cast<world::IPlayerObject*>(io::networkManager->getObject(networkId)) : nullptr;
}

// The client finds players by a one-byte id, so an event's id keeps its meaning only from 0 to
// 255.
GWPlayer* playerOf(GameClient& client, unsigned int playerId) {
    return client.findPlayer(static_cast<unsigned char>(playerId));
}

// The spawn-point and the score manager's networkables under the ids the server gave them.
void addManagerNetworkable(IBase* manager, unsigned short networkId) {
    // The interface query returns an untyped pointer, so the cast holds only because the id asked
    // for is that of INetworkable.
    auto* networkable =
        manager ? static_cast<world::INetworkable*>(manager->queryInterface(world::IID_INetworkable)) : nullptr;
    if (!networkable)
        return;
    // Initialised before it is registered, so the network manager is never handed a networkable
    // that has not been set up.
    networkable->init(nullptr);
    if (io::networkManager)
        io::networkManager->addNetworkable(networkable, networkId);
}

// The objects share one template and take consecutive network ids: a first id of 200 and a count
// of 3 give 200, 201 and 202.
void createMultipleObjects(GameClient& client, const CreateMultipleObjectsEvent& create) {
    for (unsigned int i = 0; i < create.count(); ++i) {
        const auto id = static_cast<unsigned short>(create.firstNetworkId() + i);
        // The event carries no places, so each object starts at the origin without rotation. A
        // failure is logged and the loop goes on; since the id comes from the index, the objects
        // after it still get the ids the server expects.
        if (!client.createObject(create.templateId(), Pos3(0.0f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 0.0f), id))
            debugError() << "Failed to create requested multispawnedobject templ id" << create.templateId() << " obj id"
                         << create.firstNetworkId() << " index " << i;
    }
}

void destroyObject(GameClient& client, const DestroyObjectEvent& event) {
    if (!client.destroyObjectById(event.networkId()))
        debugError() << "Failed to destroy requested object";
}

void createObject(GameClient& client, const CreateObjectEvent& create) {
    if (!client.createObject(create.mTemplateId, create.mPosition, create.mRotation, create.mNetworkId))
        debugError() << "Failed to create requested object templ id" << create.mTemplateId << " obj id "
                     << create.mNetworkId;
}

// Runs in a fixed order: refuse duplicates, make the player and enter him in the client's list as
// remote or local, then do what both kinds share. The list comes first because setVehicle below
// works by player id and has to find him there.
void createPlayer(GameClient& client, const CreatePlayerEvent& event) {
    const std::string name = fields::textOf(event.mName);
    // A second player under one id would alias or leak the first.
    if (client.findPlayer(event.mPlayerId) || (!event.mRemote && client.getLocalPlayer())) {
        // This also refuses a second local player under a new id: with local player 3 present, an
        // event for id 5 that is not remote ends here.
        debugError() << "Player id " << static_cast<int>(event.mPlayerId) << " created twice; refused";
        return;
    }
    GWPlayer* player = nullptr;
    if (event.mRemote) {
        player = client.players().createRemote(event.mPlayerId, name);
        if (!player) {
            debugError() << "Failed to create remote player " << name << " id " << static_cast<int>(event.mPlayerId);
            return;
        }
        // The team is taken from the event, as the player's own team is not set until further
        // down.
        client.messages().info().insertString("Player " + name + " joined the game on team " +
                                                  std::to_string(event.mTeam),
            false);
        player->setIsRemote(true);
        player->setIsAIPlayer(event.mBot);
        client.players().addRemote(event.mPlayerId, player);
    } else {
        player = client._createPlayer(event.mPlayerId, name);
        if (!player) {
            debugError() << "Failed to create the requested player";
            return;
        }
        client.players().setLocal(player);
        player->setSpawnGroup(0);
        if (ClientConnection* connection = client.getConnection()) {
            connection->setPlayer(player);
            // The acknowledgement is sent for the local player only, and only once he exists and
            // the connection knows him; a failed creation above returns without one.
            if (IGameEventManager* events = connection->getGameEventManager())
                events->addEvent(CreatePlayerAckEvent(event.mPlayerId));
        }
        player->setIsRemote(false);
        if (world::playerManager)
            world::playerManager->setLocalHumanPlayer(player);
    }
    reloadBuddyList();
    player->setName(name);
    player->setTeam(event.mTeam);
    player->setSpawnGroup(0);
    // Noted only when the camera object already exists on the client.
    if (world::IPlayerObject* camera = playerObject(event.mDefaultCameraNetworkId))
        player->setDefaultCamera(camera);
    // Id 0 names no object.
    if (event.mDefaultCameraNetworkId)
        client.setVehicle(event.mPlayerId, event.mDefaultCameraNetworkId, true);
    // Comes after the camera, so a player with both ids ends up in the vehicle, which also
    // replaces the camera as his default vehicle.
    if (event.mDefaultVehicleNetworkId)
        client.setVehicle(event.mPlayerId, event.mDefaultVehicleNetworkId, true);
    // Reads the default vehicle that the setVehicle calls above have set, so it cannot move before
    // them. The kit is given only to a remote player whose default vehicle is a soldier; the local
    // player gets none from this event.
    if (event.mRemote && event.mKitNetworkId &&
        world::hasTemplateClass(player->getDefaultVehicle(), world::CID_GWSoldierTemplate))
        if (world::IItemObject* kit = world::getItemObject(playerObject(event.mKitNetworkId))) {
            kit->handlePickup(player, dynamic_cast<world::IPlayerObject*>(player->getDefaultVehicle()));
            // The kit number is set only when the kit object was found, so it does not name a kit
            // the soldier never picked up.
            player->setKit(event.mKit);
        }
    // The player's own network id is separate from his player id and from the ids of his camera,
    // vehicle and kit.
    if (io::networkManager)
        io::networkManager->addNetworkable(player, event.mPlayerNetworkId);
}

void setDefaultVehicle(GameClient& client, const SetDefaultVehicleEvent& set) {
    GWPlayer* player = playerOf(client, set.playerId());
    // The local player's new default vehicle ends a delay camera still pending from his last exit.
    // The test for null matters: without it, an unknown id would count as the local player while
    // there is none.
    if (player && player == client.getLocalPlayer())
        client.vehicles().clearTempCamera();
    if (player)
        client.setVehicle(static_cast<unsigned char>(player->getId()), set.networkId(), true);
}

void setVehicle(GameClient& client, const SetVehicleEvent& set) {
    if (GWPlayer* player = playerOf(client, set.playerId())) {
        GWPlayer* local = client.getLocalPlayer();
        // The vehicles are compared before the change is made. If the local player sits in the
        // vehicle with network id 40 and another player is seated in 40, the line appears; a seat
        // with an id of its own does not match, even on the same vehicle.
        world::IObject* ours = local ? local->getVehicle() : nullptr;
        if (player != local && ours && ours->mNetworkable && ours->mNetworkable->mNetworkId == set.networkId())
            showGameInfo(nameAndLocale(player->getName(), "ENTERED_YOUR_VEHICLE"), 0);
        client.setVehicle(static_cast<unsigned char>(player->getId()), set.networkId(), false);
    }
}

void exitVehicle(GameClient& client, const ExitVehicleEvent& exit) {
    if (GWPlayer* player = playerOf(client, exit.playerId())) {
        GWPlayer* local = client.getLocalPlayer();
        world::IObject* left = player->getVehicle();
        // Worked out before the exit, because afterwards the player's vehicle is a different one
        // and the comparison would fail. The line itself is shown once the exit is done.
        const bool ours = player != local && local && left && local->getVehicle() == left;
        client.exitVehicle(player, exit.flag(), false);
        if (ours)
            showGameInfo(nameAndLocale(player->getName(), "LEFT_YOUR_VEHICLE"), 0);
    }
}

void destroyPlayer(GameClient& client, const DestroyPlayerEvent& event) {
    client.destroyPlayer(static_cast<unsigned char>(event.playerId()));
}

void setPlayerName(GameClient&, const SetPlayerNameEvent& set) {
    // Looked up in the player manager, not in the client's own list, and the same manager says
    // below whether he is the local human player.
    world::IPlayer* player = world::playerManager ? world::playerManager->getPlayerFromId(set.mPlayerId) : nullptr;
    if (!player)
        return;
    const std::string name = fields::textOf(set.mName);
    player->setName(name);
    if (player == world::playerManager->getLocalHumanPlayer())
        keepProfileName(name);
}

void setTempCamera(GameClient& client, const SetTempCameraEvent& event) {
    client.setTempCamera(event.networkId());
    // Cleared whatever the call above achieved, so the delay camera of one exit is not placed
    // again by a later event.
    client.vehicles().clearTempCamera();
}

void resetMap(GameClient& client, const ResetMapEvent& event) {
    const unsigned int server = event.regression();
    // Both sides step their network ids back on a map reset, and the result has to equal the
    // server's. A missing network manager counts as 0.
    const int ours = io::networkManager ? io::networkManager->regressNetworkableIds() : 0;
    if (client.getGamePlayMode() == GPM_OBJECTIVEMODE && world::objectiveManager)
        world::objectiveManager->reset();
    // Compared as unsigned, the type the event uses. A mismatch is only logged; the client carries
    // on with its own value.
    if (static_cast<unsigned int>(ours) != server)
        debugError() << " Client has invalid regressionstatus " << ours << " (server):" << server;
}

void flagHolder(GameClient& client, const FlagHolderEvent& flag) {
    if (GWPlayer* player = playerOf(client, flag.playerId())) {
        const bool team1 = player->getTeam() == 1;
        // The message number depends on the flag's state and the team. When flag() is set, team 1
        // gives 0 and other teams 1; when it is not, team 1 gives 7 and other teams 6. So a player
        // of team 2 gives 1 first and 6 later.
        showFlagMessage(flag.flag() ? (team1 ? 0 : 1) : (team1 ? 7 : 6), player);
    }
}

void handlePickup(GameClient& client, const HandlePickupEvent& event) {
    GWPlayer* player = playerOf(client, event.playerId());
    if (!player)
        return;
    // The id may name an object that is already gone or that is no item; both end in the log line
    // below.
    world::IItemObject* item =
        world::getItemObject(io::networkManager ? io::networkManager->getObject(event.networkId()) : nullptr);
    if (!item) {
        debugError() << "Handle Pickup Failed";
        return;
    }
    // The pickup goes to whatever the player currently occupies, whereas createPlayer hands the
    // kit to the default vehicle.
    item->handlePickup(player, dynamic_cast<world::IPlayerObject*>(player->getVehicle()));
}

void specialGameEvent(GameClient&, const SpecialGameEvent& event) {
    // Both kinds concern the local human player, since the event names no one; other kinds are
    // ignored.
    world::IPlayer* local = world::playerManager ? world::playerManager->getLocalHumanPlayer() : nullptr;
    if (event.kind() == SpecialGameEventType::HitIndication) {
        if (GWPlayer* player = asGWPlayer(local))
            player->setSpecialEventTimer(1.0f);
    } else if (event.kind() == SpecialGameEventType::RefillAmmo) {
        GWPlayer* player = asGWPlayer(local);
        // The speech is sought on the default vehicle, his soldier, not on the vehicle he may be
        // sitting in.
        if (world::ISoldierSpeech* soldier = world::getSoldierSpeech(player ? player->getDefaultVehicle() : nullptr))
            soldier->triggerRefillAmmoSound();
    }
}

void scoreMessage(GameClient& client, const ScoreMsgEvent& score) {
    client.messages().score(static_cast<int>(score.mKind), score.mScorerId, score.mVictimId, score.mWeaponTemplateId,
        client.players());
}

// One body for the three statistics events: Type picks the event class and Set the GWPlayer setter
// that takes a template id and a count. A further statistic needs only a row in the table below.
template <T Type, void (GWPlayer::*Set)(unsigned int, unsigned short)>
void stats(GameClient& client, const StatsEvent<Type>& stats) {
    GWPlayer* player = client.findPlayer(stats.mPlayerId);
    if (!player)
        return;
    // The event gives the index of its last entry, not a count: an index of 2 reads entries 0, 1
    // and 2. The cap at kEntries keeps the loop inside the array whatever index arrives.
    const int count = std::min<int>(stats.mLastEntryIndex + 1, StatsEvent<Type>::kEntries);
    for (int i = 0; i < count; ++i)
        (player->*Set)(stats.mEntries[i].templateId, stats.mEntries[i].count);
}

// Both managers are registered before the acknowledgement is queued, so by then the client knows
// them under the server's ids. A missing manager does not hold the acknowledgement back.
void databaseComplete(GameClient& client, const DataBaseCompleteEvent& database) {
    addManagerNetworkable(world::spawnPointManager, database.spawnPointManagerId());
    addManagerNetworkable(world::scoreManager, database.scoreManagerId());
    if (IGameEventManager* events = client.link().events())
        events->addEvent(DatabaseCompleteAckEvent());
}

void setTeam(GameClient& client, const SetTeamEvent& team) {
    if (GWPlayer* player = playerOf(client, team.playerId())) {
        player->setTeam(team.team());
        // Other team numbers are set without a line, as there is no name to show for them. Team 2
        // gives the player's name followed by the texts of JOINED_THE and ALLIED_TEAM, in a line
        // of team 2.
        if (team.team() == 1 || team.team() == 2)
            showGameInfo(nameAndLocale(player->getName(), "JOINED_THE") + L" " +
                             locale.getWideLocale(team.team() == 2 ? "ALLIED_TEAM" : "AXIS_TEAM"),
                team.team());
    }
}

void radioMessage(GameClient& client, const RadioMessageEvent& radio) {
    // The player may be null here; showRadio drops the call in that case.
    showRadio(playerOf(client, radio.playerId()), radio.messageId(), radio.teamRadio());
}

void triggerObjectSpawner(GameClient&, const TriggerObjectSpawnerEvent& event) {
    if (!world::objectManager)
        return;
    // Spawners are looked up by id in a map of their own. An unknown id, or an entry that is no
    // spawner, is ignored; otherwise just the effect is played, and nothing is spawned here.
    world::ObjectMap& spawners = world::objectManager->getObjectSpawnerMap();
    const auto found = spawners.find(event.spawnerId());
    if (found != spawners.end())
        if (world::IObjectSpawner* spawner = world::asObjectSpawner(found->second))
            spawner->playEffectOnObjectSpawner();
}

void hitFromPos(GameClient&, const HitFromPosEvent& hit) {
    // The strength is scaled from 0..255 to 0..1: 255 gives 1.0 and 51 gives 0.2. The cast comes
    // before the division, so the fraction is not cut off.
    showLocalHit(hit.sector(), static_cast<float>(hit.strength()) / 255.0f);
}

}  // namespace worldEvents

std::vector<ClientEventRow> clientWorldEventRows() {
    using namespace worldEvents;
    // The statistics rows name the event type twice, once to choose the event class inside stats
    // and once as the row's key; the two have to agree, or the handler would read an event of
    // another class.
    return {
        clientEventRow<createMultipleObjects>(T::CreateMultipleObjectsEvent),
        clientEventRow<destroyObject>(T::DestroyObjectEvent),
        clientEventRow<createObject>(T::CreateObjectEvent),
        clientEventRow<createPlayer>(T::CreatePlayerEvent),
        clientEventRow<setDefaultVehicle>(T::SetDefaultVehicleEvent),
        clientEventRow<setVehicle>(T::SetVehicleEvent),
        clientEventRow<exitVehicle>(T::ExitVehicleEvent),
        clientEventRow<destroyPlayer>(T::DestroyPlayerEvent),
        clientEventRow<setPlayerName>(T::SetPlayerNameEvent),
        clientEventRow<setTempCamera>(T::SetTempCameraEvent),
        clientEventRow<resetMap>(T::ResetMapEvent),
        clientEventRow<flagHolder>(T::FlagHolderEvent),
        clientEventRow<handlePickup>(T::HandlePickupEvent),
        clientEventRow<specialGameEvent>(T::SpecialGameEvent),
        clientEventRow<scoreMessage>(T::ScoreMsgEvent),
        clientEventRow<stats<T::StatsKillsEvent, &GWPlayer::setVehicleDestroyed>>(T::StatsKillsEvent),
        clientEventRow<stats<T::StatsShotsEvent, &GWPlayer::setBulletsFired>>(T::StatsShotsEvent),
        clientEventRow<stats<T::StatsHitsEvent, &GWPlayer::setBulletsGivingDamage>>(T::StatsHitsEvent),
        clientEventRow<databaseComplete>(T::DataBaseCompleteEvent),
        clientEventRow<setTeam>(T::SetTeamEvent),
        clientEventRow<radioMessage>(T::RadioMessageEvent),
        clientEventRow<triggerObjectSpawner>(T::TriggerObjectSpawnerEvent),
        clientEventRow<hitFromPos>(T::HitFromPosEvent),
    };
}

}  // namespace quor::gw
