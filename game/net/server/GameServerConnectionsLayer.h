#pragma once
// The game server's connections: the network server, the connection map, the join and the players made,
// the pace and bandwidth of each connection and the scoping of its ghosts. It owns those parts and answers
// their share of the server's interfaces as one-line forwards; what it needs of the rest of the game it asks
// through the parts' hosts, which the game server implements.
#include "game/net/server/GameServerSettingsAccess.h"

namespace quor::gw {

class GameServerConnectionsLayer : public GameServerSettingsAccess {
protected:
    ~GameServerConnectionsLayer() = default;
};

}  // namespace quor::gw
