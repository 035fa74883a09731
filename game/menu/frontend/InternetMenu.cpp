/*
 * Runs the internet server browser: it asks the matchmaking service for servers, keeps them and
 * the profile's favourites in two maps, and shows the map in force in one list box. A full fetch
 * goes from loadInternetServers through updateInternetServers, which reads the filter, empties
 * what is shown and starts the query. After that update() watches each frame for the end of the
 * query and carries on work that is spread over frames. Choosing a row queries that server and
 * fills the information page. Lobby, filter and matchmaking are looked up at each use and may be
 * null, so callers test them.
 */
#include "game/menu/frontend/InternetMenu.h"

#include "game/api/GwMenu.h"
#include "game/api/JoinMatchmaking.h"
#include "game/menu/frontend/Filter.h"
#include "game/menu/frontend/GwMultiplayerLobby.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/frontend/ServerInfo.h"
#include "game/menu/frontend/ServerListColumns.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"

#include <utility>

namespace quor::gw::menu {

namespace internetPage {

constexpr const char* kInternet = "Join/Internet";
constexpr const char* kAddServer = "Join/AddServer";
constexpr const char* kHeadings = "Headings";
// Seconds the information page may stay open before the selected server is selected again.
constexpr float kSelectedRefresh = 15.0f;
constexpr float kAddServerTimeOut = 6.0f;
// The value of getIsInMultiplayerMenu() that means this page is up; the LAN page compares with 1.
constexpr int kInternetMultiplayerMenu = 2;

}  // namespace internetPage

InternetMenu::InternetMenu(ServerInfo& info, const PageParts& parts) : InternetMenu(info, Neighbours(), parts) {}

// mServers is declared before mOutputCursor, so it already exists when end() is taken here; the
// order of the two members must stay. The cursor means nothing until an output starts:
// mOutputState and mOutputMap tell whether one is running.
InternetMenu::InternetMenu(ServerInfo& info, Neighbours neighbours, const PageParts& parts)
    : mServerInfo(info), mNeighbours(std::move(neighbours)), mParts(parts), mOutputCursor(mServers.end()) {}

InternetMenu::~InternetMenu() {
    clearDisplayServerList(mServers);
    clearDisplayServerList(mFavorites);
}

// Binds on every call because mList is null until registerMenuData has run and getServerList() can
// be overridden.
ServerListModel& InternetMenu::serverRows() {
    mRows.bind(getServerList());
    return mRows;
}

void InternetMenu::clearDisplayServerList(MenuServerMap& servers) {
    // Clearing the map invalidates the cursor of an output that is walking it, so that output is
    // ended first. An output of the other map goes on undisturbed.
    if (mOutputMap == &servers) {
        mOutputState = 0;
        mOutputMap = nullptr;
    }
    servers.clear();
}

// Most entries are published as pointers to members of this page, so menu and page share the same
// variables. Without the server list the method fails at once, and the entries after it are not
// published.
bool InternetMenu::registerMenuData() {
    using namespace internetPage;
    MenuPublisher publish(*mSystem);
    publish.data<vyne::IntRefData>(kInternet, "ShowInternetJoinDisconnectConfirm", &mJoinConfirm);
    publish.data<vyne::IntRefData>(kInternet, "ShowInternetJoinAddDisconnectConfirm", &mJoinAddConfirm);
    publish.data<vyne::IntRefData>(kInternet, "ShowRentServerExitConfirm", &mRentConfirm);
    publish.data<vyne::BoolRefData>(kInternet, "ShowLegend", &mShowLegend);
    if (!publish.required(mList, kInternet, "InternetServerList"))
        return false;
    if (mList)
        addServerListColumns(*mList);
    publish.data<vyne::BoolRefData>(kInternet, "Updating", &mUpdating);
    publish.data<vyne::BoolRefData>(kInternet, "EnableAddFavorite", &mEnableAddFavorite);
    mIpData = publish.data<vyne::StringData>(kAddServer, "IP1", mDefaultIp.c_str());
    publish.data<vyne::IntRefData>(kAddServer, "Port", &mDefaultPort);
    return true;
}

bool InternetMenu::registerMenuFunctions() {
    using namespace internetPage;
    MenuPublisher publish(*mSystem);
    using M = InternetMenu;
    // Each row ties a name the menu calls to a member taking no arguments and returning bool; a
    // further function of this folder needs only a row here.
    const std::pair<const char*, bool (M::*)()> internet[] = {
        {"StartInternetJoin", &M::startInternetJoin},
        {"UpdateInternetServers", &M::updateInternetServers},
        {"RefreshInternetServers", &M::refreshInternetServers},
        {"JoinInternetGame", &M::joinInternetGame},
        {"SelectInternetServer", &M::selectInternetServer},
        {"PostHideInternetServers", &M::postHideInternetServers},
        {"LoadInternetServers", &M::loadInternetServers},
        {"ScrollUpInternetServerList", &M::scrollUpInternetServerList},
        {"ScrollDownInternetServerList", &M::scrollDownInternetServerList},
        {"AddFavorite", &M::addFavorite},
        {"RemFavorite", &M::removeFavorite},
        {"EnterAction", &M::enterButtonPressed},
    };
    for (const auto& [name, member] : internet)
        publish.function(kInternet, name, this, member);
    publish.function(kAddServer, "AddServer", this, &M::addServer);
    publish.function(kAddServer, "JoinAddServer", this, &M::joinAddServer);
    const std::pair<const char*, bool (M::*)()> headings[] = {
        {"SortServerAsc", &M::sortServerAsc},
        {"SortServerDesc", &M::sortServerDesc},
        {"SortPlayersAsc", &M::sortPlayersAsc},
        {"SortPlayersDesc", &M::sortPlayersDesc},
        {"SortPingAsc", &M::sortPingAsc},
        {"SortPingDesc", &M::sortPingDesc},
        {"SortGameAsc", &M::sortGameAsc},
        {"SortGameDesc", &M::sortGameDesc},
        {"SortMapAsc", &M::sortMapAsc},
        {"SortMapDesc", &M::sortMapDesc},
    };
    for (const auto& [name, member] : headings)
        publish.function(kHeadings, name, this, member);
    publish.function("Join", "RentServer", this, &M::rentServer);
    return true;
}

// Order matters in one place: the end of a fetch is noticed before the sliced work is continued.
// Timers are plain sums of frame times, reset whenever their condition does not hold.
void InternetMenu::update(float frameTime) {
    using namespace internetPage;
    const float dt = frameTime;
    if (mServerInfo.getShowServerInfo() && mParts.root &&
        mParts.root->getIsInMultiplayerMenu() == kInternetMultiplayerMenu) {
        mRefreshTimer += dt;
        // The test is strictly greater: with frames of 0.5 s the timer reaches 15.0 at frame 30,
        // and the selection is repeated at frame 31. The reset drops the overshoot.
        if (mRefreshTimer > kSelectedRefresh) {
            selectInternetServer();
            mRefreshTimer = 0.0f;
        }
    } else {
        mRefreshTimer = 0.0f;
    }
    if (mWait.running) {
        // The time is tested before this frame is added. With frames of 0.5 s the sum first
        // exceeds 6 at 6.5, after 13 frames, so the error appears in frame 14.
        if (mWaited > kAddServerTimeOut) {
            if (mParts.root)
                mParts.root->showErrorDialog("ADD_SERVER_TIME_OUT");
            mWait.running = false;
        }
        mWaited += dt;
    } else {
        mWaited = 0.0f;
    }
    matchmaking::JoinMatchmaking* matchmaking = join();
    // mUpdating is set when a fetch starts and dropped here once the service has finished, so the
    // menu's indicator may lag by a frame.
    if (mUpdating && matchmaking && !matchmaking->isUpdating(kService))
        mUpdating = false;
    // Getting all servers takes precedence: an output in state 1 waits until mGetAllState is back
    // to 0. Each frame makes at most one continue call, and its result decides whether another
    // follows.
    if (mGetAllState != 0) {
        if (mGetAllState == 1 && matchmaking)
            mGetAllState = matchmaking->getAllServersContinue(kService) ? 1 : 0;
    } else if (mOutputState == 1) {
        continueOutputServersToMatchmakingAndListbox();
    }
    Filter* page = filter();
    mFilterFocused = page && page->getFilterIsFocused();
    mConfirmOpen = mJoinConfirm > 0 || mJoinAddConfirm > 0 || mRentConfirm > 0 ||
                   (mParts.root && mParts.root->getShowBigErrorText() > 0);
}

bool InternetMenu::getConfirmDialogOpen() const {
    // The current flags are combined with mConfirmOpen, the state update() last recorded. A dialog
    // closed since then therefore still counts as open until the next frame, and an Enter handled
    // in between does not start a join.
    return mJoinConfirm > 0 || mJoinAddConfirm > 0 || mRentConfirm > 0 || mConfirmOpen ||
           (mParts.root && mParts.root->getShowBigErrorText() > 0);
}

void InternetMenu::hideDisconnectConfirms() { mJoinConfirm = mJoinAddConfirm = 0; }

bool InternetMenu::startInternetJoin() {
    if (GwMultiplayerLobby* theLobby = lobby())
        theLobby->join();
    if (mParts.root)
        mParts.root->setInternetJoin(true);
    if (Filter* page = filter())
        page->initFilter();
    // Passes the flag back unchanged, so the view last in force, favourites or internet servers,
    // is the one switched to. The selection follows because it depends on the rows.
    switchFavorites(mShowingFavorites);
    selectInternetServer();
    return true;
}

bool InternetMenu::reloadInternetJoin() {
    // loadInternetServers reads the favourites only into an empty map, so they must be emptied
    // here for the profile's file to be read again.
    clearDisplayServerList(mFavorites);
    loadInternetServers();
    return startInternetJoin();
}

bool InternetMenu::loadInternetServers() {
    clearDisplayServerList(mServers);
    // Favourites already in memory are kept. An empty map is taken as not loaded, so a profile
    // without favourites goes through the load on every call.
    if (mFavorites.empty()) {
        loadFavoriteServers();
        serverRows().clear();
    }
    // The filter has to be loaded before updateInternetServers below, which builds its query from
    // it.
    if (Filter* page = filter())
        page->loadFilter();
    stopMatchnetUpdate();
    if (matchmaking::JoinMatchmaking* matchmaking = join())
        matchmaking->clearServers(kService);
    return updateInternetServers();
}

// The information page's query host and port stay as they were, so choosing the same server again
// is not a change for selectInternetServer.
void InternetMenu::clearShown() {
    serverRows().clear();
    mServerInfo.setCounts(0, 0, 0);
    mServerInfo.setServerIpPort(std::string());
    mServerInfo.setServerInfoName(std::string());
    mServerInfo.setServerPing(std::wstring());
}

bool InternetMenu::updateInternetServers() {
    Filter* page = filter();
    std::string expression;
    if (page) {
        page->reLoadFilterFromEditbox();
        // A filter that yields no expression or fails its preprocessing ends the call before
        // anything is cleared, so the servers already shown stay.
        if (!page->getFilterString(expression) || !page->preProcessFilters())
            return true;
    }
    matchmaking::JoinMatchmaking* matchmaking = join();
    if (!matchmaking)
        return true;
    matchmaking->clearServers(kService);
    // Both kinds of sliced work are cancelled before the rows and the map are emptied, so update()
    // does not continue them on data from the previous fetch.
    mOutputState = mGetAllState = 0;
    clearShown();
    clearDisplayServerList(mServers);
    mShowingFavorites = false;
    if (page)
        page->setFavoritesOnlyFilter(false);
    // An empty expression must not become "()", so it takes the full update. Otherwise the text is
    // wrapped whole: a filter "A and B" is sent as "(A and B)".
    if (expression.empty())
        matchmaking->serverListFullUpdate(kService);
    else
        matchmaking->serverListInfoUpdate(kService, "(" + expression + ")", matchmaking::QueryTypeInfo);
    mUpdating = true;
    return true;
}

// Asks each listed server again but keeps the rows, unlike updateInternetServers, which empties
// the list and fetches a new one.
bool InternetMenu::refreshInternetServers() {
    using namespace internetPage;
    matchmaking::JoinMatchmaking* matchmaking = join();
    if (!matchmaking)
        return true;
    // A fetch still running is stopped first; going through postHideInternetServers also saves the
    // filter.
    if (mUpdating)
        postHideInternetServers();
    mUpdating = false;
    if (!mList)
        return true;
    ServerListModel& rows = serverRows();
    for (int row = mList->getNumberOfRows() - 1; row >= 0; --row) {
        const MenuServer* shown = rows.at(row);
        const std::string address = shown ? shown->address : std::string();
        const std::string port = shown ? shown->gamePort : std::string();
        rows.setAsking(row);
        matchmaking->serverListAuxUpdate(kService, address, getQueryPort(address, serverKey(address, port).second),
            matchmaking::QueryTypeFull);
    }
    return true;
}

// Serves both the player's choice and the timer in update(). Only a server other than the one last
// queried is asked; the information page is written out in either case.
bool InternetMenu::selectInternetServer() {
    using namespace internetPage;
    const MenuServer* chosen = serverRows().selected();
    const std::string address = chosen ? chosen->address : std::string();
    const std::string port = chosen ? chosen->gamePort : std::string();
    matchmaking::JoinMatchmaking* matchmaking = join();
    const bool other = address != mServerInfo.getQueryHostIp() || port != mServerInfo.getQueryHostPort();
    // With nothing selected both texts are empty: no query is sent and the remembered host and
    // port stay.
    if (matchmaking && mList && other && (!address.empty() || !port.empty())) {
        // The new host and port are recorded before the query goes out, so a repeated call for the
        // same row finds no difference and does not ask twice.
        mServerInfo.setQueryHostIp(address);
        mServerInfo.setQueryHostPort(port);
        mServerInfo.clearInternetLists();
        serverRows().setAsking(mList->getActiveRow());
        matchmaking->serverListAuxUpdate(kService, address, getQueryPort(address, serverKey(address, port).second),
            matchmaking::QueryTypeFull);
    }
    if (!address.empty() && !port.empty() && mParts.root)
        mParts.root->playMenuHighLight();
    mServerInfo.outputServerInfo(address, port);
    mEnableAddFavorite = !getIsFavorite(address, port);
    return true;
}

void InternetMenu::stopMatchnetUpdate() {
    matchmaking::JoinMatchmaking* matchmaking = join();
    if (matchmaking && matchmaking->isUpdating(kService))
        matchmaking->stopUpdate(kService);
}

bool InternetMenu::postHideInternetServers() {
    if (matchmaking::JoinMatchmaking* matchmaking = join())
        matchmaking->stopUpdate(kService);
    mUpdating = false;
    if (Filter* page = filter())
        page->saveFilter();
    return true;
}

bool InternetMenu::enterButtonPressed() {
    if (getConfirmDialogOpen())
        return false;
    // Enter goes to the filter while it has the focus, and joins the selected server only when it
    // has not.
    Filter* page = filter();
    if (page && page->getFilterIsFocused()) {
        page->applyFilter();
        return true;
    }
    return joinInternetGame();
}

bool InternetMenu::scrollUpInternetServerList() {
    if (mList)
        mList->scrollUp();
    return true;
}

bool InternetMenu::scrollDownInternetServerList() {
    if (mList)
        mList->scrollDown();
    return true;
}

bool InternetMenu::getIsFavorite(const std::string& address, const std::string& port) {
    // The maps are keyed by address and numeric port, so the port text goes through serverKey
    // before the lookup.
    return mFavorites.count(serverKey(address, port)) != 0;
}

unsigned InternetMenu::getQueryPort(const std::string& address, int port) {
    // Looks only in the map now displayed: an internet server missing from the favourites gives 0
    // while the favourites show. A null record also gives 0.
    MenuServerMap& shown = *getCurrentDisplayServerList();
    const auto found = shown.find({address, port});
    return found == shown.end() || !found->second ? 0 : static_cast<unsigned>(found->second->queryPort);
}

// The global is read on each call, so a lobby that is created or replaced after this page is still
// found.
GwMultiplayerLobby* InternetMenu::lobby() const { return mNeighbours.lobby ? mNeighbours.lobby : multiplayerLobby; }

matchmaking::JoinMatchmaking* InternetMenu::join() const {
    GwMultiplayerLobby* theLobby = lobby();
    return theLobby ? theLobby->getJoinMatchmaking() : nullptr;
}

// A neighbour given to the constructor wins over the manager's page; with neither the result is
// null.
Filter* InternetMenu::filter() const {
    if (mNeighbours.filter)
        return mNeighbours.filter;
    return mParts.manager ? mParts.manager->getFilter() : nullptr;
}

LanMenu* InternetMenu::lan() const {
    if (mNeighbours.lan)
        return mNeighbours.lan;
    return mParts.manager ? mParts.manager->getLan() : nullptr;
}

GwLoadMenu* InternetMenu::load() const { return mNeighbours.load ? mNeighbours.load : loadPage(mParts); }

std::string InternetMenu::profile() const {
    return mNeighbours.profile ? mNeighbours.profile() : currentProfile(mParts);
}

// Without a supplied function or a manager the speed is 0.
int InternetMenu::lineSpeed() const {
    if (mNeighbours.lineSpeed)
        return mNeighbours.lineSpeed();
    return mParts.manager ? mParts.manager->getLineSpeed() : 0;
}

}  // namespace quor::gw::menu
