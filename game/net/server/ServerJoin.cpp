// The join's messages: what a new connection is greeted with and what an admitted client is told.
#include "game/net/server/ServerJoin.h"

#include "game/api/ContentCheck.h"
#include "game/api/GamePlayMode.h"
#include "game/api/IScoreManager.h"
#include "game/api/ISetup.h"
#include "game/net/events/ObjectEvents.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/events/RuleEvents.h"
#include "game/net/events/SessionEvents.h"
#include "game/net/server/GameServerSettings.h"
#include "game/net/server/ServerConnections.h"
#include "game/net/server/ServerPlayers.h"
#include "game/net/server/ServerRelays.h"
#include "game/net/server/ServerScoping.h"
#include "game/net/server/ServerSession.h"
#include "game/net/server/ServerStatus.h"
#include "game/rules/GameState.h"
#include "game/rules/WorldClock.h"
#include "io/file/System.h"
#include "core/Debug.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetworkManager.h"
#include "world/api/INetworkable.h"
#include "world/api/IObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IPlayer.h"
#include "world/api/ISpawnPointManager.h"

#include <cstdio>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Gives 0 for a null manager or one that is not networkable; managersRegistered takes 0 as having
// no ghost to add.
unsigned short networkIdOf(IBase* manager) {
    auto* networkable =
        manager ? static_cast<world::INetworkable*>(manager->queryInterface(world::IID_INetworkable)) : nullptr;
    return networkable ? networkable->mNetworkId : 0;
}

// Queues a creation event for each networked root object, so that the client can build it under
// the server's network id.
void sendPlacedObjects(IGameEventManager& events) {
    if (!io::networkManager)
        return;
    for (const auto& [id, descriptor] : io::networkManager->getDescriptorMap()) {
        // Descriptors that are not roots are passed over: only whole objects are created by event,
        // not their parts.
        if (!descriptor || !descriptor->mRoot)
            continue;
        world::INetworkable* root = descriptor->getRootNetworkable();
        world::IObject* object = io::networkManager->getObject(descriptor->mNetworkId);
        // The template's id is what the event tells the client to create, so an object without a
        // template cannot be sent. Those whose info forces a networkable id are left out as well.
        if (!root || !object || !object->getTemplate() || (root->mInfo && root->mInfo->getForceNetworkableId()))
            continue;
        const Mat4& transformation = object->getAbsoluteTransformation();
        events.createObject(object->getTemplate()->getId(), descriptor->mNetworkId, true, object->getAbsolutePosition(),
            getRotation(transformation));
    }
}

}  // namespace

// Without an event manager nothing is sent, yet the connection is still marked as connecting.
void ServerJoin::greet(ClientConnection& connection) {
    if (IGameEventManager* events = connection.getGameEventManager()) {
        // Without a setup the names go out empty, so the client gets the same sequence of events
        // either way.
        const std::string gameId = setup ? setup->getGameId() : std::string();
        const std::string modId = setup ? setup->getModId() : std::string();
        const std::string mapId = setup ? setup->getMapId() : std::string();
        events->addEvent(ServerInfoEvent(gameId, modId, mapId));
        events->addEvent(ServerInfoEvent2(setup ? setup->getServerSettings().serverName : std::string()));
        // checkContent later takes the connection's challenge out of the client's answer, so the
        // challenge has to be set up before any answer can be judged.
        events->addEvent(ChallengeEvent(connection.initChallengeString(nullptr)));
    }
    connection.setConnectionType(CTConnecting);
}

void ServerJoin::accept(int connectionId) {
    ServerConnections& connections = mParts.connections;
    // The old player is released while its connection still exists; only then is the connection
    // removed.
    if (connections.getClient(connectionId)) {
        mParts.players.release(connectionId);
        connections.remove(connectionId);
    }
    // Disconnects are queued by id, so one meant for the old connection would otherwise end the
    // new one.
    connections.forgetDisconnects(connectionId);
    ClientConnection* connection = connections.add(connectionId);
    // The old connection is already gone by now, so a failure leaves the id without any
    // connection.
    if (!connection) {
        debugError() << "Failed to create client connection";
        return;
    }
    mParts.relays.forget(connectionId);
    greet(*connection);
    connections.chokeBandwidth();
}

