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

class SetupRemoteConsole {
public:
    SetupRemoteConsole();
    ~SetupRemoteConsole();
    SetupRemoteConsole(const SetupRemoteConsole&) = delete;
    SetupRemoteConsole& operator=(const SetupRemoteConsole&) = delete;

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
    quor::tal2::io::ConsoleRunServer mRun;
    quor::tal2::io::ConsoleMessageServer mMessage;
    quor::tal2::io::ConsoleInfoServer mInfo;
    // Last: it serves the services above, so it goes first.
    std::unique_ptr<quor::tal2::io::Server> mServer;
    bool mRunning = false;
};

}  // namespace quor::gw
