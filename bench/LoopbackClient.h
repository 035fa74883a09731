#pragma once
// A client of the transport and of the game's streams on 127.0.0.1, as the join benches make them: it connects,
// asks to join as a player of a team, and answers each packet as a client does (the acknowledgements, the
// player actions' and game events' streams read and dropped).
#include "core/SmartPtr.h"

#include <functional>
#include <memory>
#include <string>

namespace quor::tal2::io {
class INetClient;
}
namespace quor::gw {
class ClientConnection;
}

namespace quor::tal2::bench {

class LoopbackClient {
public:
    LoopbackClient();
    ~LoopbackClient();
    LoopbackClient(LoopbackClient&&) noexcept;
    LoopbackClient& operator=(LoopbackClient&&) noexcept;

    // Connects to the port on 127.0.0.1, calling wait between the tries (the server takes a connection in its
    // own tick); false when the transport could not be made or the server did not answer.
    bool connect(int port, const std::function<void()>& wait);
    // Queues the join's answers: the connection's type, the player asked for, the challenge's response and the
    // acknowledgements of the greeting and of the database.
    void askToJoin(const std::string& name, int team);
    bool joined() const { return mConnection != nullptr; }
    // Receives and answers what the server sent, then sends.
    void step();
    void shutDown();

private:
    SmartPtr<io::INetClient> mNet;
    std::unique_ptr<quor::gw::ClientConnection> mConnection;
};

}  // namespace quor::tal2::bench
