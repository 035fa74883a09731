// The favourite servers files the internet browser writes: one ordinary record, records at their full widths
// and empty, a duplicate, a forged key in a name, and a file cut short.
#include "fuzz/Seeds.h"
#include "game/menu/frontend/FavoritesFile.h"

namespace tarvos::fuzz::seeds {

std::vector<std::string> favoriteServerFiles() {
    namespace file = quor::gw::menu::favoritesFile;
    quor::gw::menu::MenuServer plain;
    plain.serverName = "Alpha";
    plain.address = "10.0.0.1";
    plain.gamePort = "14567";
    plain.queryPort = 23000;
    plain.playerCount = "12";
    plain.ping = "40";
    plain.multipleMods = "1";
    quor::gw::menu::MenuServer full = plain;
    full.serverName = std::string(200, 'n');
    full.address = std::string(20, '9');
    full.mapName = std::string(70, 'M');
    full.queryPort = 65535;
    quor::gw::menu::MenuServer empty;
    quor::gw::menu::MenuServer forged = plain;
    forged.serverName = "x\\hostport\\1";
    const std::string one = file::encode(plain);
    return {std::string(), one, file::encode(full) + file::encode(empty), one + one, file::encode(forged),
        one.substr(0, 200)};
}

}  // namespace tarvos::fuzz::seeds
