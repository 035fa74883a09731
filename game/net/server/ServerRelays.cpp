// The relayed requests and remote commands held to their pace, and what a relayed request does once its turn
// has come.
#include "game/net/server/ServerRelays.h"

#include "core/Debug.h"
#include "game/api/IEventLogger.h"
#include "game/api/ISetup.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/server/ServerChat.h"
#include "game/net/server/ServerConnections.h"
#include "game/net/server/ServerDisplay.h"
#include "game/net/server/ServerNetwork.h"
#include "game/net/server/ServerPlayers.h"
#include "game/net/server/ServerVotes.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/GameState.h"
#include "io/api/Console.h"
#include "io/api/INetServer.h"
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

// With any verdict other than Now, nothing happens here. The request is left to the pace, and
// handleWaiting() picks it up when it is due.
void ServerRelays::offer(int connectionId, const PacedRequest& request) {
    if (mPace.offer(connectionId, request, io::exactTime()) == RequestPace::Verdict::Now)
        handleRelayed(connectionId, request);
}

void ServerRelays::handleWaiting() {
    // The ids are collected first because the loop below changes the pace's records, by forgetting
    // clients and taking out requests, which must not happen while they are being walked.
    std::vector<int> ids;
    mPace.forEachWaiting([&](int id) { ids.push_back(id); });
    for (int id : ids) {
        if (!mParts.connections.getClient(id)) {
            mPace.forget(id);
            continue;
        }
        // Read once per client, so all his requests are measured against the same moment and the
        // loop ends when none is due at it.
        const double now = io::exactTime();
        PacedRequest request;
        while (mPace.nextDue(id, now, request))
            handleRelayed(id, request);
        RemoteCommand command;
        // The order matters. Taking the command removes it from the pace, so it comes last, and
        // the command stays held while its address has to wait.
        if (mPace.hasHeldCommand(id) && mPace.throttle().mayCompare(addressOf(mParts.network.netServer(), id), now) &&
            mPace.takeHeldCommand(id, command))
            handleRemoteCommand(id, command);
    }
}

void ServerRelays::handleRemoteCommand(int connectionId, const RemoteCommand& command) {
    if (!mParts.game.remoteConsoleActive)
        return;
    const std::uint32_t address = addressOf(mParts.network.netServer(), connectionId);
    const double now = io::exactTime();
    // Checked before the password, so during the delay even a right one is held without an answer.
    // The check is also needed for commands from handleWaiting(): of two clients sharing an
    // address, the first may just have failed and started a new delay.
    if (!mPace.throttle().mayCompare(address, now)) {
        mPace.holdCommand(connectionId, command);
        return;
    }
    if (command.password != mParts.game.remoteConsolePassword) {
        // Only a wrong password is noted, and under the address rather than the connection, so the
        // delay outlasts a reconnect.
        mPace.throttle().noteFailure(address, now);
        debugError() << "Remote command from client " << connectionId << " refused: wrong password";
        return;
    }
    if (!io::mainConsole)
        return;
    std::string result;
    io::mainConsole->executeLine(command.command + "\n", result, false, false, false, false, false);
}

// Connection and player are looked up afresh, since a request may have waited and either can be
// missing by now. It is then dropped silently.
void ServerRelays::handleRelayed(int connectionId, const PacedRequest& request) {
    ClientConnection* connection = mParts.connections.getClient(connectionId);
    GWPlayer* player = connection ? connection->getPlayer() : nullptr;
    if (!player)
        return;
    switch (request.kind) {
    case PacedKind::Name:
        // Clients are told only after a rename that went ahead, and they get the player's
        // resulting name, which can differ from the requested text.
        if (mParts.players.rename(player, request.text))
            mParts.connections.sendGameEventToAll(SetPlayerNameEvent(player->getName(), player->getId()), true);
        break;
    case PacedKind::Radio:
        // The second number is a plain flag here: any value but 0 means broadcast, and the log
        // records it as 1.
        mParts.display.showHostRadio(player, request.first, request.second != 0);
        mParts.chat.radioMessage(connectionId, request.first, request.second != 0);
        if (IEventLogger* logger = setup ? setup->getEventLogger() : nullptr) {
            logger->beginEvent("radioMessage", player);
            logger->addEventParam("message", request.first);
            logger->addEventParam("broadcast", request.second != 0 ? 1 : 0);
            logger->endEvent();
        }
        break;
    case PacedKind::Vote:
        mParts.votes.castVote(request.first, connectionId, request.second, 0, 0);
        break;
    }
}

}  // namespace quor::gw
