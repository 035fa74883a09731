// The join as the server sees it: a new connection's greeting, the admission with the level, the map list
// and the database, the content check, the vehicles and simulation switch a joining client is told of, and
// the end of a connection that never joins.
#include "core/Debug.h"
#include "game/api/ContentCheck.h"
#include "game/api/GameStatus.h"
#include "game/api/IEventLogger.h"
#include "game/api/IScoreManager.h"
#include "game/api/ISetup.h"
#include "game/net/server/GameServer.h"
#include "game/net/events/ObjectEvents.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/events/RuleEvents.h"
#include "game/net/events/SessionEvents.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetworkManager.h"
#include "io/file/System.h"
#include "world/api/INetworkable.h"
#include "world/api/IObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IPlayer.h"
#include "world/api/ISpawnPointManager.h"
#include "world/api/WorldPref.h"

#include <cstdio>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Zero stands both for a null manager and for one that offers no INetworkable, so callers can put
// the result straight into an event without testing it first.
unsigned short networkIdOf(IBase* manager) {
    auto* networkable =
        manager ? static_cast<world::INetworkable*>(manager->queryInterface(world::IID_INetworkable)) : nullptr;
    return networkable ? networkable->mNetworkId : 0;
}

}  // namespace

void GameServer::acceptClientConnection(int connectionId) {
    // A new transport connection under an id the game still holds (the old one's end not carried out yet)
    // starts afresh: nothing of the old connection's streams, join or player carries over, and a disconnect
    // queued for the old one must not close the new one.
    if (getClient(connectionId)) {
        // The old entry has to leave the map as well as being released, because addConnection
        // hands back an existing connection of the same id instead of making a new one.
        releaseClient(connectionId);
        mConnections.remove(connectionId);
    }
    // This runs even when no old connection was found, because queued disconnects are known by id
    // alone and one may outlast its connection.
    mConnections.forgetDisconnects(connectionId);
    ClientConnection* connection = addConnection(connectionId);
    if (!connection) {
        debugError() << "Failed to create client connection";
        return;
    }
    mConnections.pace().forget(connectionId);
    if (IGameEventManager* events = connection->getGameEventManager()) {
        // Without a setup the greeting still goes out, with empty ids here and an empty server
        // name below.
        const std::string gameId = setup ? setup->getGameId() : std::string();
        const std::string modId = setup ? setup->getModId() : std::string();
        const std::string mapId = setup ? setup->getMapId() : std::string();
        events->addEvent(ServerInfoEvent(gameId, modId, mapId));
        events->addEvent(ServerInfoEvent2(setup ? setup->getServerSettings().serverName : std::string()));
        events->addEvent(ChallengeEvent(connection->initChallengeString(nullptr)));
    }
    // The type is set on the connection itself, past the server's setConnectionType, which would
    // have run the choke, so the choke is called by hand on the next line.
    connection->setConnectionType(CTConnecting);
    chokeBandwidth();
}

