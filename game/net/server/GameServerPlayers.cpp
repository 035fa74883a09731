// A player goes: the votes against him end, a team-killer due a kick is banned when the rules say so, the
// display and the joined clients hear of it, and the connections let him go.
#include "core/SmartPtr.h"
#include "game/ai/api/AIRegistries.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IBotManager.h"
#include "game/net/server/GameServer.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetworkManager.h"

namespace quor::gw {

using namespace quor::tal2;

bool GameServer::destroyPlayer(GWPlayer* player) {
    if (!player)
        return false;
    SmartPtr<GWPlayer> held;
    held.share(player);
    ServerPlayers::logEvent("destroyPlayer", player, {});
    cancelVotesAgainst(player->getId());
    const float kickLimit = mSettings.nrOfTKToKick;
    if (mSettings.banPlayerOnTKKick && kickLimit != 0.0f &&
        static_cast<float>(player->getRoundCounter(GWPlayer::kTKs)) >= kickLimit && getClient(player->getId()))
        banConnectionAddress(player->getId(), std::string());
    display().showUserDisconnected(player->getId());
    for (const auto& [id, connection] : mConnections.all())
        if (connection->isJoined() && connection->getGameEventManager())
            connection->getGameEventManager()->destroyPlayer(static_cast<unsigned char>(player->getId()));
    if (io::networkManager && player->mNetworkId)
        io::networkManager->removeObject(player->mNetworkId);
    if (ai::aiLODManager)
        ai::aiLODManager->removePlayer(player);
    mInputQueues.erase(player->getId());
    mConnections.releasePlayer(player, !player->getIsAIPlayer());
    return true;
}

}  // namespace quor::gw
