#pragma once
// The game's side of a player, as far as the world's cameras ask it: its team and whether it lives.
// The game's players derive from it, so it is reached from the world's player by a cast.
#include "world/api/IPlayer.h"

namespace quor::gw {

class IGWPlayer {
public:
    virtual int getTeam() = 0;
    virtual bool getIsAlive() = 0;

protected:
    ~IGWPlayer() = default;
};

// The game player behind the world's player, or null.
inline IGWPlayer* getGWPlayer(quor::tal2::world::IPlayer* player) { return dynamic_cast<IGWPlayer*>(player); }

}  // namespace quor::gw
