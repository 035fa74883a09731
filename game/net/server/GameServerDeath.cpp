// A player's death asked for by id, and suicide.
#include "game/api/GameStatus.h"
#include "game/api/IScoreManager.h"
#include "game/net/server/GameServer.h"
#include "game/rules/GWPlayer.h"
#include "world/api/IPlayer.h"

namespace quor::gw {

using namespace quor::tal2;

// The result tells whether the id belongs to a player.
bool GameServer::killPlayer(int id) {
    GWPlayer* player = asGWPlayer(getPlayer(id));
    if (!player)
        return false;
    killPlayer(player, false);
    return true;
}

// An id of -1 stands for the local human player. Nothing happens outside a running round or for a
// player already dead, so one death is not scored twice.
bool GameServer::suicide(int id) {
    if (getGameStatus() != GSPlaying)
        return false;
    GWPlayer* player = id == -1 ? asGWPlayer(world::playerManager ? world::playerManager->getLocalHumanPlayer()
                                                                  : nullptr)
                                : asGWPlayer(getPlayer(id));
    if (!player || !player->getIsAlive())
        return false;
    // The score event is raised before the kill, while the player is still alive.
    if (world::scoreManager)
        world::scoreManager->scoreEvent(player, world::SMTK);
    killPlayer(player, false);
    return true;
}

}  // namespace quor::gw
