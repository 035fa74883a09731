#pragma once
// The game server's connections by connection id, one per client.
#include "game/net/ClientConnection.h"

#include <map>
#include <memory>

namespace quor::gw {

using ServerConnectionMap = std::map<int, std::unique_ptr<ClientConnection>>;

// The connection of that id (its low byte, as a player id names it), or null.
inline ClientConnection* findConnection(const ServerConnectionMap& connections, int connectionId) {
    auto found = connections.find(connectionId & 0xFF);
    return found == connections.end() ? nullptr : found->second.get();
}

}  // namespace quor::gw
