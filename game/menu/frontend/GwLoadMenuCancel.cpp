// The loading screen's ends of a multiplayer connection: the cancel reason's dialog, shown once per run and
// never after the player's own disconnect, and the relaunch that joins the server again.
#include "game/api/GwMenu.h"
#include "game/api/IGame.h"
#include "game/api/ISetup.h"
#include "game/menu/frontend/GwLoadMenu.h"
#include "game/menu/frontend/JoinTarget.h"
#include "game/net/client/ServerNames.h"

namespace quor::gw::menu {

namespace {

constexpr const char* kDisconnectKey = "ERROR_DISCONNECT_FROM_SERVER";

}  // namespace

void GwLoadMenu::cancelMultiplayer(int reason, const std::string& message) {
    if (!mDisconnectedByPlayer)
        disconnectFromServerMessage(reason, message);
}

void GwLoadMenu::disconnectFromServerMessage(int reason, const std::string& message) {
    if (mCancelMessageShown)
        return;
    backToMenus();
    mCancelMessageShown = true;
    if (gwMenu)
        gwMenu->playMenuInvalid();
    showCancelDialog(reason, message);
    resetForMenus();
}

void GwLoadMenu::showCancelDialog(int reason, const std::string& message) {
    if (!gwMenu)
        return;
    if (!message.empty()) {
        gwMenu->showBigErrorDialog("ERROR_KICKED_FROM_SERVER", message);
        return;
    }
    switch (reason) {
    case CancelKicked:
        return gwMenu->showErrorDialog("ERROR_KICKED_FROM_SERVER");
    case CancelBanned:
        return gwMenu->showErrorDialog("ERROR_BANNED_FROM_SERVER");
    case CancelCorruptDataExit:
        return gwMenu->showErrorDialogWithExit("ERROR_MESSAGE_CORRUPT_DATA");
    case CancelCorruptData:
        return gwMenu->showErrorDialog("ERROR_MESSAGE_CORRUPT_DATA");
    case CancelDataDiffers:
        return gwMenu->showErrorDialog("ERROR_MESSAGE_DATA_DIFFERS");
    case CancelMapNotFound:
        return gwMenu->showErrorDialog("INFO_MESSAGE_MAP_NOT_FOUND");
    case CancelMapNotFoundDownload:
        return gwMenu->showInfoDialogYesNo("INFO_MESSAGE_MAP_NOT_FOUND_DOWNLOAD_QUESTION");
    case CancelServerKey: {
        // Nothing names the server's key yet: an empty one would show a blank dialog.
        const std::string key = gwMenu->getCancelReasonKey();
        return gwMenu->showErrorDialog(key.empty() ? kDisconnectKey : key);
    }
    default:
        return gwMenu->showErrorDialog(kDisconnectKey);
    }
}

void GwLoadMenu::joinServer(const std::string& address) {
    if (gwMenu)
        gwMenu->setStartingGame(GameStart::Join);
    // Anything but a host and port could carry options of its own into the relaunch.
    if (!isHostAddress(address)) {
        if (gwMenu)
            gwMenu->showErrorDialog(kDisconnectKey);
        return;
    }
    std::string options =
        "+joinServer " + address + " +isInternet " + (gwMenu && gwMenu->getInternetJoin() ? "1" : "0");
    const std::string reconnect = game ? game->getReconnectPassword() : std::string();
    if (isReconnectPassword(reconnect))
        options += " +reconnectPassword " + reconnect;
    if (!setup)
        return;
    setup->setJoinPasswordForRestart(mPassword);
    setup->restartTarvosexe(options, std::string());
}

}  // namespace quor::gw::menu
