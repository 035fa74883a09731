// The requests a client makes the server send to every client go at their pace, and a remote command after
// a wrong password waits for its address's delay: a flood fills no client's reliable stream and guesses at
// the password come slowly, while no address (NAT, localhost) is ever refused.
#include "core/Debug.h"
#include "game/api/IEventLogger.h"
#include "game/api/ISetup.h"
#include "game/net/server/GameServer.h"
#include "game/net/events/PlayerEvents.h"
#include "game/rules/GWPlayer.h"
#include "io/api/Console.h"
#include "io/file/System.h"

#include <cstdio>
#include <vector>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// The address part of the transport's "a.b.c.d:port"; 0 when it has none.
std::uint32_t addressOf(io::INetServer* server, int connectionId) {
    std::string text;
    unsigned int a = 0, b = 0, c = 0, d = 0;
    if (!server || !server->getConnectionIp(connectionId, text) ||
        std::sscanf(text.c_str(), "%u.%u.%u.%u", &a, &b, &c, &d) != 4 || a > 255 || b > 255 || c > 255 || d > 255)
        return 0;
    return a << 24 | b << 16 | c << 8 | d;
}

}  // namespace

void GameServer::handlePacedRequests() {
    std::vector<int> ids;
    mConnections.pace().forEachWaiting([&](int id) { ids.push_back(id); });
    for (int id : ids) {
        if (!getClient(id)) {
            mConnections.pace().forget(id);
            continue;
        }
        const double now = io::exactTime();
        PacedRequest request;
        while (mConnections.pace().nextDue(id, now, request))
            handleRelayedRequest(id, request);
        RemoteCommand command;
        if (mConnections.pace().hasHeldCommand(id) &&
            mConnections.pace().throttle().mayCompare(addressOf(mNetServer.get(), id), now) &&
            mConnections.pace().takeHeldCommand(id, command))
            handleRemoteCommand(id, command);
    }
}

void GameServer::handleRelayedRequest(int connectionId, const PacedRequest& request) {
    ClientConnection* connection = getClient(connectionId);
    GWPlayer* player = connection ? connection->getPlayer() : nullptr;
    if (!player)
        return;
    switch (request.kind) {
    case PacedKind::Name:
        if (changePlayerName(static_cast<unsigned char>(player->getId()), request.text))
            sendGameEventToAll(SetPlayerNameEvent(player->getName(), player->getId()), true);
        break;
    case PacedKind::Radio:
        mDisplay.showHostRadio(player, request.first, request.second != 0);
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

void GameServer::handleRemoteCommand(int connectionId, const RemoteCommand& command) {
    if (!getRemoteConsoleActive())
        return;
    const std::uint32_t address = addressOf(mNetServer.get(), connectionId);
    const double now = io::exactTime();
    if (!mConnections.pace().throttle().mayCompare(address, now)) {
        mConnections.pace().holdCommand(connectionId, command);
        return;
    }
    if (command.password != getRemoteConsolePassword()) {
        mConnections.pace().throttle().noteFailure(address, now);
        debugError() << "Remote command from client " << connectionId << " refused: wrong password";
        return;
    }
    if (!io::mainConsole)
        return;
    std::string result;
    io::mainConsole->executeLine(command.command + "\n", result, false, false, false, false, false);
}

}  // namespace quor::gw
