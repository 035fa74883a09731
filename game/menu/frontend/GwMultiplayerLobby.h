#pragma once
// The game's multiplayer lobby: the bridge between the menus and the matchmaking layer. It browses servers on
// "matchnet" and "lan" through the join matchmaking (made by the first join), keeps a record per internet
// server in the internet browser's maps, writes each server's row into the internet or LAN list after the
// filters and keeps its record in the page's row model (ServerListModel), from which the chosen server is read,
// fills the server information page's players and rules lists for the selected server, and hosts
// through its host share. The root menu puts the lobby it holds in the global multiplayerLobby.
#include "game/api/JoinMatchmaking.h"
#include "game/matchmaking/LobbyHost.h"
#include "game/menu/frontend/FrontEndPages.h"

#include <functional>
#include <memory>
#include <string>

namespace quor::vyne {
class GwListBoxData;
class System;
}  // namespace quor::vyne

namespace quor::matchmaking {
class ServerData;
}

namespace quor::gw {

class GwMenu;

namespace menu {
class Filter;
class FrontEndHost;
class MenuManager;
class ServerListModel;
}  // namespace menu

class GwMultiplayerLobby : public menu::MultiplayerLobby, private matchmaking::ServerListListener {
public:
    // Empty ones take the given menu manager's (its menu system, its pages, the general options' line speed);
    // without a root or host the lobby answers as with no game started and no mod running.
    struct Neighbours {
        GwMenu* root = nullptr;
        vyne::System* system = nullptr;
        menu::InternetMenu* internet = nullptr;
        menu::LanMenu* lan = nullptr;
        menu::ServerInfo* info = nullptr;
        menu::Filter* filter = nullptr;
        std::function<int()> lineSpeed;
        menu::FrontEndHost* host = nullptr;
        // The pages not given above come from the menu manager.
        menu::MenuManager* manager = nullptr;
    };
    // The colour of a compatible server's text cells and of the players and rules values.
    static constexpr float kRowColour[4] = {0.6796f, 0.7109f, 0.5195f, 1.0f};

    explicit GwMultiplayerLobby(Neighbours neighbours, const matchmaking::HostCallbacks& replies = hostReplies());
    ~GwMultiplayerLobby() override;
    GwMultiplayerLobby(const GwMultiplayerLobby&) = delete;
    GwMultiplayerLobby& operator=(const GwMultiplayerLobby&) = delete;

    void update() override;
    void join();
    void host(const std::string& address) { mHost.host(address); }
    LobbyHost& hostShare() { return mHost; }
    matchmaking::JoinMatchmaking* getJoinMatchmaking() const { return mJoin.get(); }
    matchmaking::HostMatchmaking* getHostMatchmaking() const { return mHost.getHostMatchmaking(); }
    bool isInternetJoin() const;

    // The filter page's flags and chosen mod against one server's texts.
    bool applyFilter(const std::string& gameId, const std::string& officialStats, const std::string& contentCheck,
                     const std::string& dedicated, const std::string& password, const std::string& players) const;
    // The row's record is a copy of the server in the row model.
    void outputServer(bool lanList, menu::MenuServer& server, bool replace, int row);
    // The same of a browser's record, which the row model shares.
    void outputServer(bool lanList, const std::shared_ptr<menu::MenuServer>& server, bool replace, int row);
    void getServerColor(const menu::MenuServer& server, float& r, float& g, float& b, float& a) const;
    void updateServer(matchmaking::ServerData* data);
    // What the join matchmaking found, through gwNewServerData.
    void newServerData(matchmaking::ServerData* data, unsigned count, bool isNew);

    // The current browser's players and rules lists filled from the server's data.
    void fillPlayersList(vyne::GwListBoxData& list, const matchmaking::ServerData& data,
                         const std::string& playerCount) const;
    void fillRulesList(vyne::GwListBoxData& list, const matchmaking::ServerData& data) const;

    const Neighbours& neighbours() const { return mNeighbours; }

private:
    // The join matchmaking's listener: its reports go to gwNewServerData and gwServerStateChanged.
    void serverFound(matchmaking::ServerData& data, unsigned count, bool isNew) override;
    void stateChanged(matchmaking::ListState state) override;
    // The neighbours the program gives where the test gave none, looked up when first needed.
    menu::InternetMenu* internet() const;
    menu::LanMenu* lan() const;
    menu::ServerInfo* info() const;
    menu::Filter* filter() const;
    vyne::System* system() const;
    int lineSpeed() const;
    // The LAN or the internet browser's row model; null without the page.
    menu::ServerListModel* serverRows(bool lanList) const;
    int picture(const std::string& name) const;
    // Shared is the server's own record or null.
    void outputRow(bool lanList, menu::MenuServer& server, const std::shared_ptr<menu::MenuServer>& shared, bool replace,
                   int row);
    void writeCells(vyne::GwListBoxData& list, const menu::MenuServer& server, bool replace, int row) const;

    Neighbours mNeighbours;
    std::unique_ptr<matchmaking::JoinMatchmaking> mJoin;
    LobbyHost mHost;
};

// What the join matchmaking reports to the lobby: a server found (nothing without data or lobby) and a service's
// state, which changes nothing.
void gwNewServerData(matchmaking::ServerData* data, unsigned count, bool isNew, GwMultiplayerLobby* lobby);
void gwServerStateChanged(matchmaking::ListState state, GwMultiplayerLobby* lobby);
// One row per word of the value at the row counter: the label on the first, the word in the colour.
void addMultipleLines(int& row, vyne::GwListBoxData* list, const std::string& label, const std::string& value,
                      float r, float g, float b);

// Null while no lobby exists.
extern GwMultiplayerLobby* multiplayerLobby;

}  // namespace quor::gw
