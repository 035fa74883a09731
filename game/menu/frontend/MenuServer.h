#pragma once
// The browsers' maps of servers (the typed record of game/api/MenuServer.h) and the record filled from the
// matchmaking layer's keyed values.
#include "game/api/MenuServer.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace quor::matchmaking {
class ServerData;
}

namespace quor::gw::menu {

// A browser's servers by (address, game port as a number); the map owns them, and shares each with the list row
// that shows it.
using MenuServerMap = std::map<std::pair<std::string, int>, std::shared_ptr<MenuServer>>;

// The server keys of the data into the record; its name, address and game port are the caller's.
void fillMenuServerFromServerData(MenuServer& server, const matchmaking::ServerData& data);

// The key of a server map: the port text read as a leading decimal number (0 when it has none).
std::pair<std::string, int> serverKey(const std::string& address, const std::string& portText);

}  // namespace quor::gw::menu
