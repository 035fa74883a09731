#pragma once
// ServerAdmin: what the game server does for its admin: the player list with each remote player's address, and
// the map changes the admin and the map vote ask for (the setup loads the next level).
#include <string>

namespace quor::tal2::io {
class INetServer;
}

namespace quor::gw {

class ServerAdmin {
public:
    // A line per player: its id and name, where it plays from (a remote one's address from the network
    // server, when it has one) and whether it is a bot.
    static std::string listPlayers(quor::tal2::io::INetServer* server);
    // Nothing for an index outside the map list, or a level the setup refuses.
    static void changeMap(int mapIndex);
    static void changeMap(const std::string& level, const std::string& mode, const std::string& mod);
};

}  // namespace quor::gw
