#pragma once
// The application's settings, as far as the world's free camera uses them.
#include "core/Vector.h"

namespace quor::gw {

class ISetup {
public:
    // The server's game.serverDeathCameraType: 0 rises over the death place, 1 then turns to the killer.
    virtual int getServerDeathCameraType() = 0;
    // Where a team's camera stands before its player spawns.
    virtual quor::tal2::Pos3 getBeforeSpawnCameraPosition(int team) = 0;

protected:
    ~ISetup() = default;
};

// The application's setup; null while there is none.
extern ISetup* setup;

}  // namespace quor::gw
