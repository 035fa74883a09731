// The game server's kicks and the retired bots' removal.
#include "game/net/server/ServerKicks.h"

#include "game/ai/api/AIRegistries.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IBotManager.h"
#include "game/api/IEventLogger.h"
#include "game/api/ISetup.h"
#include "game/net/ClientConnection.h"
#include "game/net/server/ServerBans.h"
#include "game/net/server/ServerChat.h"
#include "game/net/server/ServerConnections.h"
#include "game/net/server/ServerDeaths.h"
#include "game/net/server/ServerNetwork.h"
#include "game/net/server/ServerPlayers.h"
#include "game/net/server/ServerReasons.h"
#include "game/rules/GWPlayer.h"
#include "world/api/IObject.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerObject.h"

#include <cstdio>

namespace quor::gw {

using namespace quor::tal2;

namespace {

world::IPlayer* playerNamed(const std::string& name) {
    return world::playerManager ? world::playerManager->getPlayerFromName(name) : nullptr;
}

// A kick or ban is an event of the event log, with the player it took out (and a ban's time, "" for good).
void logAdminEvent(const char* name, world::IPlayer* player, const std::string* time = nullptr) {
    IEventLogger* logger = setup ? setup->getEventLogger() : nullptr;
    if (!logger)
        return;
    logger->beginEvent(name, player);
    if (time)
        logger->addEventParam("time", *time);
    logger->endEvent();
}

}  // namespace

ServerKicks::ServerKicks(ServerConnections& connections, const ServerNetwork& network, ServerChat& chat,
    ServerDeaths& deaths, ServerPlayers& players)
    : mConnections(connections), mNetwork(network), mChat(chat), mDeaths(deaths), mPlayers(players) {}

ServerKicks::~ServerKicks() = default;

void ServerKicks::queue(int connectionId) {
    ClientConnection* connection = mConnections.getClient(connectionId);
    if (connection && connection->getPlayer())
        mQueue.push_back(connectionId);
}

void ServerKicks::kickPlayers() {
    // The queue is taken first: what a kick sets off may queue again for the next tick.
    std::vector<int> queued;
    queued.swap(mQueue);
    for (int id : queued) {
        ClientConnection* connection = mConnections.getClient(id);
        if (!connection)
            continue;
        std::string message;
        if (GWPlayer* player = connection->getPlayer()) {
            SmartPtr<GWPlayer> held;
            held.share(player);
            char text[160];
            std::snprintf(text, sizeof(text), "Player %s was kicked from the server.\n", player->getName().c_str());
            mChat.say(-1, text, false, true);
            logAdminEvent("kickPlayer", player);
            if (player->getIsAlive())
                mDeaths.kill(player, false);
            message = player->getKickMessage();
            mPlayers.remove(player);
        }
        mConnections.closeClientConnection(id, serverReason::kKicked, message);
    }
    std::vector<SmartPtr<GWPlayer>> retired;
    retired.swap(mRetiredBots);
    for (const SmartPtr<GWPlayer>& bot : retired) {
        // The AI refuses a bot that died this tick; destroying its player while a bot still plays it would leave
        // the AI a freed player, so the bot waits for a pass where the AI lets it go.
        if (stillPlayedByABot(bot->getId())) {
            mRetiredBots.push_back(bot);
            continue;
        }
        mPlayers.remove(bot.get());
    }
}

bool ServerKicks::stillPlayedByABot(int playerId) {
    if (!ai::botManager || !ai::botManager->getBotFromPlayerId(playerId))
        return false;
    return !(ai::aiMain && ai::aiMain->deactivateBot(playerId));
}

void ServerKicks::retireBot(GWPlayer* player) {
    if (!player)
        return;
    for (const SmartPtr<GWPlayer>& bot : mRetiredBots)
        if (bot.get() == player)
            return;
    SmartPtr<GWPlayer> held;
    held.share(player);
    mRetiredBots.push_back(held);
}

void ServerKicks::kickWithMessage(int connectionId, const std::string& message) {
    ClientConnection* connection = mConnections.getClient(connectionId);
    if (connection && connection->getPlayer())
        connection->getPlayer()->setKickMessage(message);
    queue(connectionId);
}

void ServerKicks::kickByName(const std::string& name) {
    if (world::IPlayer* player = playerNamed(name))
        queue(player->getId());
}

void ServerKicks::banByName(const std::string& name, const std::string& time) {
    if (world::IPlayer* player = playerNamed(name))
        ban(player->getId(), time);
}

void ServerKicks::ban(int connectionId, const std::string& time) {
    ClientConnection* connection = mConnections.getClient(connectionId);
    if (!connection)
        return;
    logAdminEvent("banPlayer", connection->getPlayer(), &time);
    ServerBans::addMachine(mNetwork.netServer(), connectionId, time);
    queue(connectionId);
}

}  // namespace quor::gw
