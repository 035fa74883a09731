// The loading screen's ends of a multiplayer connection: the cancel reason's dialog, shown once per run and
// never after the player's own disconnect, and the relaunch that joins the server again.
#include "game/api/GwMenu.h"
#include "game/api/IGame.h"
#include "game/menu/api/FrontEndHost.h"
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
    GwMenu* root = mAround.root();
    if (mCancelMessageShown)
        return;
    backToMenus();
    mCancelMessageShown = true;
    if (root)
        root->playMenuInvalid();
    showCancelDialog(reason, message);
    resetForMenus();
}

void GwLoadMenu::showCancelDialog(int reason, const std::string& message) {
    GwMenu* root = mAround.root();
    if (!root)
        return;
    if (!message.empty()) {
        root->showBigErrorDialog("ERROR_KICKED_FROM_SERVER", message);
        return;
    }
    switch (reason) {
    case CancelKicked:
        return root->showErrorDialog("ERROR_KICKED_FROM_SERVER");
    case CancelBanned:
        return root->showErrorDialog("ERROR_BANNED_FROM_SERVER");
    case CancelCorruptDataExit:
        return root->showErrorDialogWithExit("ERROR_MESSAGE_CORRUPT_DATA");
    case CancelCorruptData:
        return root->showErrorDialog("ERROR_MESSAGE_CORRUPT_DATA");
    case CancelDataDiffers:
        return root->showErrorDialog("ERROR_MESSAGE_DATA_DIFFERS");
    case CancelMapNotFound:
        return root->showErrorDialog("INFO_MESSAGE_MAP_NOT_FOUND");
    case CancelMapNotFoundDownload:
        return root->showInfoDialogYesNo("INFO_MESSAGE_MAP_NOT_FOUND_DOWNLOAD_QUESTION");
    case CancelServerKey: {
        // Nothing names the server's key yet: an empty one would show a blank dialog.
        const std::string key = root->getCancelReasonKey();
        return root->showErrorDialog(key.empty() ? kDisconnectKey : key);
    }
    default:
        return root->showErrorDialog(kDisconnectKey);
    }
}

void GwLoadMenu::joinServer(const std::string& address) {
    GwMenu* root = mAround.root();
    if (root)
        root->setStartingGame(GameStart::Join);
    // Anything but a host and port could carry options of its own into the relaunch.
    if (!isHostAddress(address)) {
        if (root)
            root->showErrorDialog(kDisconnectKey);
        return;
    }
    std::string options = "+joinServer " + address + " +isInternet " + (root && root->getInternetJoin() ? "1" : "0");
    const std::string reconnect = game ? game->getReconnectPassword() : std::string();
    if (isReconnectPassword(reconnect))
        options += " +reconnectPassword " + reconnect;
    FrontEndHost* host = mAround.host();
    if (!host)
        return;
    host->setJoinPasswordForRestart(mPassword);
    host->restartTarvosexe(options, std::string());
}

}  // namespace quor::gw::menu