// Queues the level first, then the map list and the database, and last the welcome lines and
// rules. It returns false when the connection or its event manager is missing, at the start or
// after the database.
bool ServerJoin::authentificationOk(int connectionId) {
    ClientConnection* connection = mParts.connections.getClient(connectionId);
    IGameEventManager* events = connection ? connection->getGameEventManager() : nullptr;
    if (!events)
        return false;
    // Large enough for any id: ten characters of text, up to eleven for the number and the
    // terminator make 22.
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "_ClientID_%d", connectionId);
    const GameState& game = mParts.game;
    const ServerSession& session = mParts.session;
    // The suffix sets each client's session string apart: connection 7 gets one ending in
    // _ClientID_7. The casts narrow the values, so the name tag distance and minimum players must
    // fit in 0 to 255, and the scope distance and both ticket counts in 0 to 65535.
    events->sendLevelPath(session.levelPath(), session.startupScript(), session.sessionString() + suffix,
        game.timeAllowedOutsideWorld, static_cast<unsigned char>(game.nameTagDistance),
        static_cast<unsigned short>(game.nameTagScopeDistance), session.scriptCheck(),
        static_cast<unsigned short>(game.ticketsOf(1)), static_cast<unsigned short>(game.ticketsOf(2)),
        static_cast<unsigned char>(game.minPlayers), game.mode, game.timeLimit);
    sendMapList(connectionId);
    sendDatabase(connectionId);
    // The database may have ended the connection's streams along with it.
    connection = mParts.connections.getClient(connectionId);
    events = connection ? connection->getGameEventManager() : nullptr;
    return events && sendWelcomeAndRules(*events);
}

void ServerJoin::sendMapList(int connectionId) {
    ClientConnection* connection = mParts.connections.getClient(connectionId);
    IGameEventManager* events = connection ? connection->getGameEventManager() : nullptr;
    if (!events || !setup)
        return;
    for (const MapListEntry& entry : setup->getMapList())
        events->addEvent(MapEvent(true, entry.mapName, entry.gamePlayMode, entry.modName));
}

// The order matters: objects come before the players who may sit in them, and each player's
// creation before the events that name his id. The connection is marked joined only at the end, so
// an early return leaves it unjoined.
void ServerJoin::sendDatabase(int connectionId) {
    ClientConnection* found = mParts.connections.getClient(connectionId);
    if (!found || !found->getGameEventManager())
        return;
    ClientConnection& connection = *found;
    const ServerConnectionMap& connections = mParts.connections.all();
    IGameEventManager& events = *connection.getGameEventManager();
    sendPlacedObjects(events);
    if (world::playerManager) {
        for (world::IPlayer* listed : world::playerManager->getPlayers()) {
            GWPlayer* player = asGWPlayer(listed);
            if (!player)
                continue;
            // A player in his default vehicle counts as being in none, and no vehicle status is
            // sent for him.
            const bool inVehicle = player->getVehicle() && player->getVehicle() != player->getDefaultVehicle();
            // The connection's own player is created with false as the second argument; wherever
            // he is somebody else's player it is true.
            if (player->getId() == connectionId) {
                events.createPlayer(player, false);
                // Connections that have not joined are passed over, since their own database will
                // list this player once he has joined.
                for (const auto& [otherId, other] : connections)
                    if (otherId != connectionId && other->isJoined() && other->getGameEventManager())
                        other->getGameEventManager()->createPlayer(player, true);
                if (inVehicle)
                    mParts.players.sendVehicleStatus(player, -1);
                continue;
            }
            // A remote human whose connection is still joining is held back, as his own join
            // announces him. If A and B connect together and A's database goes first, it leaves B
            // out; B's database then lists A and tells A about B. Bots and local players have no
            // join to wait for and are sent at once.
            if (player->getIsRemote() && !player->getIsAIPlayer()) {
                ClientConnection* owner = findConnection(connections, player->getId());
                if (owner && !owner->isJoined())
                    continue;
            }
            // The score, team and vehicle messages refer to the player by id, so his creation has
            // to be queued ahead of them.
            events.createPlayer(player, true);
            events.addEvent(ScoreMsgEvent(world::SMSpawned, player->getId()));
            events.addEvent(SetTeamEvent(player->getId(), player->getTeam()));
            if (inVehicle)
                mParts.players.sendVehicleStatus(player, connectionId);
        }
    }
    // Names the network ids of the two managers; a manager that does not exist is named as 0.
    events.addEvent(DataBaseCompleteEvent(networkIdOf(world::spawnPointManager), networkIdOf(world::scoreManager)));
    ServerScoping::addStaticGhosts(connection);
    mParts.connections.sendGameEventToAll(GameStatusEvent(mParts.status.get()), false);
    // From here on other joins announce their players to this connection, and its own player
    // appears in their databases.
    connection.setJoined(true);
    connection.setResetConfirmed(true);
}

