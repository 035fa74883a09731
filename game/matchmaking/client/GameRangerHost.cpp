/*
 * Cuts three host settings out of a command line by copying the text between neighbouring markers.
 * Without the host marker there is no result at all, while a missing value leaves only its own
 * field empty.
 */
#include "game/matchmaking/client/GameRangerHost.h"

#include "platform/mac/TarvosShell.h"

#include <cstring>

namespace quor::gw {

namespace {

std::optional<std::string> textBetween(const char* line, const char* from, const char* to) {
    const char* start = TARVOS::FindCommandLineArg(line, from);
    if (!start)
        return std::nullopt;
    start += std::strlen(from);
    // Searches only behind the first marker. The space that opens each end marker is not copied:
    // "+GRGameName My Game +GRMaxPlayers 8" gives "My Game".
    const char* end = TARVOS::FindCommandLineArg(start, to);
    if (!end)
        return std::nullopt;
    return std::string(start, end);
}

}  // namespace

std::optional<GameRangerHost> readGameRangerHost(const std::string& commandLine) {
    const char* line = commandLine.c_str();
    if (!TARVOS::FindCommandLineArg(line, "+GRHost"))
        return std::nullopt;
    GameRangerHost host;
    host.name = textBetween(line, "+GRGameName ", " +GRMaxPlayers");
    host.maxPlayers = textBetween(line, "+GRMaxPlayers ", " +GRPasswd");
    host.password = textBetween(line, "+GRPasswd ", " +GRPlayerName");
    return host;
}

}  // namespace quor::gw
