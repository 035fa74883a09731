/*
 * Builds the console server for a hosted game, hands it the four services and runs it. The
 * services outlive each server, so a stop followed by a start serves the same ones again through a
 * new server.
 */
#include "game/app/SetupRemoteConsole.h"

#include "game/api/IGameServer.h"
#include "game/app/SetupPartsInUse.h"
#include "game/net/LogService.h"
#include "io/api/Console.h"
#include "io/console/Server.h"

#include <vector>

namespace quor::gw {

using namespace quor::tal2;

SetupRemoteConsole::SetupRemoteConsole(const SetupPartsInUse& parts)
    : mParts(parts), mRun(io::remoteConsole, "ConsoleRun"), mMessage(io::remoteConsole, "ConsoleMessage"),
      mInfo(io::remoteConsole, "ConsoleInfo") {}

SetupRemoteConsole::~SetupRemoteConsole() = default;

bool SetupRemoteConsole::startServices(const std::string& userName, const std::string& password, int port) {
    if (!mParts.getServerHosted())
        return false;
    // Tested before the game server is looked up: while running, a call succeeds and its user
    // name, password and port are ignored.
    if (isRunning())
        return true;
    IGameServer* server = getGameServer();
    if (!server)
        return false;
    start(server->getServerAddress(), port, userName, password);
    return true;
}

bool SetupRemoteConsole::endServices() {
    stop();
    return true;
}

void SetupRemoteConsole::start(const std::string& address, int port, const std::string& userName,
    const std::string& password) {
    mServer = std::make_unique<io::Server>(address, port, userName, password);
    // The server gets pointers to this object's members and the shared log service, all added
    // before it runs.
    for (io::ServerService* service : std::vector<io::ServerService*>{&mRun, &mMessage, &mInfo, &logService})
        mServer->addService(service);
    mServer->run();
    mRunning = true;
}

void SetupRemoteConsole::stop() {
    mRunning = false;
    mServer.reset();
}

}  // namespace quor::gw
