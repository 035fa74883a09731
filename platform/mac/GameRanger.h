#pragma once
// The GameRanger kit's calls that the game makes while it runs. The matchmaking application has no Linux
// form: these stand in for it and reach nothing.
namespace PSL {

// Hands the local player's new team to the application that started the game; nothing comes back.
void GRSetPlayerTeam(int team);
// Tells the application that started the game for hosting that the hosted game is ready.
void GRHostReady();

}  // namespace PSL
