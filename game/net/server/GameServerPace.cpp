// A relayed request whose turn has come: a new name, a radio call or a ballot of the connection's player.
#include "game/api/IEventLogger.h"
#include "game/api/ISetup.h"
#include "game/net/server/GameServer.h"
#include "game/net/events/PlayerEvents.h"
#include "game/rules/GWPlayer.h"

namespace quor::gw {

using namespace quor::tal2;

// Carries out one request of a connection's player by its kind. The connection and its player are
// looked up anew here, so a request from someone who has left or has no player is dropped.
void GameServer::handleRelayedRequest(int connectionId, const PacedRequest& request) {
    ClientConnection* connection = getClient(connectionId);
    GWPlayer* player = connection ? connection->getPlayer() : nullptr;
    if (!player)
        return;
    switch (request.kind) {
    case PacedKind::Name:
        // Clients hear of a rename only when changePlayerName accepts it, and the event carries
        // the name the player then holds, not the requested text.
        if (changePlayerName(static_cast<unsigned char>(player->getId()), request.text))
            sendGameEventToAll(SetPlayerNameEvent(player->getName(), player->getId()), true);
        break;
    case PacedKind::Radio:
        // For a radio call, first is the message and a non-zero second means broadcast.
        display().showHostRadio(player, request.first, request.second != 0);
        radioMessage(connectionId, request.first, request.second != 0);
        if (IEventLogger* logger = setup ? setup->getEventLogger() : nullptr) {
            logger->beginEvent("radioMessage", player);
            logger->addEventParam("message", request.first);
            logger->addEventParam("broadcast", request.second != 0 ? 1 : 0);
            logger->endEvent();
        }
        break;
    case PacedKind::Vote:
        castVote(request.first, connectionId, request.second, 0, 0);
        break;
    }
}

}  // namespace quor::gw
