// The game server's kicks and the retired bots' removal.
#include "game/net/server/ServerKicks.h"

#include "game/ai/api/AIRegistries.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IBotManager.h"
#include "game/net/ClientConnection.h"
#include "game/net/server/ServerBans.h"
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

}  // namespace

void ServerKicks::queue(Host& host, int connectionId) {
    ClientConnection* connection = host.getClient(connectionId);
    if (connection && connection->getPlayer())
        mQueue.push_back(connectionId);
}

void ServerKicks::removePlayer(Host& host, GWPlayer* player) {
    host.exitVehicle(player, false);
    if (world::IPlayerObject* camera = player->getDefaultCamera())
        if (camera->mNetworkable)
            host.destroyObject(camera->mNetworkable->mNetworkId);
    host.destroyPlayer(player);
}

void ServerKicks::carryOut(Host& host) {
    // The queue is taken first: what a kick sets off may queue again for the next tick.
    std::vector<int> queued;
    queued.swap(mQueue);
    for (int id : queued) {
        ClientConnection* connection = host.getClient(id);
        if (!connection)
            continue;
        std::string message;
        if (GWPlayer* player = connection->getPlayer()) {
            SmartPtr<GWPlayer> held;
            held.share(player);
            char text[160];
            std::snprintf(text, sizeof(text), "Player %s was kicked from the server.\n", player->getName().c_str());
            host.say(-1, text, false, true);
            if (player->getIsAlive())
                host.killPlayer(player, false);
            message = player->getKickMessage();
            removePlayer(host, player);
        }
        host.closeClientConnection(id, 21, message);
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
        removePlayer(host, bot.get());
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

void ServerKicks::kickWithMessage(Host& host, int connectionId, const std::string& message) {
    ClientConnection* connection = host.getClient(connectionId);
    if (connection && connection->getPlayer())
        connection->getPlayer()->setKickMessage(message);
    host.kickPlayer(connectionId, false);
}

void ServerKicks::kickByName(Host& host, const std::string& name) {
    if (world::IPlayer* player = playerNamed(name))
        host.kickPlayer(player->getId(), false);
}

void ServerKicks::banByName(Host& host, const std::string& name, const std::string& time) {
    if (world::IPlayer* player = playerNamed(name))
        host.banPlayer(player->getId(), time);
}

void ServerKicks::ban(Host& host, io::INetServer* server, int connectionId, const std::string& time) {
    if (!host.getClient(connectionId))
        return;
    ServerBans::addMachine(server, connectionId, time);
    host.kickPlayer(connectionId, true);
}

}  // namespace quor::gw
