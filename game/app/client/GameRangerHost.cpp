/*
 * Reads a hosted game's name, player limit and password from the command line, all as text. Each
 * value is cut out between its own option and the next one, so the options must come in the
 * expected order.
 */
#include "game/app/client/GameRangerHost.h"

#include "core/StringHelpers.h"

#include <cstring>
#include <string_view>

namespace quor::gw {

namespace {

std::optional<std::string> textBetween(const char* line, const char* from, const char* to) {
    const char* start = findCommandLineArg(line, from);
    // A missing marker gives no value, while two adjoining markers give an empty string.
    if (!start)
        return std::nullopt;
    start += std::strlen(from);
    const char* end = findCommandLineArg(start, to);
    if (!end)
        return std::nullopt;
    return std::string(start, end);
}

}  // namespace

const char* findCommandLineArg(const char* commandLine, const char* option) {
    if (!commandLine || !option)
        return nullptr;
    const std::string_view line(commandLine);
    const std::string_view wanted(option);
    // Adding the option's length to the position, rather than subtracting it from the line's,
    // keeps the unsigned arithmetic from wrapping when the option is longer.
    for (std::size_t at = 0; at + wanted.size() <= line.size(); ++at) {
        if (quor::tal2::sameIgnoringCase(line.substr(at, wanted.size()), wanted))
            return commandLine + at;
    }
    return nullptr;
}

std::optional<GameRangerHost> readGameRangerHost(const std::string& commandLine) {
    const char* line = commandLine.c_str();
    if (!findCommandLineArg(line, "+GRHost"))
        return std::nullopt;
    GameRangerHost host;
    host.name = textBetween(line, "+GRGameName ", " +GRMaxPlayers");
    host.maxPlayers = textBetween(line, "+GRMaxPlayers ", " +GRPasswd");
    host.password = textBetween(line, "+GRPasswd ", " +GRPlayerName");
    return host;
}

}  // namespace quor::gw