void ServerJoin::managersRegistered(ClientConnection& connection) {
    IGhostManager* ghosts = connection.getGhostManager();
    if (!ghosts)
        return;
    // The casts give both pointers the one type that the braced list needs; a null manager stays
    // null and is skipped through its id of 0.
    for (IBase* manager : {static_cast<IBase*>(world::spawnPointManager), static_cast<IBase*>(world::scoreManager)})
        if (const unsigned short id = networkIdOf(manager); id != 0)
            ghosts->addGhostable(id);
}

bool ServerJoin::sendWelcomeAndRules(IGameEventManager& events) const {
    const GameServerSettings& settings = mParts.settings;
    const int mode = mParts.game.mode;
    if (setup) {
        const ServerSettings& server = setup->getServerSettings();
        // Bounded by both the configured count and kMaxWelcomeMessages, so a larger count cannot
        // run past that limit. The index travels with each line.
        for (int i = 0; i < server.welcomeMessageCount && i < kMaxWelcomeMessages; ++i)
            events.addEvent(WelcomeMsgEvent(server.welcomeMessages[static_cast<std::size_t>(i)], i));
    }
    // One field of the rules event carries a different value by mode: the ticket ratio in GPM_CQ
    // and GPM_COOP, the attackers' ticket modifier in GPM_OBJECTIVEMODE, and the round's score
    // limit otherwise.
    float value = static_cast<float>(mParts.round.scoreLimit);
    if (mode == GPM_CQ || mode == GPM_COOP)
        value = settings.ticketRatio;
    else if (mode == GPM_OBJECTIVEMODE)
        value = settings.attackerTicketsMod;
    // The setup's value wins over the game server settings, which serve only when there is no
    // setup.
    const bool crossHair = setup ? setup->getServerSettings().crossHairCenterPoint : settings.crossHairCenterPoint;
    return events.addEvent(GameRulesEvent(settings.externalViews, settings.allowNoseCam, settings.soldierFFRatio, value,
        mParts.game.timeLimit, worldSeconds(), crossHair));
}

bool ServerJoin::sendSimulationMsg(int connectionId, bool on) {
    return mParts.connections.sendTo(connectionId, SimulationEvent(on, static_cast<float>(WorldPref::mWorldTime)),
        false);
}

void ServerJoin::dropUnjoined() { mParts.connections.queueUnjoined(io::exactTime(), kJoinTimeOut); }

// Takes the challenge out of the answer and compares what remains with the values that the
// configured check accepts. Without a setup there is no check to apply, and the answer passes.
bool ServerJoin::checkContent(const ClientConnection& connection, unsigned int answer) const {
    const unsigned int contentChecksum = mParts.session.contentChecksum();
    if (!setup)
        return true;
    // XOR with the same word twice cancels out: a value of 0x50 sent under a challenge word of
    // 0x0F arrives as 0x5F, and 0x5F ^ 0x0F gives 0x50 again.
    const unsigned int value = answer ^ challengeWord(connection.getChallenge());
    const bool dedicated = setup->getDedicatedServer();
    // The server's checksum is put under the same key before it is compared. The entries of the
    // setup's list are compared as they stand, without the key being applied here.
    const unsigned int own = contentChecksum ^ kContentCheckKey;
    switch (setup->getServerContentCheck()) {
    // Exactly one value is accepted: the server's own when not dedicated, otherwise the first of
    // the setup's list. An empty list on a dedicated server refuses every answer.
    case 1: {
        if (!dedicated)
            return value == own;
        const std::vector<unsigned int> values = setup->getCurrentContentCrc32();
        return !values.empty() && values.front() == value;
    }
    // Any entry of the list will do, and a server that is not dedicated also accepts its own
    // value. A dedicated server with an empty list refuses every answer.
    case 2: {
        if (!dedicated && value == own)
            return true;
        for (unsigned int entry : setup->getCurrentContentCrc32())
            if (entry == value)
                return true;
        return false;
    }
    // Any check setting other than 1 or 2 lets every answer through.
    default:
        return true;
    }
}

}  // namespace quor::gw
