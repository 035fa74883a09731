// The game client's players as the server's events make and remove them.
#include "game/net/client/ClientPlayers.h"

#include "core/Debug.h"
#include "game/api/IGame.h"
#include "game/api/ISetup.h"
#include "game/api/InfoBuffer.h"
#include "game/net/ClientConnection.h"
#include "game/net/client/ClientShows.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetworkManager.h"
#include "rend/api/IRenderView.h"
#include "world/api/INetworkable.h"
#include "world/api/IObject.h"
#include "world/api/IPlayer.h"

#include <utility>

namespace quor::gw {

using namespace quor::tal2;

// Keeps the client's players from request to removal. request() queues a render view,
// createLocal() hands the front one to the player it makes, and both create methods put the new
// player in mOwnedPlayers. That hold alone does not make a player visible to find(), which needs
// setLocal() or addRemote() as well. destroy() likewise leaves the map of remote players
// untouched, so forgetRemote() belongs with it.
GWPlayer* ClientPlayers::find(unsigned char playerId) const {
    if (mLocalPlayer && mLocalPlayer->getId() == playerId)
        return mLocalPlayer;
    const auto found = mRemotePlayers.find(playerId);
    return found == mRemotePlayers.end() ? nullptr : found->second;
}

// Counts requests, not living players: destroy() does not lower the count, resetPlayerCount()
// does. With maxPlayers 1 the first call passes (0 < 1) and the second is refused.
bool ClientPlayers::request(rend::IRenderView* view, int maxPlayers) {
    if (mPlayerCount >= maxPlayers)
        return false;
    ++mPlayerCount;
    mPlayerRequests.push_back(view);
    return true;
}

GWPlayer* ClientPlayers::createLocal(int id, const std::string& name, InputQueues& queues) {
    if (!world::playerManager)
        return nullptr;
    GWPlayer* player = asGWPlayer(world::playerManager->createPlayer(CID_GWPlayer, name, id));
    if (!player)
        return nullptr;
    mOwnedPlayers.adopt(player);
    if (rend::IRenderView* view = mPlayerRequests.empty() ? nullptr : mPlayerRequests.front()) {
        player->setRenderView(view);
        if (setup)
            view->setViewDistance(setup->getViewDistance());
    }
    // Indexing creates an empty queue. The prediction tick walks these queues to find the local
    // players, so without the entry this one would be skipped.
    queues[id];
    return player;
}

GWPlayer* ClientPlayers::createRemote(int id, const std::string& name) {
    world::IPlayer* made = world::playerManager ? world::playerManager->createPlayer(CID_GWPlayer, name, id) : nullptr;
    GWPlayer* player = asGWPlayer(made);
    if (player)
        mOwnedPlayers.adopt(player);
    return player;
}

bool ClientPlayers::destroy(GWPlayer* player, InfoBuffer& info, InputQueues& queues) {
    if (!player)
        return false;
    const std::wstring line = nameAndLocale(player->getName(), "DISCONNECTED");
    info.insertString(narrowed(line), false);
    showGameInfo(line, 0);
    userDisconnected(player->getId());
    if (io::networkManager && player->mNetworkId)
        io::networkManager->removeObject(player->mNetworkId);
    queues.erase(player->getId());
    // Stays last: this gives up the client's hold, and the steps above still read the player's
    // name and ids.
    mOwnedPlayers.remove(player);
    return true;
}

void ClientPlayers::dropLocal(ClientConnection* connection, InfoBuffer& info, InputQueues& queues) {
    GWPlayer* player = std::exchange(mLocalPlayer, nullptr);
    SmartPtr<GWPlayer> held;
    // A second reference for the length of the call, so the player outlives the release inside
    // destroy().
    held.share(player);
    if (connection)
        connection->setPlayer(nullptr);
    if (world::playerManager && world::playerManager->getLocalHumanPlayer() == player)
        world::playerManager->setLocalHumanPlayer(static_cast<world::IPlayer*>(nullptr));
    destroy(player, info, queues);
    held.reset();
}

void ClientPlayers::fireRemoteWeapons() const {
    for (const auto& [id, player] : mRemotePlayers) {
        world::IObject* vehicle = player->getVehicle();
        world::INetworkable* record = vehicle ? vehicle->mNetworkable.get() : nullptr;
        // Only a vehicle with an active ghost gets the messages; 6 and 7 are the ones
        // predictTriggers() sends for the local player's fire and alternate fire.
        if (!record || !record->mGhostActive)
            continue;
        if (player->getFiring())
            vehicle->handleMessage(world::TemplateMessage{6}, player);
        if (player->getAltFiring())
            vehicle->handleMessage(world::TemplateMessage{7}, player);
    }
}

}  // namespace quor::gw