// Queues the admission in a fixed order: level, map list, database, welcome messages, then the
// rules. The result is false when the connection or its event stream is missing, before or after
// the database, or when the stream refuses the rules event.
bool GameServer::authentificationOk(int, int connectionId) {
    ClientConnection* connection = getClient(connectionId);
    IGameEventManager* events = connection ? connection->getGameEventManager() : nullptr;
    if (!events)
        return false;
    char suffix[32];
    // Connection 7 gets the session string followed by "_ClientID_7", so no two connections share
    // one. The fixed part takes 10 characters and an int at most 11, so with the terminator 22 of
    // the 32 bytes are enough.
    std::snprintf(suffix, sizeof suffix, "_ClientID_%d", connectionId);
    events->sendLevelPath(mLevelPath, mStartupScript, mUniqueSessionString + suffix, getTimeAllowedOutSideWorld(),
        static_cast<unsigned char>(getMaxNameTagDistance()), static_cast<unsigned short>(getMaxNameTagDistanceScoop()),
        mScriptCheck, static_cast<unsigned short>(getNumberOfTickets(1)),
        static_cast<unsigned short>(getNumberOfTickets(2)), static_cast<unsigned char>(getMinNrOfPlayers()),
        static_cast<GamePlayMode>(getGamePlayMode()), getTimeLimit());
    sendMapList(connectionId);
    sendDatabase(connectionId);
    // The database may have ended the connection's streams along with it.
    connection = getClient(connectionId);
    events = connection ? connection->getGameEventManager() : nullptr;
    if (!events)
        return false;
    if (setup) {
        const ServerSettings& settings = setup->getServerSettings();
        // The count comes from the settings, so the loop is also capped at kMaxWelcomeMessages.
        // The index travels with each text.
        for (int i = 0; i < settings.welcomeMessageCount && i < kMaxWelcomeMessages; ++i)
            events->addEvent(WelcomeMsgEvent(settings.welcomeMessages[static_cast<std::size_t>(i)], i));
    }
    // One field of the rules event carries a different number by mode: the ticket ratio in GPM_CQ
    // and GPM_COOP, the attackers' ticket modifier in GPM_OBJECTIVEMODE, and the score limit
    // otherwise.
    float value = static_cast<float>(getScoreLimit());
    if (getGamePlayMode() == GPM_CQ || getGamePlayMode() == GPM_COOP)
        value = mSettings.ticketRatio;
    else if (getGamePlayMode() == GPM_OBJECTIVEMODE)
        value = mSettings.attackerTicketsMod;
    const bool crossHair = setup ? setup->getServerSettings().crossHairCenterPoint : mSettings.crossHairCenterPoint;
    return events->addEvent(GameRulesEvent(mSettings.externalViews, mSettings.allowNoseCam, mSettings.soldierFFRatio,
        value, getTimeLimit(), worldSeconds(), crossHair));
}

// The result is true even when there is no connection, event stream or setup, so it does not tell
// whether anything was sent.
bool GameServer::sendMapList(int connectionId) {
    ClientConnection* connection = getClient(connectionId);
    IGameEventManager* events = connection ? connection->getGameEventManager() : nullptr;
    if (!events || !setup)
        return true;
    for (const MapListEntry& entry : setup->getMapList())
        events->addEvent(MapEvent(true, entry.mapName, entry.gamePlayMode, entry.modName));
    return true;
}

// Objects go first, then players, because a player's SetVehicleEvent names the vehicle by a
// network id that the client should already know. The completion event follows both, and the
// joined mark comes last.
bool GameServer::sendDatabase(int connectionId) {
    ClientConnection* connection = getClient(connectionId);
    IGameEventManager* events = connection ? connection->getGameEventManager() : nullptr;
    if (!events)
        return true;
    if (io::networkManager) {
        for (const auto& [id, descriptor] : io::networkManager->getDescriptorMap()) {
            if (!descriptor || !descriptor->mRoot)
                continue;
            world::INetworkable* root = descriptor->getRootNetworkable();
            world::IObject* object = io::networkManager->getObject(descriptor->mNetworkId);
            // The create event needs a template id, so objects without a template are left out, as
            // are those whose info forces their networkable id.
            if (!root || !object || !object->getTemplate() || (root->mInfo && root->mInfo->getForceNetworkableId()))
                continue;
            const Mat4& transformation = object->getAbsoluteTransformation();
            events->createObject(object->getTemplate()->getId(), descriptor->mNetworkId, true,
                object->getAbsolutePosition(), getRotation(transformation));
        }
    }
    if (world::playerManager) {
        for (world::IPlayer* listed : world::playerManager->getPlayers()) {
            GWPlayer* player = asGWPlayer(listed);
            if (!player)
                continue;
            // The default vehicle does not count as being in a vehicle; sendVehicleStatus applies
            // the same test.
            const bool inVehicle = player->getVehicle() && player->getVehicle() != player->getDefaultVehicle();
            // A client's own player has the id of its connection. This branch also announces that
            // player to the clients that have already joined.
            if (player->getId() == connectionId) {
                events->createPlayer(player, false);
                for (const auto& [otherId, other] : mConnections.all())
                    if (otherId != connectionId && other->isJoined() && other->getGameEventManager())
                        other->getGameEventManager()->createPlayer(player, true);
                if (inVehicle)
                    sendVehicleStatus(player, -1);
                continue;
            }
            // A remote human who is still joining is left out here; the pass above announces him
            // to the joined clients when his own database is sent. Bots and local players have no
            // such later moment and are sent now.
            if (player->getIsRemote() && !player->getIsAIPlayer()) {
                ClientConnection* owner = getClient(player->getId());
                if (owner && !owner->isJoined())
                    continue;
            }
            events->createPlayer(player, true);
            events->addEvent(ScoreMsgEvent(world::SMSpawned, player->getId()));
            events->addEvent(SetTeamEvent(player->getId(), player->getTeam()));
            if (inVehicle)
                sendVehicleStatus(player, connectionId);
        }
    }
    events->addEvent(DataBaseCompleteEvent(networkIdOf(world::spawnPointManager), networkIdOf(world::scoreManager)));
    addStaticGhosts(*connection);
    // The false includes connections that have not joined, which this one needs, as it is marked
    // joined only on the next line.
    sendGameEventToAll(GameStatusEvent(getGameStatus()), false);
    connection->setJoined(true);
    connection->setResetConfirmed(true);
    return true;
}

