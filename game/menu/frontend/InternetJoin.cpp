// The internet browser's joins: the selected server's (in the program or by a relaunch into its mod), the
// typed address's, the server added by address, and the server-rental page.
#include "game/menu/frontend/InternetMenu.h"

#include "core/StringHelpers.h"
#include "game/api/GwMenu.h"
#include "game/api/IGame.h"
#include "game/api/IMenuPages.h"
#include "game/api/JoinMatchmaking.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/frontend/BrowserJoin.h"
#include "game/menu/frontend/Filter.h"
#include "game/menu/frontend/GwLoadMenu.h"
#include "game/menu/frontend/JoinTarget.h"
#include "game/menu/frontend/LanMenu.h"
#include "game/menu/frontend/LineSpeed.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/ValueData.h"
#include "platform/mac/client/ShellExecute.h"

namespace quor::gw::menu {

namespace internetJoin {

// The ports tried for a server added by address: 23000 up to and including 23099.
constexpr unsigned kFirstProbePort = 23000, kProbePorts = 100;
constexpr float kShowDelay = 2.0f;

void saveGeneralOptions(IMenuPages* pages) {
    if (pages)
        pages->saveGeneralOptionsFromCode();
}

}  // namespace internetJoin

// Starts the program again with the join on its command line. An empty modId names no mod, and
// reconnect adds what reconnectOption gives for this target. Without a host there is no restart,
// though the root already has its starting game set.
void InternetMenu::relaunch(const JoinTarget& target, const std::string& modId, bool reconnect) {
    if (mParts.root)
        mParts.root->setStartingGame(GameStart::Join);
    if (!mParts.host)
        return;
    mParts.host->setDedicatedServer(false);
    std::string options = target.joinOptions(true);
    if (reconnect)
        options += reconnectOption(target, mParts.host);
    mParts.host->restartTarvosexe(options, modId);
}

bool InternetMenu::joinInternetGame() {
    using namespace internetJoin;
    Filter* page = filter();
    // A filter that was just applied uses up one join: the flag is cleared and nothing is joined,
    // so the next call goes through.
    if (page && page->getJustApplied()) {
        page->clearJustApplied();
        return true;
    }
    // True means the player has still to confirm, and mJoinConfirm carries that between calls; the
    // join itself happens on a later call.
    if (browserJoin::asksFirst(mParts, mJoinConfirm))
        return true;
    // A copy: saving the options may redraw the list.
    const MenuServer* selected = serverRows().selected();
    if (!selected || selected->address.empty())
        return true;
    const MenuServer chosen = *selected;
    saveGeneralOptions(mParts.pages);
    const auto target = parseJoinTarget(chosen, "JoinInternetGame");
    if (!target)
        return true;
    const CustomGame mod = browserJoin::modOfGameId(mParts, chosen.gameId);
    // A server whose mod the running program can serve is joined without a restart. Otherwise the
    // program is relaunched into the mod found from the server's game id.
    if (browserJoin::joinsInProgram(mParts, mod)) {
        if (GwLoadMenu* loading = load())
            loading->resetPasswordTries();
        restartInternetJoin(target->text());
        return true;
    }
    relaunch(*target, mod.modId, true);
    return true;
}

void InternetMenu::restartInternetJoin(const std::string& address) {
    // The address is kept because connecting is a separate, later step: continueInternetJoin takes
    // no argument and reads it from here.
    mJoinAddress = address;
    browserJoin::showLoadingScreen(mParts, address, true, load());
}

void InternetMenu::continueInternetJoin() {
    // The speed is read once and captured by value, so the callback does not depend on this page
    // when connect calls it.
    const int speed = lineSpeed();
    browserJoin::connect(mParts, mJoinAddress, load(),
        [speed](ConnectionType current) { return lineSpeedType(speed, current); });
}

bool InternetMenu::joinAddServer() {
    using namespace internetJoin;
    // The address is read from the menu variable at each call, so it follows what the player
    // typed. Without a menu system the last known one stands.
    mDefaultIp = mSystem ? get(*mSystem, mIpData) : mDefaultIp;
    const std::string port = std::to_string(mDefaultPort);
    if (browserJoin::asksFirst(mParts, mJoinAddConfirm))
        return true;
    // With no address typed the confirmation is reset, so the next attempt asks again from the
    // start.
    if (mDefaultIp.empty()) {
        mJoinAddConfirm = 0;
        if (mParts.root)
            mParts.root->setShowDelay(kShowDelay);
        return true;
    }
    saveGeneralOptions(mParts.pages);
    const auto target = parseJoinTarget(mDefaultIp, port, "JoinAddServer");
    if (!target)
        return true;
    // While a game object exists the join goes through a relaunch, with no mod and no reconnect
    // option; without one it is made in the running program.
    if (game) {
        relaunch(*target, std::string(), false);
        return true;
    }
    restartInternetJoin(target->text());
    return true;
}

bool InternetMenu::addServer() {
    using namespace internetJoin;
    // One search at a time: a second request would overwrite the address and port the first is
    // waiting for.
    if (mWait.running)
        return true;
    mDefaultIp = mSystem ? get(*mSystem, mIpData) : mDefaultIp;
    const std::string port = std::to_string(mDefaultPort);
    MenuServerMap& shown = *getCurrentDisplayServerList();
    // Looks for the exact address and port in the list on show. If found, nothing is queried and
    // the list just moves to that server's row.
    const auto found = shown.find({mDefaultIp, mDefaultPort});
    if (found != shown.end() && found->second) {
        if (mList) {
            mList->setFocusIndex(found->second->rowIndex);
            mList->setScrollIndex(found->second->rowIndex);
        }
        saveGeneralOptions(mParts.pages);
        return true;
    }
    LanMenu* lanPage = lan();
    // A negative index means the LAN list has no such address. The port plays no part here, so the
    // address alone is enough to refuse the server.
    if (lanPage && lanPage->serverRows().findAddress(mDefaultIp) >= 0) {
        if (mParts.root)
            mParts.root->showErrorDialog("ADD_SERVER_ALREADY_EXISTS_LOCAL");
        return true;
    }
    saveGeneralOptions(mParts.pages);
    // The wait keeps its own copy of the address, the port and which list was showing, so typing
    // another address or switching lists meanwhile does not change what was asked for.
    mWait = AddServerWait{true, mDefaultIp, port, mShowingFavorites};
    mWaited = 0.0f;
    // One full query goes to each of the 100 ports. The port the player gave is not queried
    // separately; it is only remembered in the wait.
    if (matchmaking::JoinMatchmaking* matchmaking = join())
        for (unsigned probe = kFirstProbePort; probe < kFirstProbePort + kProbePorts; ++probe)
            matchmaking->serverListAuxUpdate(kService, mDefaultIp, probe, matchmaking::QueryTypeFull);
    return true;
}

bool InternetMenu::rentServer() {
    // The first call only notes the request. The second opens the page and then leaves the
    // program, so the flag is reset before that.
    if (mRentConfirm == 0) {
        mRentConfirm = 1;
        return true;
    }
    mRentConfirm = 0;
    const std::string url = mParts.host ? mParts.host->getRentAServerUrl() : std::string();
    if (mNeighbours.openUrl)
        mNeighbours.openUrl(url);
    else
        ShellExecuteA(nullptr, "open", url.c_str(), nullptr, nullptr, 1);
    if (mParts.root)
        mParts.root->exit();
    return true;
}

void InternetMenu::setDefaultIp(const std::string& address, int port) {
    // The menu variable is written as well, since joinAddServer and addServer read the address
    // back from it and would otherwise undo the change.
    mDefaultIp = mSystem ? set(*mSystem, mIpData, address) : address;
    mDefaultPort = port;
}

}  // namespace quor::gw::menu
