#include "game/menu/frontend/MenuServer.h"

#include "core/StringHelpers.h"
#include "game/api/ServerData.h"
#include "game/menu/frontend/FilterExpression.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace quor::gw::menu {

namespace menuserver {

// A flag holds exactly "1" or "0".
std::string flag(const std::string& text) { return text == "1" ? "1" : "0"; }

// A count as a server sent it, within 0 to the limit (text that is no number is 0).
std::string count(const std::string& text, long limit) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    return std::to_string(end == text.c_str() || value < 0 ? 0 : value > limit ? limit : value);
}

// The player rows of the record: the distinct indices of its player values.
long playerRows(const matchmaking::ServerData& data) {
    long rows = 0;
    int last = -1;
    for (const auto& [key, text] : data.getMapFromKey(matchmaking::KeyTypePlayer))
        if (key.first != last) {
            last = key.first;
            ++rows;
        }
    return rows;
}

}  // namespace menuserver

void fillMenuServerFromServerData(MenuServer& server, const matchmaking::ServerData& data) {
    // One walk over the record's index-0 server values, which the map keeps sorted, in place of a look-up per
    // key: the lobby fills a server for every answer of a refresh.
    enum Key { ActiveMods, ContentCheck, Dedicated, GameId, GameType, MapId, MapName, MaxPlayers, NumPlayers,
        OfficialStats, Password, Ping, ReservedSlots, Status, Version, kKeys };
    static constexpr std::string_view kNames[kKeys] = {"active_mods", "content_check", "dedicated", "gameId",
        "gametype", "mapId", "mapname", "maxplayers", "numplayers", "official_stats", "password", "ping",
        "reservedslots", "status", "version"};
    static const std::string kNone;
    const std::string* found[kKeys] = {};
    const matchmaking::ServerDataMap& values = data.getMapFromKey(matchmaking::KeyTypeServer);
    auto at = values.lower_bound({0, std::string()});
    for (int key = 0; key < kKeys && at != values.end() && at->first.first == 0;) {
        const int order = std::string_view(at->first.second).compare(kNames[key]);
        if (order == 0)
            found[key] = &at->second;
        if (order <= 0)
            ++at;
        if (order >= 0)
            ++key;
    }
    const auto value = [&found](Key key) -> const std::string& { return found[key] ? *found[key] : kNone; };
    server.mapName = value(MapName);
    tal2::setUpperCase(server.mapName);
    // Counts from the network shown within 0 to 999, the players no more than the rows received (when any).
    const long rows = menuserver::playerRows(data);
    server.playerCount = menuserver::count(value(NumPlayers), rows > 0 ? std::min(rows, 999L) : 999L);
    server.maxPlayers = menuserver::count(value(MaxPlayers), 999L);
    server.gameType = value(GameType);
    tal2::setUpperCase(server.gameType);
    server.ping = value(Ping);
    server.password = value(Password);
    server.dedicated = value(Dedicated);
    server.contentCheck = menuserver::flag(value(ContentCheck));
    server.officialStats = menuserver::flag(value(OfficialStats));
    server.multipleMods = value(ActiveMods).find(',') != std::string::npos ? "1" : "0";
    server.version = value(Version);
    server.status = value(Status);
    server.gameId = value(GameId);
    server.mapId = value(MapId);
    server.reservedSlots = value(ReservedSlots);
    if (server.ping.empty())
        server.ping = "0";
}

std::pair<std::string, int> serverKey(const std::string& address, const std::string& portText) {
    return {address, leadingInteger(portText)};
}

}  // namespace quor::gw::menu
