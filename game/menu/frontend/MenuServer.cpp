#include "game/menu/frontend/MenuServer.h"

#include "core/StringHelpers.h"
#include "game/api/ServerData.h"
#include "game/menu/frontend/FilterExpression.h"

#include <string_view>

namespace quor::gw::menu {

namespace menuserver {

// A flag holds exactly "1" or "0".
std::string flag(const std::string& text) { return text == "1" ? "1" : "0"; }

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
    server.playerCount = value(NumPlayers);
    server.maxPlayers = value(MaxPlayers);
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
