// The connections' join, the players made and the relayed requests held to their pace.
#include "game/net/server/GameServerConnectionsLayer.h"

#include "core/Debug.h"
#include "game/api/ISetup.h"
#include "game/ai/api/AIRegistries.h"
#include "game/ai/api/IBotManager.h"
#include "game/api/GamePlayMode.h"
#include "game/api/IEventLogger.h"
#include "game/net/events/ObjectEvents.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/events/SessionEvents.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetworkManager.h"
#include "io/file/System.h"
#include "rend/api/IRenderView.h"
#include "world/api/ICameraObject.h"
#include "world/api/IObject.h"
#include "world/api/IPlayer.h"
#include "world/api/WorldPref.h"

#include <cstdio>
namespace quor::gw {

using namespace quor::tal2;

// Only queues the disconnects, so no connection is taken down here. A connection's age is judged
// against io::exactTime(), so a limit of 30 means thirty seconds of real time, whatever the tick
// rate.
void GameServerConnectionsLayer::dropUnjoinedConnections() {
    mConnections.queueUnjoined(io::exactTime(), kJoinTimeOut);
}

// The console's active flag and password are read at each call, so a command is judged by the
// settings in force when it is handled, not by those at the time the connection joined.
void GameServerConnectionsLayer::handleRemoteCommand(int connectionId, const RemoteCommand& command) {
    mConnections.handleRemoteCommand(connectionId, command, getRemoteConsoleActive(), getRemoteConsolePassword(),
        mNetServer.get());
}

// Runs either straight from the event dispatch or later, when the pace lets a waiting request
// through. The player is therefore looked up again by connection id: he may have gone in the
// meantime, and the request is then dropped.
void GameServerConnectionsLayer::handleRelayedRequest(int connectionId, const PacedRequest& request) {
    ClientConnection* connection = getClient(connectionId);
    GWPlayer* player = connection ? connection->getPlayer() : nullptr;
    if (!player)
        return;
    switch (request.kind) {
    case PacedKind::Name:
        // The event carries the player's name as it stands after the change, not the requested
        // text, so clients show what the server holds. A refused change sends nothing.
        if (changePlayerName(static_cast<unsigned char>(player->getId()), request.text))
            sendGameEventToAll(SetPlayerNameEvent(player->getName(), player->getId()), true);
        break;
    case PacedKind::Radio:
        // For a radio call, first is the message id and second the team flag as 0 or 1. The host's
        // own display is served separately from the clients.
        showHostRadio(player, request.first, request.second != 0);
        radioMessage(connectionId, request.first, request.second != 0);
        if (IEventLogger* logger = setup ? setup->getEventLogger() : nullptr) {
            logger->beginEvent("radioMessage", player);
            logger->addEventParam("message", request.first);
            logger->addEventParam("broadcast", request.second != 0 ? 1 : 0);
            logger->endEvent();
        }
        break;
    case PacedKind::Vote:
        // For a ballot, first is the vote's kind and second the choice. The voter is the
        // connection's id, not an id taken from the message.
        castVote(request.first, connectionId, request.second, 0, 0);
        break;
    }
}

void GameServerConnectionsLayer::acceptClientConnection(int connectionId) {
    // A new transport connection under an id the game still holds (the old one's end not carried out yet)
    // starts afresh: nothing of the old connection's streams, join or player carries over, and a disconnect
    // queued for the old one must not close the new one.
    if (getClient(connectionId)) {
        // The release comes before the removal, while the connection can still be found by its id.
        releaseClient(connectionId);
        mConnections.remove(connectionId);
    }
    // Done even when no old connection was held, since a queued disconnect can outlast the
    // connection it was meant for.
    mConnections.forgetDisconnects(connectionId);
    ClientConnection* connection = addConnection(connectionId);
    if (!connection) {
        debugError() << "Failed to create client connection";
        return;
    }
    // The pace is kept by connection id, so without this the newcomer would inherit what its
    // predecessor under the same id had used up or left waiting.
    mConnections.pace().forget(connectionId);
    ServerJoin::greet(*connection);
    chokeBandwidth();
}

// Queues the join's data in a fixed order: level, map list, database, then welcome and rules.
// False means that the connection or its event stream is missing, or that the last step failed.
bool GameServerConnectionsLayer::authentificationOk(int, int connectionId) {
    ClientConnection* connection = getClient(connectionId);
    IGameEventManager* events = connection ? connection->getGameEventManager() : nullptr;
    if (!events)
        return false;
    // The fixed part takes 10 characters, an int at most 11 and the terminator 1, so 22 of the 32
    // bytes are the most that is used. Connection 7 gives "_ClientID_7", which makes the session
    // string differ per client.
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "_ClientID_%d", connectionId);
    // The level path is the game's and the server's alike: the server's answer is the final one.
    IGameServer& server = *this;
    events->sendLevelPath(server.getGameLevelPath(), getGameStartup(), getUniqueSessionString() + suffix,
        getTimeAllowedOutSideWorld(), static_cast<unsigned char>(getMaxNameTagDistance()),
        static_cast<unsigned short>(getMaxNameTagDistanceScoop()), getScriptCheck(),
        static_cast<unsigned short>(getNumberOfTickets(1)), static_cast<unsigned short>(getNumberOfTickets(2)),
        static_cast<unsigned char>(getMinNrOfPlayers()), static_cast<GamePlayMode>(getGamePlayMode()), getTimeLimit());
    sendMapList(connectionId);
    sendDatabase(connectionId);
    // The database may have ended the connection's streams along with it.
    connection = getClient(connectionId);
    events = connection ? connection->getGameEventManager() : nullptr;
    return events && ServerJoin::sendWelcomeAndRules(*events, mSettings, getGamePlayMode(), getScoreLimit(),
                         getTimeLimit(), worldSeconds());
}

