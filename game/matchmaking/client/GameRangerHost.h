#pragma once
// The game settings that the GameRanger application puts on the command line when it starts the game as
// a host: "+GRHost ... +GRGameName <name> +GRMaxPlayers <limit> +GRPasswd <password> +GRPlayerName ...".
#include <optional>
#include <string>

namespace quor::gw {

struct GameRangerHost {
    // Each value is the text between its marker and the next one; a value whose markers are not both on
    // the command line is none.
    std::optional<std::string> name;
    std::optional<std::string> maxPlayers;
    std::optional<std::string> password;
};

// None when the command line holds no "+GRHost" (in any case).
std::optional<GameRangerHost> readGameRangerHost(const std::string& commandLine);

}  // namespace quor::gw
