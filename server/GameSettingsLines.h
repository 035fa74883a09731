#pragma once
// The game's lines that the server program meets in a data folder it shares with the game (the README's layout:
// the server beside the game's root, whose Settings/Default.con and Profile.con hold the game's sound voice pool
// and the profile its menus chose). The server has neither: it takes these lines and leaves them alone.
#include "game/bindings/OtherProgramsLines.h"

namespace tarvos::ded {

// Registered for as long as it lives.
struct GameSettingsLines {
    quor::gw::bindings::OtherProgramsLines sound{"Sound", 2,
        {"soundBufferCacheSize", "reserve2dMonoChans", "reserve2dStereoChans", "relaxHwReservations"}};
    quor::gw::bindings::OtherProgramsLines profile{"Game", 1, {"setProfile"}};
};

}  // namespace tarvos::ded
