// The wait for a restarting server: once it answers, the load menu joins it again when the next mod is here.
#include "game/net/client/ClientRejoin.h"

#include "core/Debug.h"
#include "game/api/ISetup.h"
#include "game/net/client/ClientReasons.h"
#include "game/net/client/ServerNames.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"
#include "menu/api/IMenuManager.h"

namespace quor::gw {

using namespace quor::tal2;

// Advances the wait by one step per call and turns its outcome into an action of the load menu. An
// idle wait is started with the address, a running one shows the loading text, and an answer or a
// failure clears mReconnect before the menu joins or cancels. Without a menu the state still moves
// on.
void ClientRejoin::update(const std::string& serverAddress, float elapsed) {
    menu::GwLoadMenu* menu = menu::menuManager ? menu::menuManager->getLoadMenu() : nullptr;
    switch (mWaitServer.update(elapsed)) {
    case WaitServer::kIdle:
        if (!serverAddress.empty() && !mWaitServer.waitForServer(serverAddress, kReconnectWait))
            debugError() << "Wait for server failed.";
        break;
    case WaitServer::kWaiting:
        if (menu)
            menu->setShowLoadingText(true);
        break;
    case WaitServer::kAnswered: {
        mReconnect = false;
        const std::string mod = setup ? setup->getNextModForClientRestart() : std::string();
        // The name enters a path only after isSafeModName() accepts it, and confine() must accept
        // the path as well. If either refuses, present is false and the menu cancels with
        // kMapNotFound.
        const auto init = isSafeModName(mod) ? io::GamePath::confine("mods/" + mod + "/init.con") : std::nullopt;
        const bool present = init && io::fileManager && io::fileManager->fileExists(*init);
        if (menu) {
            if (present)
                menu->joinServer(serverAddress);
            else
                menu->cancelMultiplayer(clientReason::kMapNotFound, std::string());
        }
        break;
    }
    case WaitServer::kTimedOut:
    case WaitServer::kSendFailed:
    // Any state not named above also ends the wait as a disconnect.
    default:
        mReconnect = false;
        if (menu)
            menu->cancelMultiplayer(clientReason::kDisconnected, std::string());
        break;
    }
}

}  // namespace quor::gw
