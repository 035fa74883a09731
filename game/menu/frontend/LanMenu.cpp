#include "game/menu/frontend/LanMenu.h"

#include "game/api/GwMenu.h"
#include "game/api/IGame.h"
#include "game/api/IMenuPages.h"
#include "game/api/ISetup.h"
#include "game/api/JoinMatchmaking.h"
#include "game/menu/frontend/BrowserJoin.h"
#include "game/menu/frontend/FrontEndReach.h"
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
constexpr int kAddressColumn = 12, kPortColumn = 13, kMarkerColumn = 14, kGameIdColumn = 15;
constexpr float kLanTimerCap = 20.0f;
constexpr float kScanInterval = 5.0f;
constexpr float kSelectedRefresh = 15.0f;
constexpr int kLanMultiplayerMenu = 1;

// The marker after one more scan without an answer; empty when the row goes.
std::string aged(const std::string& marker) {
    if (marker == "Found")
        return "Search";
    if (marker == "Search")
        return "TimeOut1";
    if (marker == "TimeOut1")
        return "TimeOut2";
    if (marker == "TimeOut2")
        return std::string();
    return "Search";
}

bool lanMenuShown() { return gwMenu && gwMenu->getIsInMultiplayerMenu() == kLanMultiplayerMenu; }

}  // namespace lanPage

LanMenu::LanMenu(ServerInfo& info) : LanMenu(info, Neighbours()) {}

LanMenu::LanMenu(ServerInfo& info, Neighbours neighbours) : mServerInfo(info), mNeighbours(std::move(neighbours)) {}

LanMenu::~LanMenu() = default;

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
    if (mServerInfo.getShowServerInfo() && lanMenuShown()) {
        mRefreshTimer += dt;
        if (mRefreshTimer > kSelectedRefresh) {
            selectLanServer();
            mRefreshTimer = 0.0f;
        }
    } else {
        mRefreshTimer = 0.0f;
    }
    mConfirmOpen = mJoinConfirm != 0 || (gwMenu && gwMenu->getShowBigErrorText() > 0);
}

bool LanMenu::startLanJoin() {
    if (GwMultiplayerLobby* theLobby = lobby())
        theLobby->join();
    if (gwMenu)
        gwMenu->setInternetJoin(false);
    return selectLanServer();
}

bool LanMenu::updateLanServers() {
    if (mLanTimer <= lanPage::kScanInterval || !lanPage::lanMenuShown())
        return true;
    mLanTimer = 0.0f;
    ageRows();
    if (matchmaking::JoinMatchmaking* matchmaking = join())
        matchmaking->serverListFullUpdate(kService);
    return true;
}

void LanMenu::ageRows() {
    using namespace lanPage;
    if (!mList)
        return;
    for (int row = 0; row < mList->getNumberOfRows();) {
        const std::string next = aged(mList->getCellData(kMarkerColumn, row));
        if (!next.empty()) {
            mList->replaceCellData(kMarkerColumn, row, next, 1.0f, 1.0f, 1.0f, 1.0f);
            ++row;
            continue;
        }
        const std::string address = mList->getCellData(kAddressColumn, row);
        const std::string port = mList->getCellData(kPortColumn, row);
        mList->removeRow(row);
        afterRemoval(address, port);
    }
}

void LanMenu::afterRemoval(const std::string& address, const std::string& port) {
    using namespace lanPage;
    if (address == mServerInfo.getQueryHostIp() && port == mServerInfo.getQueryHostPort()) {
        // The shown server went: nothing stays selected, and the next selection queries afresh.
        mList->setFocusIndex(-1);
        clearPanel();
        return;
    }
    const int found = mList->findRow(kAddressColumn, mServerInfo.getQueryHostIp(), kPortColumn,
        mServerInfo.getQueryHostPort());
    mList->setFocusIndex(found);
    if (found >= 0)
        mList->setScrollIndex(found);
}

void LanMenu::clearPanel() {
    mServerInfo.clearLanLists();
    mServerInfo.setQueryHostIp(std::string());
    mServerInfo.setQueryHostPort(std::string());
    mServerInfo.setServerIpPort(std::string());
    mServerInfo.setServerInfoName(std::string());
    mServerInfo.setServerPing(std::wstring());
}

bool LanMenu::selectLanServer() {
    using namespace lanPage;
    const std::string address = mList ? mList->getActiveCellData(kAddressColumn) : std::string();
    const std::string port = mList ? mList->getActiveCellData(kPortColumn) : std::string();
    matchmaking::JoinMatchmaking* matchmaking = join();
    const bool other = address != mServerInfo.getQueryHostIp() || port != mServerInfo.getQueryHostPort();
    if (matchmaking && other && (!address.empty() || !port.empty())) {
        mServerInfo.setQueryHostIp(address);
        mServerInfo.setQueryHostPort(port);
        mServerInfo.clearLanLists();
        matchmaking->serverListAuxUpdate(kService, address, matchmaking->getQueryPort(address, port),
            matchmaking::QueryTypeFull);
    }
    if (!address.empty() && !port.empty() && gwMenu)
        gwMenu->playMenuHighLight();
    mServerInfo.outputServerInfo(address, port);
    return true;
}

bool LanMenu::clearLanServers() {
    if (mList)
        mList->clearAll();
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
    if (mJoinConfirm == 1)
        return false;
    if (browserJoin::asksFirst(mJoinConfirm))
        return true;
    const std::string address = mList ? mList->getActiveCellData(kAddressColumn) : std::string();
    if (address.empty())
        return true;
    if (menuPages)
        menuPages->saveGeneralOptionsFromCode();
    const auto target = parseJoinTarget(address, mList->getActiveCellData(kPortColumn), "JoinLanGame");
    if (!target)
        return true;
    const std::string gameId = mList->getActiveCellData(kGameIdColumn);
    const CustomGame mod = browserJoin::modOfGameId(gameId);
    if (browserJoin::joinsInProgram(mod)) {
        if (GwLoadMenu* loading = load())
            loading->resetPasswordTries();
        restartLanJoin(target->text());
        return true;
    }
    if (gwMenu)
        gwMenu->setStartingGame(GameStart::Join);
    if (!setup)
        return true;
    setup->setDedicatedServer(false);
    const std::string modId = XpackUtils::getClosestModId(mod.modId, setup->getModId());
    setup->restartTarvosexe(target->joinOptions(false) + reconnectOption(*target), modId);
    return true;
}

void LanMenu::restartLanJoin(const std::string& address) {
    mJoinAddress = address;
    browserJoin::showLoadingScreen(address, false, load());
    continueLanJoin();
}

void LanMenu::continueLanJoin() {
    browserJoin::connect(mJoinAddress, load(), [](ConnectionType) { return CTLanT1; });
}

GwMultiplayerLobby* LanMenu::lobby() const { return mNeighbours.lobby ? mNeighbours.lobby : multiplayerLobby; }

matchmaking::JoinMatchmaking* LanMenu::join() const {
    GwMultiplayerLobby* theLobby = lobby();
    return theLobby ? theLobby->getJoinMatchmaking() : nullptr;
}

GwLoadMenu* LanMenu::load() const { return mNeighbours.load ? mNeighbours.load : reach::loadPage(); }

}  // namespace quor::gw::menu
