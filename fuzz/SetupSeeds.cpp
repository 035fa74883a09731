// Seeds of the setup tool's settings reader: the scripts its pages write, and lines a reader must take apart
// (commas between and outside quotes, CR LF line ends, upper case, numbers past their ranges).
#include "fuzz/Seeds.h"

#include "setup/AdvancedDialog.h"
#include "setup/GamePlayDialog.h"
#include "setup/GeneralDialog.h"

#include <sstream>

namespace tarvos::fuzz::seeds {

std::vector<std::string> setupSettingsTexts() {
    tarvos::setup::CGeneralDialog general;
    tarvos::setup::CGamePlayDialog gamePlay;
    tarvos::setup::CAdvancedDialog advanced;
    general.m_serverName = "My server, the best";
    general.m_welcomeText = "Hello all\r\n\r\nthe rules: no camping, no team kills, have fun and play fair";
    std::ostringstream server, admin;
    general.SaveData(server, admin);
    gamePlay.SaveData(server, admin);
    advanced.SaveData(server, admin);
    return {server.str(), admin.str(),
        "GAME.SERVERNAME \"a,b\",game.serverMaxPlayers 99999999999\r\nGame.setServerWelcomeMessage 12 \"x\"\n"
        "game.serverKickBack 1e30,game.serverKickBackOnSplash nan\ngame.serverNumReservedSlots -70000\n"};
}

}  // namespace tarvos::fuzz::seeds
