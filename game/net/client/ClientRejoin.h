#pragma once
// The game client's way back to a server that restarts: the server announces the restart, the client waits
// until it answers again and then joins it with the load menu, or gives up.
#include "game/net/client/WaitServer.h"

#include <string>

namespace quor::gw {

class ClientRejoin {
public:
    static constexpr float kReconnectWait = 180.0f;

    bool pending() const { return mReconnect; }
    void setPending(bool on) { mReconnect = on; }
    // One step of the wait for the server at the address, while unconnected.
    void update(const std::string& serverAddress, float elapsed);

private:
    bool mReconnect = false;
    WaitServer mWaitServer;
};

}  // namespace quor::gw
