// The server's players going: a player taken out of the game with his records, his vehicle and camera, and
// what a client leaves behind.
#include "game/net/server/ServerPlayers.h"

#include "game/ai/api/AIRegistries.h"
#include "game/ai/api/IAIMain.h"
#include "game/net/server/GameServerSettings.h"
#include "game/net/server/ServerBans.h"
#include "game/net/server/ServerConnections.h"
#include "game/net/server/ServerDeaths.h"
#include "game/net/server/ServerDisplay.h"
#include "game/net/server/ServerNetwork.h"
#include "game/net/server/ServerObjects.h"
#include "game/net/server/ServerPlayerTicks.h"
#include "game/net/server/ServerVehicles.h"
#include "game/net/server/ServerVotes.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetworkManager.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerObject.h"

namespace quor::gw {

using namespace quor::tal2;

// The player's id is needed at nearly every step, so the records that hang on it go first and the
// connections let go of him last.
bool ServerPlayers::destroy(GWPlayer* player) {
    if (!player)
        return false;
    // Shares the player for the length of the call, so he stays valid while the network manager,
    // the AI and the connections drop him.
    SmartPtr<GWPlayer> held;
    held.share(player);
    logEvent("destroyPlayer", player, {});
    mParts.votes.cancelVotesAgainst(player->getId());
    const float kickLimit = mParts.settings.nrOfTKToKick;
    // A limit of 0 turns the ban off. With a limit of 3, the third team kill is enough. The client
    // lookup leaves out bots and the host's player, whose ids belong to no connection.
    if (mParts.settings.banPlayerOnTKKick && kickLimit != 0.0f &&
        static_cast<float>(player->getRoundCounter(GWPlayer::kTKs)) >= kickLimit &&
        mParts.connections.getClient(player->getId()))
        ServerBans::addMachine(mParts.network.netServer(), player->getId(), std::string());
    mParts.display.showUserDisconnected(player->getId());
    for (const auto& [id, connection] : mParts.connections.all())
        if (connection->isJoined() && connection->getGameEventManager())
            connection->getGameEventManager()->destroyPlayer(static_cast<unsigned char>(player->getId()));
    // A network id of 0 means that the player was never registered, as when create() ran without a
    // network manager.
    if (io::networkManager && player->mNetworkId)
        io::networkManager->removeObject(player->mNetworkId);
    if (ai::aiLODManager)
        ai::aiLODManager->removePlayer(player);
    mParts.ticks.dropLocalQueue(player->getId());
    mParts.connections.releasePlayer(player, !player->getIsAIPlayer());
    return true;
}

// Needs a player that is not null. He leaves his vehicle first, then his camera goes while he can
// still name it, and he goes last.
void ServerPlayers::remove(GWPlayer* player) {
    mParts.vehicles.exit(player, false);
    if (world::IPlayerObject* camera = player->getDefaultCamera())
        if (camera->mNetworkable)
            mParts.objects.destroy(camera->mNetworkable->mNetworkId);
    destroy(player);
}

std::string ServerPlayers::release(int connectionId) {
    GWPlayer* player = asGWPlayer(world::playerManager ? world::playerManager->getPlayerFromId(connectionId) : nullptr);
    if (!player)
        return std::string();
    // Keeps the player valid through his death and removal. The name is copied before that, as it
    // is the result.
    SmartPtr<GWPlayer> held;
    held.share(player);
    const std::string name = player->getName();
    logEvent("disconnectPlayer", player, {});
    // The death comes before the removal, while he still has his vehicle, his id and his place
    // among the players.
    if (player->getIsAlive())
        mParts.deaths.kill(player, false);
    remove(player);
    return name;
}

}  // namespace quor::gw
