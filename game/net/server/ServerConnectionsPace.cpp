// The requests a client makes the server send to every client go at their pace, and a remote command after
// a wrong password waits for its address's delay: a flood fills no client's reliable stream and guesses at
// the password come slowly, while no address (NAT, localhost) is ever refused.
#include "core/Debug.h"
#include "game/net/server/ServerConnections.h"
#include "io/api/INetServer.h"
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

void ServerConnections::offerPacedRequest(PaceHost& host, int connectionId, const PacedRequest& request) {
    if (mPace.offer(connectionId, request, io::exactTime()) == RequestPace::Verdict::Now)
        host.handleRelayedRequest(connectionId, request);
}

void ServerConnections::handlePacedRequests(PaceHost& host, io::INetServer* server) {
    std::vector<int> ids;
    mPace.forEachWaiting([&](int id) { ids.push_back(id); });
    for (int id : ids) {
        if (!find(id)) {
            mPace.forget(id);
            continue;
        }
        const double now = io::exactTime();
        PacedRequest request;
        while (mPace.nextDue(id, now, request))
            host.handleRelayedRequest(id, request);
        RemoteCommand command;
        if (mPace.hasHeldCommand(id) && mPace.throttle().mayCompare(addressOf(server, id), now) &&
            mPace.takeHeldCommand(id, command))
            host.handleRemoteCommand(id, command);
    }
}

void ServerConnections::handleRemoteCommand(int connectionId, const RemoteCommand& command, bool consoleActive,
    const std::string& password, io::INetServer* server) {
    if (!consoleActive)
        return;
    const std::uint32_t address = addressOf(server, connectionId);
    const double now = io::exactTime();
    if (!mPace.throttle().mayCompare(address, now)) {
        mPace.holdCommand(connectionId, command);
        return;
    }
    if (command.password != password) {
        mPace.throttle().noteFailure(address, now);
        debugError() << "Remote command from client " << connectionId << " refused: wrong password";
        return;
    }
    if (!io::mainConsole)
        return;
    std::string result;
    io::mainConsole->executeLine(command.command + "\n", result, false, false, false, false, false);
}

}  // namespace quor::gw
