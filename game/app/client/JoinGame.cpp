// The game application's joins: a game client connects to a server ("host" or "host:port"), and connects
// again to the last one; a refused connection tells the load page what to show.
#include "core/Locale.h"
#include "game/api/GwMenu.h"
#include "game/api/IGame.h"
#include "game/api/IGameClient.h"
#include "game/api/IMenuPages.h"
#include "game/app/GameStarts.h"
#include "game/app/Setup.h"
#include "game/app/SetupLoop.h"

#include <climits>
#include <cstdlib>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// The port after the colon as atoi reads it (0 for no digits), held within an int.
int portOf(const std::string& text) {
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
}

void setLoadValue(const char* name, int value) {
    if (menuPages)
        menuPages->setLoadMenuValue(name, value);
}

}  // namespace

bool GameStarts::startJoinGame(const std::string& address, const std::string& playerName, int team,
    const std::string& password) {
    if (mSetup.worldLoaded())
        return false;
    mSetup.setDedicated(false);
    showLoadScreen(true);
    loadWorld();
    const std::string name = playerName.empty() ? locale.getAnsiLocale("DEFAULT_PLAYER_NAME") : playerName;
    if (!createGame(GMClient, CID_GameClient))
        return false;
    const std::string server = address.empty() ? std::string(kDefaultServerHost) : address;
    game->setReconnectPassword(mSetup.getReconnectPassword());
    const int result = connectToServer(server, name, team, password);
    mLastServerAddress = server;
    mLastPlayerName = name;
    if (result == JoinConnected) {
        mSetup.getLoop().input().setMenuActive(false);
        refreshTerrainSampling();
        showLoadScreen(false);
        return true;
    }
    showJoinFailure(result, false);
    return false;
}

int GameStarts::connectToServer(const std::string& address, const std::string& playerName, int team,
    const std::string& password) {
    IGameClient* client = mSetup.getGameMode() == GMClient ? getGameClient() : nullptr;
    if (!client)
        return JoinFailed;
    const std::size_t colon = address.find(':');
    const std::string host = address.substr(0, colon);
    const int port = colon == std::string::npos ? kDefaultGamePort : portOf(address.substr(colon + 1));
    const int result = client->connectToServer(host, port, password, 10.0f);
    if (result != JoinConnected)
        return result;
    return createLocalPlayer(playerName, team, kPlayerControlMap) ? JoinConnected : JoinFailed;
}

bool GameStarts::reconnect(const std::string& password) {
    if (mLastServerAddress.empty()) {
        showLoadScreen(false);
        return false;
    }
    mSetup.setDedicated(false);
    showLoadScreen(true);
    const int side = menuPages ? menuPages->getSinglePlayerSide() : 0;
    const int result = connectToServer(mLastServerAddress, mLastPlayerName, side, password);
    if (result == JoinConnected) {
        // The load screen stays until the game shows.
        mSetup.getLoop().input().setMenuActive(false);
        refreshTerrainSampling();
        return true;
    }
    showJoinFailure(result, true);
    return false;
}

void GameStarts::showJoinFailure(int result, bool reconnecting) {
    // A dialog of the menu explains a failed connection itself.
    const bool explained = result == JoinFailed && gwMenu && gwMenu->isDialogShown();
    if (!explained) {
        switch (result) {
        case JoinWrongPassword:
            setLoadValue("ShowPassword", reconnecting ? 1 : 2);
            break;
        case JoinWrongReservedPassword:
            if (!reconnecting) {
                setLoadValue("ShowPassword", 3);
                break;
            }
            setLoadValue("ShowFailedToJoin", 1);
            break;
        case JoinVersionOlder:
            setLoadValue("ShowFailedToJoin", 2);
            break;
        case JoinServerFull:
            setLoadValue("ShowFailedToJoin", 4);
            break;
        default:
            setLoadValue("ShowFailedToJoin", 1);
            break;
        }
    }
    showLoadScreen(false);
}

}  // namespace quor::gw
