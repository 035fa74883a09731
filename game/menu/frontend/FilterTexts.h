#pragma once
// The filter page's five texts as it last read them and the numeric filters it parsed from the players and ping
// texts, with the test of one listed server against them on this machine.
#include <array>
#include <string>

namespace quor::gw::menu {

struct FilterTexts {
    enum Text { ServerName, Players, Ping, GameType, Map, Count };

    // In order, each only when its text is set, to the first failure: the ping, the name, the players, the game
    // type and the map.
    bool passes(const std::string& serverName, const std::string& players, const std::string& gameType,
        const std::string& ping, const std::string& mapName) const;

    std::array<std::string, Count> texts;
    int playersValue = -1;
    int playersCode = 0;
    int pingValue = -1;
    int pingCode = 0;
};

}  // namespace quor::gw::menu
