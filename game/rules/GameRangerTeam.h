#pragma once
// A game started by the GameRanger matchmaking application reports its player's team back to it.
#include <string>

namespace quor::gw {

// True when the command line holds "+GRHost" or "+GRJoin" (in any case) and the player's name is the
// whole rest of the line after the first "+GRPlayerName " (compared with its case).
bool gameRangerNamesPlayer(const std::string& commandLine, const std::string& playerName);
// Hands the team to the application; nothing comes back.
void reportTeamToGameRanger(int team);

}  // namespace quor::gw
