// The lobby's answers to the join matchmaking: a new internet server becomes a record in the internet
// browser's current display map and a row; new data of a known server rewrites its record and row and, for
// the selected server, the information page.
#include "game/api/ServerData.h"
#include "game/menu/frontend/FilterExpression.h"
#include "game/menu/frontend/GwMultiplayerLobby.h"
#include "game/menu/frontend/ServerInfo.h"
#include "game/menu/frontend/ServerListModel.h"

namespace quor::gw {

// A server is added here only when it is new, the join is an internet one and its service is not
// "lan"; all other data falls through to updateServer. The data pointer is read at once, so it
// must not be null, although updateServer itself accepts null.
void GwMultiplayerLobby::newServerData(matchmaking::ServerData* data, unsigned count, bool isNew) {
    menu::InternetMenu* page = internet();
    menu::ServerInfo* panel = info();
    const std::string port = data->getStringData(matchmaking::KeyTypeServer, "hostport");
    menu::MenuServerMap* servers = page ? page->getCurrentDisplayServerList() : nullptr;
    // Without a map this is a default iterator, which may not be compared or read; the uses below
    // therefore come after a test of servers.
    const auto key = menu::serverKey(data->getAddress(), port);
    // One search of the map, reused as the new record's place.
    const auto place = servers ? servers->lower_bound(key) : menu::MenuServerMap::iterator();
    // A server reported as new that the map already holds is treated as an update, so the same
    // address and port reported twice keep one record and one row.
    if (isNew && servers && place != servers->end() && place->first == key)
        isNew = false;
    if (isNew && isInternetJoin() && data->getServiceId() != "lan") {
        if (!page || !servers)
            return;
        auto server = std::make_shared<menu::MenuServer>();
        server->serverName = data->getStringData(matchmaking::KeyTypeServer, "hostname");
        server->address = data->getAddress();
        server->gamePort = port;
        server->queryPort = static_cast<int>(data->getQueryPort());
        const menu::AddServerWait& wait = page->getAddServerWait();
        const bool favouriteWait = wait.running && wait.overFavorites;
        // While favourites are shown, a server that is not one of them is dropped before it is
        // stored. The exception is a running wait for an added server over the favourites: its
        // answer has to get in, and the favourites are saved once it is in the map.
        if (page->isShowingFavorites() && !page->getIsFavorite(server->address, port) && !favouriteWait)
            return;
        menu::fillMenuServerFromServerData(*server, *data);
        server->serviceId = data->getServiceId();
        const std::shared_ptr<menu::MenuServer>& shared = servers->emplace_hint(place, key, std::move(server))->second;
        // The local pointer was moved from and is empty now, so the record is read through the
        // map's entry.
        menu::MenuServer& kept = *shared;
        if (favouriteWait)
            page->saveFavoriteServers();
        outputServer(false, shared, false, 0);
        if (!panel)
            return;
        panel->updatePlayersAndServerCountIncremental(1, menu::leadingInteger(kept.playerCount));
        // The count has two meanings. From kHandBackCount up, the excess is the total itself:
        // kHandBackCount + 40 sets 40. Below that it is a percentage: with 30 servers on the panel
        // and a count of 25, the total becomes 30 / 0.25 = 120.
        if (count >= matchmaking::kHandBackCount)
            panel->setTotServers(static_cast<int>(count - matchmaking::kHandBackCount));
        else if (count > 0)
            // The per cent of the queried servers that answered; with none reported the total stays.
            panel->setTotServers(static_cast<int>(panel->getNumServers() / (0.01 * count)));
        return;
    }
    // Taken before updateServer, which refreshes the panel's counts; read afterwards, it could no
    // longer tell that the list was empty before this server came.
    const bool noneListed = panel && panel->getNumServers() == 0;
    updateServer(data);
    if (noneListed) {
        if (isInternetJoin()) {
            if (page)
                page->selectInternetServer();
        } else if (menu::LanMenu* lanPage = lan()) {
            lanPage->selectLanServer();
        }
    }
    // For a server that is not selected, updateServer refreshes the counts before it writes the
    // row, so they are refreshed once more here, after the row.
    if (panel)
        panel->updatePlayersAndServerCount();
}

// Rewrites what is known of one server. An internet server must already be in the displayed map,
// or its data is ignored; a LAN server needs no record and gets its first row here.
void GwMultiplayerLobby::updateServer(matchmaking::ServerData* data) {
    const bool internetJoin = isInternetJoin();
    if (!data || (internetJoin && data->getServiceId() == "lan"))
        return;
    const menu::ServerListModel* current = serverRows(!internetJoin);
    const menu::MenuServer* chosen = current ? current->selected() : nullptr;
    // Copied as strings, because the chosen record may be the very one that is rewritten below.
    const std::string selectedAddress = chosen ? chosen->address : std::string();
    const std::string selectedPort = chosen ? chosen->gamePort : std::string();
    const std::string address = data->getAddress();
    const std::string port = data->getStringData(matchmaking::KeyTypeServer, "hostport");
    const std::string name = data->getStringData(matchmaking::KeyTypeServer, "hostname");
    // Data without a host name is ignored before a record or row is touched.
    if (name.empty())
        return;
    // A LAN record lives for this call (its row keeps a copy); an internet one is the browser's, shared by its row.
    menu::MenuServer lanServer;
    menu::MenuServer* server = &lanServer;
    std::shared_ptr<menu::MenuServer> shared;
    int row = -1;
    if (internetJoin) {
        menu::InternetMenu* page = internet();
        menu::MenuServerMap* servers = page ? page->getCurrentDisplayServerList() : nullptr;
        const auto found = servers ? servers->find(menu::serverKey(address, port)) : menu::MenuServerMap::iterator();
        if (!servers || found == servers->end() || !found->second)
            return;
        shared = found->second;
        server = shared.get();
        row = server->rowIndex;
    } else {
        const menu::ServerListModel* rows = serverRows(true);
        // A LAN server that is not listed yet has row -1, so outputRow below is told that no row
        // exists; its shared record stays null as well.
        row = rows ? rows->find(address, port) : -1;
    }
    server->address = address;
    server->gamePort = port;
    server->serverName = name;
    menu::fillMenuServerFromServerData(*server, *data);
    menu::ServerInfo* panel = info();
    const bool lanList = data->getServiceId() == "lan";
    // With nothing selected both strings are empty, so a server with an address takes this branch:
    // its row is written and the information page's details stay as they are.
    if (address != selectedAddress || port != selectedPort) {
        if (panel)
            panel->updatePlayersAndServerCount();
        outputRow(lanList, *server, shared, row >= 0, row);
        return;
    }
    // The player and rule lists are refilled only while the information page shows; the row and
    // the counts follow in either case.
    if (panel && panel->getShowServerInfo()) {
        if (vyne::GwListBoxData* players = panel->playersList(internetJoin))
            fillPlayersList(*players, *data, server->playerCount);
        if (vyne::GwListBoxData* rules = panel->rulesList(internetJoin))
            fillRulesList(*rules, *data);
    }
    if (panel)
        panel->updatePlayersAndServerCount();
    outputRow(lanList, *server, shared, true, row);
    if (panel)
        panel->outputServerInfo(address, port);
}

}  // namespace quor::gw
