#pragma once
// Names a server sends that become paths or a command line on the client: each is checked where it comes
// in, and one that could reach outside the game's folders or change what a relaunch does is refused.
#include "io/api/GamePath.h"

#include <optional>
#include <string>

namespace quor::gw {

// A mod folder name: not empty, no separator, no drive, no "..", no control character.
bool isSafeModName(const std::string& mod);
// A level folder below the game's folder ("mods/x/levels/y/"): refused (nothing, reported) when absolute,
// on a drive, climbing with "..", or holding a control character.
std::optional<quor::tal2::io::GamePath> serverLevelPath(const std::string& text);
// A host name or dotted address with an optional ":port": letters, digits, '.', '-' and '_'.
bool isHostAddress(const std::string& address);
// Whether one of the setup's mod search folders holds the level's archive ("<mod path>Archives/<level>.tpa",
// the level path without its last character).
bool findLevelArchive(const std::string& levelPath);

}  // namespace quor::gw