// A connection id of -1 means all joined clients. Having nothing to tell (no player, no vehicle,
// the default one or one without a networkable) counts as success; false means the single
// connection addressed could not take the event.
bool GameServer::sendVehicleStatus(GWPlayer* player, int connectionId) {
    world::IObject* vehicle = player ? player->getVehicle() : nullptr;
    if (!vehicle || vehicle == player->getDefaultVehicle() || !vehicle->mNetworkable)
        return true;
    const SetVehicleEvent event(player->getId(), vehicle->mNetworkable->mNetworkId);
    if (connectionId == -1) {
        sendGameEventToAll(event, true);
        return true;
    }
    ClientConnection* connection = getClient(connectionId);
    return connection && connection->getGameEventManager() && connection->getGameEventManager()->addEvent(event);
}

bool GameServer::sendSimulationMsg(int connectionId, bool on) {
    const SimulationEvent event(on, static_cast<float>(WorldPref::mWorldTime));
    if (connectionId == -1) {
        // Unlike the vehicle status, the simulation switch also goes to clients that are still
        // joining.
        sendGameEventToAll(event, false);
        return true;
    }
    ClientConnection* connection = getClient(connectionId);
    return connection && connection->getGameEventManager() && connection->getGameEventManager()->addEvent(event);
}

bool GameServer::checkContent(const ClientConnection& connection, unsigned int answer) {
    if (!setup)
        return true;
    // XOR with the same word twice gives the first value back: 0x0F sent under the word 0x35
    // arrives as 0x3A, and 0x3A ^ 0x35 is 0x0F again. The answer therefore has to be weighed
    // against the challenge of the very connection that sent it.
    const unsigned int value = answer ^ challengeWord(connection.getChallenge());
    const bool dedicated = setup->getDedicatedServer();
    // Compared only when the server is not dedicated; a dedicated one relies on the setup's list
    // alone.
    const unsigned int own = mContentChecksum ^ kContentCheckKey;
    switch (setup->getServerContentCheck()) {
    case 1: {
        if (!dedicated)
            return value == own;
        // In this mode only the first listed value counts, and an empty list refuses the client.
        const std::vector<unsigned int> values = setup->getCurrentContentCrc32();
        return !values.empty() && values.front() == value;
    }
    case 2: {
        // Here a match with the server's own value is enough when it is not dedicated; failing
        // that, any value in the list will do.
        if (!dedicated && value == own)
            return true;
        for (unsigned int entry : setup->getCurrentContentCrc32())
            if (entry == value)
                return true;
        return false;
    }
    // Any other setting lets every answer pass.
    default:
        return true;
    }
}

}  // namespace quor::gw
