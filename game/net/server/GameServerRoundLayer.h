#pragma once
// The game server's round: its status handlers, rules, tickets, scores, restarts and rule settings. It owns
// those parts and answers their share of the server's interfaces as one-line forwards; what it needs of the
// rest of the game it asks through the parts' hosts.
#include "game/net/server/GameServerCommunityLayer.h"

namespace quor::gw {

class GameServerRoundLayer : public GameServerCommunityLayer {
protected:
    ~GameServerRoundLayer() = default;
};

}  // namespace quor::gw
