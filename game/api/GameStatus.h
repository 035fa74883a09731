#pragma once
// The state of a game's round, which the server sends its clients.
namespace quor::gw {

enum GameStatus : int {
    GSPlaying = 1,
    GSEndGame = 2,
    GSPreGame = 3,
    // Objects keep their last visual state.
    GSPaused = 4,
    GSServerRestart = 5,
    GSDisconnected = 6,
};

}  // namespace quor::gw
