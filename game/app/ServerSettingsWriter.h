#pragma once
// The one format of "ServerSettings.con" for the whole system (the server setup tool writes and reads the
// same lines): one `game` server command per line, every setting that has a command, in a fixed order.
// Names, passwords, welcome messages and the unpure mod list stand between double quotes, the address
// without; floats in their shortest round-trip form. The game play mode (the map list holds it) and
// official stats reporting (every load clears it) are not written.
#include "game/api/ServerSettings.h"

#include <string>

namespace quor::gw {

std::string serverSettingsScript(const ServerSettings& settings);

// The unpure mod list as one text: the words in byte order, joined by ", ".
std::string joinUnpureMods(const std::set<std::string>& mods);

// The first text of the record that the script cannot carry (see ScriptSafeText.h): its command, or null
// when every text can be written.
const char* unwritableServerSetting(const ServerSettings& settings);

}  // namespace quor::gw
