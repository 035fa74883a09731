#pragma once
// One server of the browsers: its row's texts as the matchmaking service delivered them (flags normalised to
// "1" or "0", map name and game type in upper case, a missing value empty), and the row that shows it.
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace quor::matchmaking {
class ServerData;
}

namespace quor::gw::menu {

struct MenuServer {
    std::string serverName;
    std::string address;
    std::string gamePort;
    int queryPort = 0;
    std::string mapName;
    std::string playerCount;
    std::string maxPlayers;
    std::string gameType;
    std::string ping;
    std::string password;
    std::string dedicated;
    std::string contentCheck;
    std::string officialStats;
    std::string multipleMods;
    std::string version;
    std::string status;
    // Carried by the favourites file only.
    std::string gameName;
    std::string mapId;
    std::string gameId;
    std::string reservedSlots;
    std::string serviceId;
    // The list row showing the server; -1 while none does.
    int rowIndex = -1;
};

// A browser's servers by (address, game port as a number); the map owns them.
using MenuServerMap = std::map<std::pair<std::string, int>, std::unique_ptr<MenuServer>>;

// The server keys of the data into the record; its name, address and game port are the caller's.
void fillMenuServerFromServerData(MenuServer& server, const matchmaking::ServerData& data);

// The key of a server map: the port text read as a leading decimal number (0 when it has none).
std::pair<std::string, int> serverKey(const std::string& address, const std::string& portText);

}  // namespace quor::gw::menu
