/*
 * Publishes the server counts, the selected server's texts and the detail lists to the menu
 * system, and refreshes them from whichever browser is current. init must come first, since both
 * register methods dereference the system it stores; done follows once the browsers have their
 * lists. Showing a server scrolls its row into place, asks matchmaking for its details if it
 * differs from the last one asked about, then writes the texts and recounts. The internet-join
 * flag chooses between the internet and LAN side throughout, and is read again at each step.
 */
#include "game/menu/frontend/ServerInfo.h"

#include "core/Locale.h"
#include "game/api/GwMenu.h"
#include "game/api/JoinMatchmaking.h"
#include "game/menu/frontend/FilterExpression.h"
#include "game/menu/frontend/FrontEndPages.h"
#include "game/menu/frontend/GwMultiplayerLobby.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/frontend/PlayersCell.h"
#include "game/menu/frontend/ServerListModel.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"

#include <utility>

namespace quor::gw::menu {

namespace serverinfo {

constexpr const char* kJoin = "Join";
constexpr const char* kGroup = "ServerInfo";
// The selected row is kept this many rows below the first visible one.
constexpr int kRowsAboveSelection = 4;
constexpr int kPlayerColumns[] = {132, 172, 215, 257, 290, 350};
constexpr int kRulesColumns[] = {110, 112, 220};

}  // namespace serverinfo

ServerInfo::ServerInfo(const PageParts& parts) : mParts(parts) {}
ServerInfo::ServerInfo(Neighbours neighbours, const PageParts& parts)
    : mNeighbours(std::move(neighbours)), mParts(parts) {}
ServerInfo::~ServerInfo() = default;

void ServerInfo::init(vyne::System* system) {
    mSystem = system;
    findPages();
}

// Fills only the pointers that are still null, so browsers given to the constructor win. It runs
// in init and again in done, which picks up pages the manager did not have yet the first time.
void ServerInfo::findPages() {
    if (MenuManager* manager = mParts.manager) {
        if (!mNeighbours.internet)
            mNeighbours.internet = manager->getInternet();
        if (!mNeighbours.lan)
            mNeighbours.lan = manager->getLan();
    }
}

bool ServerInfo::registerMenuData() {
    using namespace serverinfo;
    MenuPublisher publish(*mSystem);
    // The counts and the flag are published by address, so plain assignments to the members are
    // enough to change them, and this object must stay alive while the menu can read them.
    publish.data<vyne::IntRefData>(kJoin, "NumServers", &mNumServers);
    publish.data<vyne::IntRefData>(kJoin, "TotServers", &mTotServers);
    publish.data<vyne::IntRefData>(kJoin, "NumPlayers", &mNumPlayers);
    publish.data<vyne::BoolRefData>(kJoin, "ShowServerInfo", &mShowServerInfo);
    // A failure stops here, before the text data and the columns exist; lists already found keep
    // their pointers.
    if (!publish.required(mPlayers, kGroup, "PlayerInfoList") || !publish.required(mRules, kGroup, "RulesList") ||
        !publish.required(mLanPlayers, kGroup, "LanPlayerInfoList") ||
        !publish.required(mLanRules, kGroup, "LanRulesList"))
        return false;
    mAddressData = publish.data<vyne::StringData>(kGroup, "ServerIpPort", mAddressText.c_str());
    mNameData = publish.data<vyne::StringData>(kGroup, "ServerInfoName", mNameText.c_str());
    mPingData = publish.data<vyne::WstringData>(kGroup, "ServerPing", mPingText.c_str());
    addColumns();
    return true;
}

void ServerInfo::addColumns() {
    for (vyne::GwListBoxData* players : {mPlayers, mLanPlayers}) {
        if (!players)
            continue;
        for (const int x : serverinfo::kPlayerColumns)
            players->addColumn(x);
        // The hidden column comes after the six placed ones, so a players row has seven columns
        // where a rules row has three.
        players->addHiddenColumn();
        players->dragStepFactor = 0.5f;
    }
    for (vyne::GwListBoxData* rules : {mRules, mLanRules}) {
        if (!rules)
            continue;
        for (const int x : serverinfo::kRulesColumns)
            rules->addColumn(x);
        rules->dragStepFactor = 0.5f;
    }
}

bool ServerInfo::registerMenuFunctions() {
    using namespace serverinfo;
    MenuPublisher publish(*mSystem);
    // The functions are bound to this object, so it must outlive their use by the menu.
    publish.function(kGroup, "ShowServerInfo", this, &ServerInfo::showServerInfo);
    publish.function(kGroup, "HideServerInfo", this, &ServerInfo::hideServerInfo);
    publish.function(kGroup, "ScrollUpPlayerInfoList", this, &ServerInfo::scrollUpPlayerInfoList);
    publish.function(kGroup, "ScrollDownPlayerInfoList", this, &ServerInfo::scrollDownPlayerInfoList);
    publish.function(kGroup, "ScrollUpRulesList", this, &ServerInfo::scrollUpRulesList);
    publish.function(kGroup, "ScrollDownRulesList", this, &ServerInfo::scrollDownRulesList);
    publish.function(kGroup, "ScrollUpLanPlayerInfoList", this, &ServerInfo::scrollUpLanPlayerInfoList);
    publish.function(kGroup, "ScrollDownLanPlayerInfoList", this, &ServerInfo::scrollDownLanPlayerInfoList);
    publish.function(kGroup, "ScrollUpLanRulesList", this, &ServerInfo::scrollUpLanRulesList);
    publish.function(kGroup, "ScrollDownLanRulesList", this, &ServerInfo::scrollDownLanRulesList);
    return true;
}

void ServerInfo::done() {
    findPages();
    // Until this has run both lists are null: showing a server scrolls nothing and a recount gives
    // 0.
    mInternetServers = mNeighbours.internet ? mNeighbours.internet->getServerList() : nullptr;
    mLanServers = mNeighbours.lan ? mNeighbours.lan->getServerList() : nullptr;
}

bool ServerInfo::scroll(vyne::GwListBoxData* list, bool down) {
    if (list)
        down ? list->scrollDown() : list->scrollUp();
    // The result is true even when there is no list to scroll.
    return true;
}

// A given callback replaces the root's flag entirely. With neither callback nor root the answer is
// false, which makes the LAN browser current.
bool ServerInfo::isInternetJoin() const {
    if (mNeighbours.internetJoin)
        return mNeighbours.internetJoin();
    return mParts.root && mParts.root->getInternetJoin();
}

// May be null when there is no lobby; callers have to check before sending a query.
matchmaking::JoinMatchmaking* ServerInfo::join() const {
    if (mNeighbours.join)
        return mNeighbours.join();
    return multiplayerLobby ? multiplayerLobby->getJoinMatchmaking() : nullptr;
}

vyne::GwListBoxData* ServerInfo::currentServerList() const {
    return isInternetJoin() ? mInternetServers : mLanServers;
}

// The rows are fetched from the page on each call, unlike the list widgets, which are kept from
// done; both follow the same flag, so a row number of one is used as an index into the other.
ServerListModel* ServerInfo::currentServerRows() const {
    if (isInternetJoin())
        return mNeighbours.internet ? &mNeighbours.internet->serverRows() : nullptr;
    return mNeighbours.lan ? &mNeighbours.lan->serverRows() : nullptr;
}

bool ServerInfo::showServerInfo() {
    const bool internet = isInternetJoin();
    vyne::GwListBoxData* list = currentServerList();
    std::string address, port;
    if (list) {
        const int top = list->scrollIndex();
        const int selected = list->getActiveRow();
        // The number of steps is worked out once, before scrolling changes the index. With the
        // first visible row 2 and row 10 selected, 10 - 2 - 4 gives 4 steps; a selection at most
        // four rows below the top, or above it, gives none.
        for (int n = selected - top - serverinfo::kRowsAboveSelection; n > 0; --n)
            list->scrollDown();
    }
    const ServerListModel* rows = currentServerRows();
    // With no rows or no selection, address and port stay empty, which skips the query and blanks
    // the panel below.
    if (const MenuServer* chosen = rows ? rows->selected() : nullptr) {
        address = chosen->address;
        port = chosen->gamePort;
    }
    matchmaking::JoinMatchmaking* matchmaking = join();
    // Showing the same server again sends nothing, because both parts match the remembered pair.
    // setQueryHostIp and setQueryHostPort change that pair and so decide whether the next show
    // asks again.
    if (matchmaking && (address != mQueryAddress || port != mQueryPort) && (!address.empty() || !port.empty())) {
        mQueryAddress = address;
        mQueryPort = port;
        // The internet page looks the query port up by the game port as a number, and 0 is used
        // without that page; for a LAN server matchmaking itself is asked with the port as text.
        const unsigned queryPort = internet ? (mNeighbours.internet ? mNeighbours.internet->getQueryPort(
                                                                          address, leadingInteger(port))
                                                                    : 0)
                                            : matchmaking->getQueryPort(address, port);
        matchmaking->serverListAuxUpdate(internet ? "matchnet" : "lan", address, queryPort,
                                         matchmaking::QueryTypeFull);
    }
    if (mParts.root)
        mParts.root->playMenuHighLight();
    // Runs whether or not a query went out, so the texts are refreshed even for a server already
    // asked about.
    outputServerInfo(address, port);
    return true;
}

void ServerInfo::outputServerInfo(const std::string& address, const std::string& port) {
    // The address alone decides: when it is empty all three texts are cleared, whatever the port
    // holds.
    if (!address.empty()) {
        const ServerListModel* rows = currentServerRows();
        const MenuServer* chosen = rows ? rows->selected() : nullptr;
        setServerIpPort(address + ":" + port);
        // The name and ping come from the current selection, not from the address passed in, so
        // the caller must pass the selected server's address for the texts to agree.
        setServerInfoName(chosen ? serverCellText(ServerColumn::Name, *chosen) : std::string());
        setServerPing(stringToWideString(rows ? rows->shownPing(rows->selectedRow()) : std::string()) + L" " +
                      tal2::locale.getWideLocale("MULTIPLAYER_MS"));
    } else {
        setServerInfoName(std::string());
        setServerPing(std::wstring());
        setServerIpPort(std::string());
    }
    // The counts don't depend on the selection and are renewed in both cases.
    updatePlayersAndServerCount();
}

int ServerInfo::updatePlayersAndServerCount() {
    vyne::GwListBoxData* list = currentServerList();
    const ServerListModel* shown = currentServerRows();
    const int rows = list ? list->getNumberOfRows() : 0;
    int players = 0;
    for (int r = 0; r < rows; ++r) {
        const MenuServer* server = shown ? shown->at(r) : nullptr;
        std::string count;
        // Only the part before the first slash counts: "12/32(4)" adds 12 and "3/16" adds 3, for
        // 15 in all. A row without a server leaves the text empty and adds nothing.
        if (server)
            ParseSLCPlayersString(&count, nullptr, nullptr, serverCellText(ServerColumn::Players, *server));
        players += leadingInteger(count);
    }
    mNumPlayers = players;
    mNumServers = rows;
    // The total becomes the row count too, replacing any total set through setCounts or
    // setTotServers.
    mTotServers = rows;
    return rows;
}

// Takes differences, not new values, and leaves the total as it was; a full recount later
// overwrites both sums.
void ServerInfo::updatePlayersAndServerCountIncremental(int servers, int players) {
    mNumServers += servers;
    mNumPlayers += players;
}

void ServerInfo::setCounts(int servers, int total, int players) {
    mNumServers = servers;
    mTotServers = total;
    mNumPlayers = players;
}

bool ServerInfo::hideServerInfo() {
    // Goes through both browsers' lists, whichever is current; either is null without its page.
    for (vyne::GwListBoxData* list : {mInternetServers, mLanServers}) {
        if (!list)
            continue;
        const int top = list->scrollIndex();
        const int rows = list->getNumberOfRows();
        if (rows - top <= list->getVisibleCount())
            list->setScrollIndex(rows - top);
    }
    return true;
}

void ServerInfo::setServerIpPort(const std::string& text) {
    // Without a system the text is only remembered, so the getter still works before init; with
    // one, the member takes what set returns. The name and ping setters follow the same pattern.
    mAddressText = mSystem ? set(*mSystem, mAddressData, text) : text;
}

void ServerInfo::setServerInfoName(const std::string& text) {
    mNameText = mSystem ? set(*mSystem, mNameData, text) : text;
}

void ServerInfo::setServerPing(const std::wstring& text) {
    mPingText = mSystem ? set(*mSystem, mPingData, text) : text;
}

// Empties only the two detail lists; the address, name, ping and counts keep their values, as does
// the remembered query pair, so clearing alone doesn't make the same server be asked about again.
void ServerInfo::clearInternetLists() {
    if (mRules)
        mRules->clearAll();
    if (mPlayers)
        mPlayers->clearAll();
}

// The LAN pair is separate, so clearing it leaves the internet browser's details in place.
void ServerInfo::clearLanLists() {
    if (mLanRules)
        mLanRules->clearAll();
    if (mLanPlayers)
        mLanPlayers->clearAll();
}

}  // namespace quor::gw::menu
