#include "game/menu/frontend/MenuServer.h"

#include "core/StringHelpers.h"
#include "game/api/ServerData.h"
#include "game/menu/frontend/FilterExpression.h"

namespace quor::gw::menu {

namespace menuserver {

// A flag holds exactly "1" or "0".
std::string flag(const std::string& text) { return text == "1" ? "1" : "0"; }

}  // namespace menuserver

void fillMenuServerFromServerData(MenuServer& server, const matchmaking::ServerData& data) {
    const auto value = [&data](const char* key) { return data.getStringData(matchmaking::KeyTypeServer, key); };
    server.mapName = value("mapname");
    tal2::setUpperCase(server.mapName);
    server.playerCount = value("numplayers");
    server.maxPlayers = value("maxplayers");
    server.gameType = value("gametype");
    tal2::setUpperCase(server.gameType);
    server.ping = value("ping");
    server.password = value("password");
    server.dedicated = value("dedicated");
    server.contentCheck = menuserver::flag(value("content_check"));
    server.officialStats = menuserver::flag(value("official_stats"));
    server.multipleMods = value("active_mods").find(',') != std::string::npos ? "1" : "0";
    server.version = value("version");
    server.status = value("status");
    server.gameId = value("gameId");
    server.mapId = value("mapId");
    server.reservedSlots = value("reservedslots");
    if (server.ping.empty())
        server.ping = "0";
}

std::pair<std::string, int> serverKey(const std::string& address, const std::string& portText) {
    return {address, leadingInteger(portText)};
}

}  // namespace quor::gw::menu
