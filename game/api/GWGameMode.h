#pragma once
// What the running program is to its game: a single-player game, a client of a server, or the server. Each
// game start sets it; the console shows it as its word (game/rules/GameWords.h).
namespace quor::gw {

enum GWGameMode : int {
    GMSingle = 0,
    GMClient = 1,
    GMServer = 2,
    GMClientServer = 3,
    // Any word that names none of the above reads as this.
    GMInvalid = 4,
};

}  // namespace quor::gw
