#pragma once
// The remote console a hosting program serves: the server with its "ConsoleRun", "ConsoleMessage" and
// "ConsoleInfo" services and the log service; "ConsoleInfo" passes console lines on while switched on and
// someone listens.
#include "io/console/ConsoleServices.h"

#include <memory>
#include <string>

namespace quor::tal2::io {
class Server;
}

namespace quor::gw {

class SetupPartsInUse;

class SetupRemoteConsole {
public:
    // The map list in use says whether this process hosts a game.
    explicit SetupRemoteConsole(const SetupPartsInUse& parts);
    ~SetupRemoteConsole();
    SetupRemoteConsole(const SetupRemoteConsole&) = delete;
    SetupRemoteConsole& operator=(const SetupRemoteConsole&) = delete;

    // The services of a hosted game at the game server's address: false without one; true, starting nothing,
    // while they run.
    bool startServices(const std::string& userName, const std::string& password, int port);
    // Stops them; true.
    bool endServices();
    // Starts serving at the address; the caller starts it once while it runs.
    void start(const std::string& address, int port, const std::string& userName, const std::string& password);
    void stop();
    bool isRunning() const { return mRunning; }
    quor::tal2::io::Server* server() const { return mServer.get(); }

    void setInfoActive(bool active) { mInfo.setActive(active); }
    void addInfoLine(const std::string& line) {
        if (mInfo.isActive())
            mInfo.addPendingLine(line);
    }

private:
    const SetupPartsInUse& mParts;
    quor::tal2::io::ConsoleRunServer mRun;
    quor::tal2::io::ConsoleMessageServer mMessage;
    quor::tal2::io::ConsoleInfoServer mInfo;
    // Last: it serves the services above, so it goes first.
    std::unique_ptr<quor::tal2::io::Server> mServer;
    bool mRunning = false;
};

}  // namespace quor::gw
