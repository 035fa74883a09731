// The game application's joins: a game client connects to a server ("host" or "host:port"), and connects
// again to the last one; a refused connection tells the load page what to show (game/matchmaking/client). They
// load the world, make the game and its local player through the application object, so they stay here.
#include "core/Locale.h"
#include "game/api/IGame.h"
#include "game/api/IGameClient.h"
#include "game/api/IMenuPages.h"
#include "game/app/GameStarts.h"
#include "game/app/InputProcessing.h"
#include "game/app/SetupCommandLine.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupPartsInUse.h"
#include "game/matchmaking/client/Joining.h"

namespace quor::gw {

using namespace quor::tal2;

bool GameStarts::startJoinGame(const std::string& address, const std::string& playerName, int team,
    const std::string& password) {
    if (mParts.worldLoaded())
        return false;
    mMode.setDedicated(false);
    showLoadScreen(true);
    loadWorld();
    const std::string name = playerName.empty() ? locale.getAnsiLocale("DEFAULT_PLAYER_NAME") : playerName;
    if (!createGame(GMClient, CID_GameClient))
        return false;
    const std::string server = address.empty() ? std::string(kDefaultServerHost) : address;
    game->setReconnectPassword(mCommandLine.getReconnectPassword());
    const int result = connectToServer(server, name, team, password);
    mLastServerAddress = server;
    mLastPlayerName = name;
    if (result == JoinConnected) {
        mInput.setMenuActive(false);
        refreshTerrainSampling();
        showLoadScreen(false);
        return true;
    }
    showJoinFailure(result, false);
    return false;
}

int GameStarts::connectToServer(const std::string& address, const std::string& playerName, int team,
    const std::string& password) {
    IGameClient* client = mMode.getGameMode() == GMClient ? getGameClient() : nullptr;
    if (!client)
        return JoinFailed;
    const JoinAddress server = parseJoinAddress(address);
    const int result = client->connectToServer(server.host, server.port, password, 10.0f);
    if (result != JoinConnected)
        return result;
    return createLocalPlayer(playerName, team, kPlayerControlMap) ? JoinConnected : JoinFailed;
}

bool GameStarts::reconnect(const std::string& password) {
    if (mLastServerAddress.empty()) {
        showLoadScreen(false);
        return false;
    }
    mMode.setDedicated(false);
    showLoadScreen(true);
    const int side = menuPages ? menuPages->getSinglePlayerSide() : 0;
    const int result = connectToServer(mLastServerAddress, mLastPlayerName, side, password);
    if (result == JoinConnected) {
        // The load screen stays until the game shows.
        mInput.setMenuActive(false);
        refreshTerrainSampling();
        return true;
    }
    showJoinFailure(result, true);
    return false;
}

void GameStarts::showJoinFailure(int result, bool reconnecting) {
    showJoinFailureOnLoadPage(result, reconnecting);
    showLoadScreen(false);
}

}  // namespace quor::gw
