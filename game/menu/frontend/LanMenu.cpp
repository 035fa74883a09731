/*
 * Runs the LAN server browser: it scans the local network, ages the rows that stay unanswered,
 * shows the selected server and joins it. updateLanServers first ages the rows and then starts a
 * scan, and afterRemoval keeps list focus and information page in step when a row goes. Selection
 * and removal both rely on the query host and port held by the information page, which name the
 * server being shown. A join either connects within the running program or relaunches it with
 * options built from the parsed target.
 */
#include "game/menu/frontend/LanMenu.h"

#include "game/api/GwMenu.h"
#include "game/api/IGame.h"
#include "game/api/IMenuPages.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/api/JoinMatchmaking.h"
#include "game/menu/frontend/BrowserJoin.h"
#include "game/menu/frontend/GwLoadMenu.h"
#include "game/menu/frontend/GwMultiplayerLobby.h"
#include "game/menu/frontend/JoinTarget.h"
#include "game/menu/frontend/ServerInfo.h"
#include "game/menu/frontend/ServerListColumns.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/rules/XpackUtils.h"
#include "menu/RefData.h"

#include <utility>

namespace quor::gw::menu {

namespace lanPage {

constexpr const char* kFolder = "Join/Lan";
// Ceiling for the scan timer, which needs only to pass kScanInterval; above it the sum stops
// growing.
constexpr float kLanTimerCap = 20.0f;
constexpr float kScanInterval = 5.0f;
constexpr float kSelectedRefresh = 15.0f;
constexpr int kLanMultiplayerMenu = 1;

// The marker after one more scan without an answer; empty when the row goes.
std::string aged(const std::string& marker) {
    // A row marked "Found" that stays unanswered becomes "Search", "TimeOut1" and "TimeOut2" over
    // three scans, and the fourth removes it.
    if (marker == "Found")
        return "Search";
    if (marker == "Search")
        return "TimeOut1";
    if (marker == "TimeOut1")
        return "TimeOut2";
    if (marker == "TimeOut2")
        return std::string();
    // An unknown or empty marker joins the sequence at "Search", so such a row still ages out.
    return "Search";
}

bool lanMenuShown(GwMenu* root) { return root && root->getIsInMultiplayerMenu() == kLanMultiplayerMenu; }

}  // namespace lanPage

LanMenu::LanMenu(ServerInfo& info, const PageParts& parts) : LanMenu(info, Neighbours(), parts) {}

LanMenu::LanMenu(ServerInfo& info, Neighbours neighbours, const PageParts& parts)
    : mServerInfo(info), mNeighbours(std::move(neighbours)), mParts(parts) {}

LanMenu::~LanMenu() = default;

ServerListModel& LanMenu::serverRows() {
    // The list pointer is filled in by registerMenuData, so the rows are bound to its present
    // value at each use.
    mRows.bind(getServerList());
    return mRows;
}

bool LanMenu::registerMenuData() {
    MenuPublisher publish(*mSystem);
    publish.data<vyne::IntRefData>(lanPage::kFolder, "ShowLanJoinDisconnectConfirm", &mJoinConfirm);
    if (!publish.required(mList, lanPage::kFolder, "LanServerList"))
        return false;
    if (mList)
        addServerListColumns(*mList);
    return true;
}

bool LanMenu::registerMenuFunctions() {
    MenuPublisher publish(*mSystem);
    using M = LanMenu;
    const std::pair<const char*, bool (M::*)()> functions[] = {
        {"StartLanJoin", &M::startLanJoin},
        {"UpdateLanServers", &M::updateLanServers},
        {"JoinLanGame", &M::joinLanGame},
        {"SelectLanServer", &M::selectLanServer},
        {"ClearLanServers", &M::clearLanServers},
        {"PostHideLanServers", &M::postHideLanServers},
        {"ScrollUpLanServerList", &M::scrollUpLanServerList},
        {"ScrollDownLanServerList", &M::scrollDownLanServerList},
    };
    for (const auto& [name, member] : functions)
        publish.function(lanPage::kFolder, name, this, member);
    return true;
}

void LanMenu::update(float frameTime) {
    using namespace lanPage;
    const float dt = frameTime;
    if (mLanTimer < kLanTimerCap)
        mLanTimer += dt;
    // The timer runs only while the information page is open on the LAN menu, and starts from zero
    // when that holds again.
    if (mServerInfo.getShowServerInfo() && lanMenuShown(mParts.root)) {
        mRefreshTimer += dt;
        if (mRefreshTimer > kSelectedRefresh) {
            selectLanServer();
            mRefreshTimer = 0.0f;
        }
    } else {
        mRefreshTimer = 0.0f;
    }
    mConfirmOpen = mJoinConfirm != 0 || (mParts.root && mParts.root->getShowBigErrorText() > 0);
}

bool LanMenu::startLanJoin() {
    if (GwMultiplayerLobby* theLobby = lobby())
        theLobby->join();
    if (mParts.root)
        mParts.root->setInternetJoin(false);
    return selectLanServer();
}

bool LanMenu::updateLanServers() {
    // Calls may come as often as the menu likes: a scan starts only when more than 5 seconds have
    // passed since the last one and the LAN menu is up. Skipped calls also return true.
    if (mLanTimer <= lanPage::kScanInterval || !lanPage::lanMenuShown(mParts.root))
        return true;
    mLanTimer = 0.0f;
    // Ageing comes before the new scan; the other way round, a row the new scan had just confirmed
    // could be aged at once.
    ageRows();
    if (matchmaking::JoinMatchmaking* matchmaking = join())
        matchmaking->serverListFullUpdate(kService);
    return true;
}

void LanMenu::ageRows() {
    if (!mList)
        return;
    ServerListModel& rows = serverRows();
    // The index moves on only past rows that stay. After a removal the next row has moved into the
    // same index: with row 2 gone, the former row 3 is examined as row 2.
    for (int row = 0; row < mList->getNumberOfRows();) {
        const std::string next = lanPage::aged(rows.marker(row));
        if (!next.empty()) {
            rows.setMarker(row, next);
            ++row;
            continue;
        }
        const MenuServer* gone = rows.at(row);
        // Address and port are copied because the record may go with its row, and afterRemoval
        // needs both.
        const std::string address = gone ? gone->address : std::string();
        const std::string port = gone ? gone->gamePort : std::string();
        rows.remove(row);
        afterRemoval(address, port);
    }
}

// Uses mList without a test, so the caller must have checked it, as ageRows does.
void LanMenu::afterRemoval(const std::string& address, const std::string& port) {
    if (address == mServerInfo.getQueryHostIp() && port == mServerInfo.getQueryHostPort()) {
        // The shown server went: nothing stays selected, and the next selection queries afresh.
        mList->setFocusIndex(-1);
        clearPanel();
        return;
    }
    // Removal shifts the rows below, so the shown server is looked up by address and port: from
    // row 5 it is at row 4 once row 2 has gone. A negative result leaves the scroll position
    // alone.
    const int found = serverRows().find(mServerInfo.getQueryHostIp(), mServerInfo.getQueryHostPort());
    mList->setFocusIndex(found);
    if (found >= 0)
        mList->setScrollIndex(found);
}

// Clearing the query host and port makes the next chosen server count as different in
// selectLanServer. The server counters are not touched, since other rows may remain.
void LanMenu::clearPanel() {
    mServerInfo.clearLanLists();
    mServerInfo.setQueryHostIp(std::string());
    mServerInfo.setQueryHostPort(std::string());
    mServerInfo.setServerIpPort(std::string());
    mServerInfo.setServerInfoName(std::string());
    mServerInfo.setServerPing(std::wstring());
}

bool LanMenu::selectLanServer() {
    const MenuServer* chosen = serverRows().selected();
    const std::string address = chosen ? chosen->address : std::string();
    const std::string port = chosen ? chosen->gamePort : std::string();
    matchmaking::JoinMatchmaking* matchmaking = join();
    const bool other = address != mServerInfo.getQueryHostIp() || port != mServerInfo.getQueryHostPort();
    // Only a server not queried last is asked again. A repeat, such as the one from the timer in
    // update(), just writes the information out anew.
    if (matchmaking && other && (!address.empty() || !port.empty())) {
        mServerInfo.setQueryHostIp(address);
        mServerInfo.setQueryHostPort(port);
        mServerInfo.clearLanLists();
        // The query port comes from the matchmaking layer, where the internet page looks it up in
        // its displayed map.
        matchmaking->serverListAuxUpdate(kService, address, matchmaking->getQueryPort(address, port),
            matchmaking::QueryTypeFull);
    }
    if (!address.empty() && !port.empty() && mParts.root)
        mParts.root->playMenuHighLight();
    mServerInfo.outputServerInfo(address, port);
    return true;
}

bool LanMenu::clearLanServers() {
    serverRows().clear();
    mServerInfo.setCounts(0, 0, 0);
    clearPanel();
    if (mList) {
        mList->setScrollIndex(0);
        mList->setFocusIndex(0);
    }
    return true;
}

bool LanMenu::postHideLanServers() {
    if (matchmaking::JoinMatchmaking* matchmaking = join())
        matchmaking->stopUpdate(kService);
    return true;
}

bool LanMenu::scrollUpLanServerList() {
    if (mList)
        mList->scrollUp();
    return true;
}

bool LanMenu::scrollDownLanServerList() {
    if (mList)
        mList->scrollDown();
    return true;
}

bool LanMenu::joinLanGame() {
    using namespace lanPage;
    // While the disconnect confirmation is up, a further join request is turned down.
    if (mJoinConfirm == 1)
        return false;
    // When a confirmation is needed first, the join ends here with nothing saved or changed by the
    // steps below.
    if (browserJoin::asksFirst(mParts, mJoinConfirm))
        return true;
    // A copy: saving the options may redraw the list.
    const MenuServer* selected = serverRows().selected();
    if (!selected || selected->address.empty())
        return true;
    const MenuServer chosen = *selected;
    if (mParts.pages)
        mParts.pages->saveGeneralOptionsFromCode();
    // Unusable address or port text ends the join before the loading screen or a relaunch.
    const auto target = parseJoinTarget(chosen, "JoinLanGame");
    if (!target)
        return true;
    const CustomGame mod = browserJoin::modOfGameId(mParts, chosen.gameId);
    // The server's mod decides the way: a join that can be made in the program connects directly,
    // any other goes through the relaunch below.
    if (browserJoin::joinsInProgram(mParts, mod)) {
        if (GwLoadMenu* loading = load())
            loading->resetPasswordTries();
        restartLanJoin(target->text());
        return true;
    }
    if (mParts.root)
        mParts.root->setStartingGame(GameStart::Join);
    if (!mParts.host)
        return true;
    mParts.host->setDedicatedServer(false);
    const std::string modId = XpackUtils::getClosestModId(mod.modId, mParts.host->getModId());
    // The reconnect part brings its own leading space, so plain joining works: port 14567 gives
    // "+joinServer <address>:14567 +isInternet 0", followed by " +reconnectPassword 1234" if that
    // is the password for the server already joined.
    mParts.host->restartTarvosexe(target->joinOptions(false) + reconnectOption(*target, mParts.host), modId);
    return true;
}

void LanMenu::restartLanJoin(const std::string& address) {
    // Kept in a member because continueLanJoin takes no argument. The loading screen is brought up
    // before connecting, which follows in the same call.
    mJoinAddress = address;
    browserJoin::showLoadingScreen(mParts, address, false, load());
    continueLanJoin();
}

void LanMenu::continueLanJoin() {
    // The callback ignores the connection type it is given: a LAN join uses CTLanT1 whatever the
    // player's setting.
    browserJoin::connect(mParts, mJoinAddress, load(), [](ConnectionType) { return CTLanT1; });
}

GwMultiplayerLobby* LanMenu::lobby() const { return mNeighbours.lobby ? mNeighbours.lobby : multiplayerLobby; }

// Null without a lobby; the callers in this class test for it and skip the query.
matchmaking::JoinMatchmaking* LanMenu::join() const {
    GwMultiplayerLobby* theLobby = lobby();
    return theLobby ? theLobby->getJoinMatchmaking() : nullptr;
}

GwLoadMenu* LanMenu::load() const { return mNeighbours.load ? mNeighbours.load : loadPage(mParts); }

}  // namespace quor::gw::menu
