// The internet browser's favourites (added, removed, shown, kept in the profile's file), its sorts and
// re-fetches, and the output of a server map to the matchmaking layer and the list.
#include "game/menu/frontend/InternetMenu.h"

#include "core/Debug.h"
#include "game/api/GwMenu.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/api/JoinMatchmaking.h"
#include "game/api/ServerData.h"
#include "game/menu/frontend/FavoritesFile.h"
#include "game/menu/frontend/FilterExpression.h"
#include "game/menu/frontend/Filter.h"
#include "game/menu/frontend/GwMultiplayerLobby.h"
#include "game/menu/frontend/ServerInfo.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/rules/GWPlayer.h"
#include "io/api/GamePath.h"
#include "io/file/File.h"
#include "platform/mac/Kernel.h"

#include <optional>

namespace quor::gw::menu {

namespace favorites {

// Recolouring a row starts at this column; the columns before it keep the colours they have.
constexpr int kFirstColouredColumn = columnIndex(ServerColumn::Name);
// The most map entries one call of continueOutputServersToMatchmakingAndListbox handles, which
// bounds the work done between two yields.
constexpr int kSlice = 30;

// The profile's file as the settings folders give it; nothing for a profile name that is no plain folder name.
std::optional<tal2::io::GamePath> confined(FrontEndHost* host, const std::string& relative,
    const std::string& profile) {
    if (!isPlainPart(profile)) {
        tal2::debugError() << "ServerListFavorites.dat: no file for the profile name '" << profile << "'";
        return std::nullopt;
    }
    return tal2::io::GamePath::confine(host ? host->getValidSaveSettingsDir(relative) : relative);
}

}  // namespace favorites

// The profile name goes in unchecked. Both the save and the load pass the result through
// favorites::confined, which tests the name before a file is opened; a new user of this path has
// to do the same.
std::string InternetMenu::favoritesFilePath() const {
    return "Settings/Profiles/" + profile() + "/ServerListFavorites.dat";
}

// Paints the list's active row whatever server is passed, so the caller must hand in the record of
// the selected row.
void InternetMenu::recolourSelectedRow(const MenuServer& server) {
    GwMultiplayerLobby* theLobby = lobby();
    if (!mList || !theLobby)
        return;
    float r = 1, g = 1, b = 1, a = 1;
    theLobby->getServerColor(server, r, g, b, a);
    const int row = mList->getActiveRow();
    for (int column = favorites::kFirstColouredColumn; column < mList->columnCount(); ++column)
        mList->setColor(column, row, r, g, b, a);
}

bool InternetMenu::addFavorite() {
    const MenuServer* chosen = serverRows().selected();
    // With nothing selected the answer is true, while a server that is already a favourite or is
    // not in mServers gives false. Only the last return means that one was added.
    if (!chosen || chosen->address.empty())
        return true;
    const auto key = serverKey(chosen->address, chosen->gamePort);
    const auto listed = mServers.find(key);
    if (mFavorites.count(key) || listed == mServers.end() || !listed->second)
        return false;
    auto& kept = mFavorites[key];
    // A copy of the record, not a second pointer to it: mServers is cleared and refilled by
    // re-fetches, and the favourite must keep its own data through that.
    kept = std::make_shared<MenuServer>(*listed->second);
    saveFavoriteServers();
    recolourSelectedRow(*kept);
    mEnableAddFavorite = false;
    return true;
}

bool InternetMenu::removeFavorite() {
    const MenuServer* chosen = serverRows().selected();
    if (!chosen || chosen->address.empty())
        return false;
    // The key is taken before anything is cleared, since chosen points into the row model and must
    // not be used once serverRows().clear() has run.
    const auto key = serverKey(chosen->address, chosen->gamePort);
    if (!mFavorites.erase(key))
        return false;
    const auto listed = mServers.find(key);
    // In the full list the server stays listed after losing its favourite mark, so its row only
    // changes colour. In the favourites view the row has to go, and the list is rebuilt from what
    // is left.
    if (!mShowingFavorites && listed != mServers.end() && listed->second)
        recolourSelectedRow(*listed->second);
    if (mShowingFavorites) {
        serverRows().clear();
        if (matchmaking::JoinMatchmaking* matchmaking = join())
            matchmaking->clearServers(kService);
        outputServersToMatchmakingAndListbox(mFavorites, true, false, true);
    }
    saveFavoriteServers();
    mEnableAddFavorite = true;
    return true;
}

void InternetMenu::switchFavorites(bool show) {
    mShowingFavorites = show;
    // The running update is stopped before the lists are emptied, so that it does not go on
    // filling the view being left. The matchmaking layer and the rows are then both cleared
    // because the output below adds to them from the first row on.
    stopMatchnetUpdate();
    mUpdating = false;
    if (matchmaking::JoinMatchmaking* matchmaking = join())
        matchmaking->clearServers(kService);
    serverRows().clear();
    if (show)
        outputServersToMatchmakingAndListbox(mFavorites, true, false, true);
    else
        outputServersToMatchmakingAndListbox(mServers, true, false, false);
}

void InternetMenu::clearForRefetch() {
    serverRows().clear();
    // The favourites are spared: they come from the profile's file, and a new fetch from the
    // service would not bring them back.
    if (!mShowingFavorites)
        clearDisplayServerList(*getCurrentDisplayServerList());
    // Ends a sliced output still under way, whose cursor may point into the map that was just
    // cleared.
    mOutputState = 0;
    mServerInfo.setCounts(0, 0, 0);
}

bool InternetMenu::sort(bool ascending, const char* key, int mode) {
    if (!mParts.root || !mParts.root->getInternetJoin())
        return true;
    clearForRefetch();
    matchmaking::JoinMatchmaking* matchmaking = join();
    // The state becomes 1 only if the matchmaking layer accepted the request; without a
    // matchmaking object, or when it refuses, it is 0 and no results are awaited.
    mGetAllState = matchmaking && matchmaking->sortServers(kService, ascending, key,
                                                           static_cast<matchmaking::CompareMode>(mode))
                       ? 1
                       : 0;
    return true;
}

void InternetMenu::reGetAllServers() {
    if (!mParts.root || !mParts.root->getInternetJoin())
        return;
    clearForRefetch();
    matchmaking::JoinMatchmaking* matchmaking = join();
    mGetAllState = matchmaking && matchmaking->getAllServers(kService) ? 1 : 0;
}

// Writes the whole map each time, not just the change. The records are gathered into one buffer
// first, so the file gets a single write; null entries are left out, and an empty map writes no
// bytes.
void InternetMenu::saveFavoriteServers() {
    const auto path = favorites::confined(mParts.host, favoritesFilePath(), profile());
    tal2::io::File file;
    if (!path || !file.open(*path, tal2::io::FM_CREATE, tal2::io::FA_READ_WRITE))
        return;
    std::string bytes;
    bytes.reserve(mFavorites.size() * favoritesFile::kRecordSize);
    for (const auto& [key, server] : mFavorites)
        if (server)
            bytes += favoritesFile::encode(*server);
    if (!bytes.empty())
        file.write(bytes.data(), static_cast<unsigned>(bytes.size()));
    file.close();
}

bool InternetMenu::loadServersFromFile(const std::string& path, MenuServerMap& servers) {
    matchmaking::JoinMatchmaking* matchmaking = join();
    // Without a matchmaking object nothing is read, as each loaded server also has to be entered
    // there.
    if (!matchmaking)
        return false;
    const auto confined = favorites::confined(mParts.host, path, profile());
    tal2::io::File file;
    if (!confined || !file.open(*confined, tal2::io::FM_OPEN_EXISTING, tal2::io::FA_READ))
        return false;
    std::string bytes(file.getSize(), '\0');
    // An empty file skips the read and goes on to decodeAll with no bytes; a short read gives up
    // before anything is decoded.
    if (!bytes.empty() && file.read(bytes.data(), static_cast<unsigned>(bytes.size())) != bytes.size()) {
        tal2::debugError() << path << ": the file could not be read whole";
        return false;
    }
    // Decoding goes into a map of its own, so a file that fails halfway leaves the caller's
    // servers as they were.
    MenuServerMap read;
    if (!favoritesFile::decodeAll(bytes, read, path))
        return false;
    for (auto& [key, server] : read) {
        const auto queryPort = static_cast<unsigned>(server->queryPort);
        // The lookup and the creation use the query port, while the game port is stored as
        // "hostport". A server the layer already knows is not created a second time.
        if (!matchmaking->getServer(server->address, queryPort))
            if (matchmaking::ServerData* data = matchmaking->createServer(kService, 0, server->address, queryPort, nullptr))
                data->addData(matchmaking::KeyTypeServer, "hostport", server->gamePort);
        // The move comes last because it empties the pointer the lines above use. A server already
        // in the map under this key is replaced.
        servers[key] = std::move(server);
    }
    mServerInfo.updatePlayersAndServerCount();
    file.close();
    return true;
}

bool InternetMenu::loadFavoriteServers() {
    // Emptied first because loadServersFromFile only adds and replaces; favourites of a profile
    // used before would otherwise stay among the new ones.
    clearDisplayServerList(mFavorites);
    serverRows().clear();
    matchmaking::JoinMatchmaking* matchmaking = join();
    stopMatchnetUpdate();
    // This has to come before the load, which creates entries in the matchmaking layer that a
    // later clear would remove again.
    if (matchmaking)
        matchmaking->clearServers(kService);
    if (loadServersFromFile(favoritesFilePath(), mFavorites))
        outputServersToMatchmakingAndListbox(mFavorites, true, false, true);
    return true;
}

int InternetMenu::outputServersToMatchmakingAndListbox(MenuServerMap& servers, bool toListBox, bool keepRows,
    bool complete) {
    // State 1 marks an output in progress. The map is held by pointer and iterator, not copied, so
    // it has to outlive the output and must not be cleared until the state is back to 0.
    mOutputState = 1;
    mOutputMap = &servers;
    mOutputCursor = servers.begin();
    mOutputToListBox = toListBox;
    mOutputKeepRows = keepRows;
    if (toListBox)
        mServerInfo.setCounts(0, static_cast<int>(servers.size()), 0);
    if (!complete)
        return 1;
    // Yields to the system before each slice so that a long list does not hold up everything else.
    // An empty map still ends the loop, since the first slice finds the cursor at the end and sets
    // the state to 0.
    while (mOutputState != 0) {
        ::MacYield();
        ::MacYieldToOS();
        continueOutputServersToMatchmakingAndListbox();
    }
    return 1;
}

int InternetMenu::continueOutputServersToMatchmakingAndListbox() {
    if (!mOutputMap) {
        mOutputState = 0;
        return 1;
    }
    matchmaking::JoinMatchmaking* matchmaking = join();
    GwMultiplayerLobby* theLobby = lobby();
    int count = 0, players = 0;
    // Null entries count towards the slice too, because continue still runs both increments.
    for (; mOutputCursor != mOutputMap->end() && count < favorites::kSlice; ++mOutputCursor, ++count) {
        const std::shared_ptr<MenuServer>& shared = mOutputCursor->second;
        MenuServer* server = shared.get();
        if (!server)
            continue;
        if (matchmaking)
            matchmaking->addServer(kService, server->address, static_cast<unsigned>(server->queryPort),
                static_cast<unsigned>(leadingInteger(server->ping)), favoritesFile::keyValues(*server));
        // When rows are kept, the server is written over its own row; otherwise replace is false
        // and the row number passed is just 0.
        if (mOutputToListBox && theLobby)
            theLobby->outputServer(false, shared, mOutputKeepRows, mOutputKeepRows ? server->rowIndex : 0);
        players += leadingInteger(server->playerCount);
    }
    if (mOutputCursor == mOutputMap->end())
        mOutputState = 0;
    // Hands over this slice's numbers, not running totals: 65 servers arrive as 30, 30 and 5. The
    // total was set when the output began.
    mServerInfo.updatePlayersAndServerCountIncremental(count, players);
    return 1;
}

}  // namespace quor::gw::menu
