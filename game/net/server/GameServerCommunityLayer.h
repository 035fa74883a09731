#pragma once
// The game server's dealings with its players as people: chat, votes, kicks, bans, what each program shows and
// the debug lines. It owns those parts and answers their share of the server's interfaces as one-line
// forwards; what it needs of the rest of the game it asks through the parts' hosts.
#include "game/net/server/GameServerConnectionsLayer.h"

namespace quor::gw {

class GameServerCommunityLayer : public GameServerConnectionsLayer {
protected:
    ~GameServerCommunityLayer() = default;
};

}  // namespace quor::gw
