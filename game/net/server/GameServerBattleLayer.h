#pragma once
// The game server's battlefield: spawning, vehicles, pickups, triggers, objects made on every client, damage,
// contacts, explosions and deaths. It owns those parts and answers their share of the server's interfaces as
// one-line forwards; what it needs of the rest of the game it asks through the parts' hosts.
#include "game/net/server/GameServerRoundLayer.h"

namespace quor::gw {

class GameServerBattleLayer : public GameServerRoundLayer {
protected:
    ~GameServerBattleLayer() = default;
};

}  // namespace quor::gw
