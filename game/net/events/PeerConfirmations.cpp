/*
 * Passes a peer's ghost confirmation to the networked game, if there is one.
 */
#include "game/net/events/PeerConfirmations.h"

#include "game/api/IGame.h"
#include "game/api/IGameNetworked.h"

namespace quor::gw {

IGameNetworked* networkedGame() {
    return game ? static_cast<IGameNetworked*>(game->queryInterface(IID_IGameNetworked)) : nullptr;
}

// The context must point to a live int, since its value is read here; null gives -1.
int connectionOf(void* context) { return context ? *static_cast<const int*>(context) : -1; }

void confirmGhostTo(void* connectionContext, unsigned short networkId) {
    if (IGameNetworked* networked = networkedGame())
        networked->confirmGhost(connectionOf(connectionContext), networkId);
}

}  // namespace quor::gw
