// The host's own player takes a new name, which every joined client learns and the host's profile keeps.
#include "game/api/IMenuPages.h"
#include "game/net/server/GameServer.h"
#include "game/net/events/PlayerEvents.h"
#include "game/rules/GWPlayer.h"
#include "world/api/IPlayer.h"

namespace quor::gw {

using namespace quor::tal2;

bool GameServer::changePlayerName(const std::string& name) {
    GWPlayer* player = world::playerManager ? asGWPlayer(world::playerManager->getLocalHumanPlayer()) : nullptr;
    if (!player)
        return false;
    changePlayerName(static_cast<unsigned char>(player->getId()), name);
    if (menuPages) {
        menuPages->setPlayerName(player->getName());
        menuPages->saveGeneralOptionsFromCode();
    }
    sendGameEventToAll(SetPlayerNameEvent(player->getName(), player->getId()), true);
    return true;
}

}  // namespace quor::gw
