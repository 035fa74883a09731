// The game's status as the server sets it.
#include "game/net/server/ServerStatus.h"

#include "game/api/GameStatus.h"
#include "game/api/IEventLogger.h"
#include "game/api/ISetup.h"
#include "game/net/events/RuleEvents.h"
#include "game/net/server/ServerConnections.h"
#include "game/rules/GameState.h"
#include "world/api/IPlayer.h"

namespace quor::gw {

using namespace quor::tal2;

// Keeps the status in the game state shared with the other server classes and sends it to the
// clients whenever it is set, even to the same value.
int ServerStatus::get() const { return mState.status; }

void ServerStatus::set(int status) {
    IEventLogger* logger = setup ? setup->getEventLogger() : nullptr;
    // Compared before the assignment below, so setting the end twice logs the round once.
    if (status == GSEndGame && mState.status != GSEndGame && logger) {
        logger->logRoundStats(world::playerManager);
        logger->endRound();
    }
    mState.status = status;
    mConnections.sendGameEventToAll(GameStatusEvent(status), false);
}

}  // namespace quor::gw
