#pragma once
// The game play modes; a new game starts in capture the flag until the application sets the real one.
namespace quor::gw {

enum GamePlayMode : int {
    GPM_CTF = 1,
    GPM_CQ = 2,
    GPM_TDM = 3,
    GPM_COOP = 4,
    GPM_OBJECTIVEMODE = 5,
};

}  // namespace quor::gw
