// The host's own player takes a new name, which every joined client learns.
#include "game/net/GameServer.h"
#include "game/net/PlayerEvents.h"
#include "game/rules/GWPlayer.h"
#include "world/api/IPlayer.h"

namespace quor::gw {

using namespace quor::tal2;

bool GameServer::changePlayerName(const std::string& name) {
    GWPlayer* player = world::playerManager ? asGWPlayer(world::playerManager->getLocalHumanPlayer()) : nullptr;
    if (!player)
        return false;
    changePlayerName(static_cast<unsigned char>(player->getId()), name);
    sendGameEventToAll(SetPlayerNameEvent(player->getName(), player->getId()), true);
    return true;
}

}  // namespace quor::gw
