// The game server's kicks and the retired bots' removal.
#include "game/net/server/ServerKicks.h"

#include "game/net/ClientConnection.h"
#include "game/rules/GWPlayer.h"
#include "world/api/IObject.h"
#include "world/api/IPlayerObject.h"

#include <cstdio>

namespace quor::gw {

using namespace quor::tal2;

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
    for (const SmartPtr<GWPlayer>& bot : retired)
        removePlayer(host, bot.get());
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

}  // namespace quor::gw