// True even when there is no connection or stream to send to, so the result does not tell whether
// anything was queued.
bool GameServerConnectionsLayer::sendMapList(int connectionId) {
    ClientConnection* connection = getClient(connectionId);
    if (IGameEventManager* events = connection ? connection->getGameEventManager() : nullptr)
        ServerJoin::sendMapList(*events);
    return true;
}

bool GameServerConnectionsLayer::sendDatabase(int connectionId) {
    ClientConnection* connection = getClient(connectionId);
    if (connection && connection->getGameEventManager())
        ServerJoin::sendDatabase(*this, mConnections.all(), *connection, connectionId);
    return true;
}

// Having nothing to send counts as success: no player, no vehicle, the default vehicle, or a
// vehicle without a network id. False comes only from a failed send to a single connection.
bool GameServerConnectionsLayer::sendVehicleStatus(GWPlayer* player, int connectionId) {
    world::IObject* vehicle = player ? player->getVehicle() : nullptr;
    if (!vehicle || vehicle == player->getDefaultVehicle() || !vehicle->mNetworkable)
        return true;
    return sendEventTo(connectionId, SetVehicleEvent(player->getId(), vehicle->mNetworkable->mNetworkId), true);
}

// Sent with joinedOnly off, so a broadcast also reaches connections that are still joining.
bool GameServerConnectionsLayer::sendSimulationMsg(int connectionId, bool on) {
    return sendEventTo(connectionId, SimulationEvent(on, static_cast<float>(WorldPref::mWorldTime)), false);
}

// joinedOnly matters for the broadcast alone; a single connection gets the event whether it has
// joined or not. A broadcast reports true without saying who received it.
bool GameServerConnectionsLayer::sendEventTo(int connectionId, const StreamableEvent& event, bool joinedOnly) {
    if (connectionId == -1) {
        sendGameEventToAll(event, joinedOnly);
        return true;
    }
    ClientConnection* connection = getClient(connectionId);
    return connection && connection->getGameEventManager() && connection->getGameEventManager()->addEvent(event);
}

// Makes a server-side player in three steps: a free id, the player with its camera, then the
// enlisting. A failure at any of them returns -1.
int GameServerConnectionsLayer::createPlayer(const std::string& name, int team, rend::IRenderView* view,
    const Pos3& position, bool isAI) {
    const int id = freeServerPlayerId();
    if (id < 0) {
        debugError() << "Player " << name << " not made: every player id above the connections' is in use";
        return -1;
    }
    GWPlayer* player = createPlayer(name, team, id, position, Vec3(0.0f, 0.0f, 0.0f), isAI);
    if (!player)
        return -1;
    // The bare subscript is there for its effect: on a standard map it creates an empty entry for
    // the id, so the player has an input queue before he is enlisted.
    mInputQueues[player->getId()];
    return ServerPlayers::enlist(*this, mConnections.all(), player, view, isAI) ? player->getId() : -1;
}

// The smart pointer keeps the bot's view alive while createPlayer works with the raw pointer. If
// no player was made, the setup is skipped and -1 is passed back.
int GameServerConnectionsLayer::createAIPlayer(const std::string& name, int team, KitType kit, const Pos3& position) {
    SmartPtr<rend::IRenderView> view = ServerPlayers::botView();
    if (!view)
        return -1;
    const int id = createPlayer(name, team, view.get(), position, true);
    if (GWPlayer* player = asGWPlayer(getPlayer(id))) {
        player->setKit(static_cast<int>(kit));
        // The spawn group is chosen by the team the player actually has, read back from him rather
        // than taken from the parameter. Without a bot spawner the group stays as it was.
        if (ai::botSpawner)
            player->setSpawnGroup(ai::botSpawner->findSuitableSpawnGroup(player->getTeam()));
        player->setIsRemote(true);
    }
    return id;
}

// Unlike createAIPlayer, this sets neither kit nor spawn group and places the bot at the origin.
int GameServerConnectionsLayer::createUnspawnedAIPlayer(const std::string& name, int team) {
    SmartPtr<rend::IRenderView> view = ServerPlayers::botView();
    if (!view)
        return -1;
    const int id = createPlayer(name, team, view.get(), Pos3(0.0f, 0.0f, 0.0f), true);
    if (GWPlayer* player = asGWPlayer(getPlayer(id)))
        player->setIsRemote(true);
    return id;
}

// Goes through the two-argument overload, so the local human's change follows the same team rules
// as any other player's.
void GameServerConnectionsLayer::setTeam(int team) {
    if (world::playerManager)
        setTeam(asGWPlayer(world::playerManager->getLocalHumanPlayer()), team);
}

unsigned int GameServerConnectionsLayer::worldSeconds() {
    const double time = WorldPref::mWorldTime;
    // Written as a negated comparison so that a NaN also gives 0, as zero and negative times do.
    if (!(time > 0.0))
        return 0;
    // Converting a double beyond the target's range is undefined in C++, so large times stop at
    // the highest value. Within the range the fraction is cut off: 12.9 gives 12.
    return time >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<unsigned int>(time);
}

}  // namespace quor::gw
