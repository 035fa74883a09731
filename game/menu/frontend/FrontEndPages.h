#pragma once
// The eight front-end pages the menu manager owns beside the options pages (the loading screen, the custom-game
// page and the filter page have headers of their own), and the multiplayer lobby, as the manager and the root
// menu meet them. Each follows the menu object protocol with its family's operations (the server information
// page's done, the browsers' update). The operations the root menu and the front end ask of them have neutral
// bodies here: the pages give them as they come.
#include "game/menu/frontend/CreateGameMenu.h"
#include "game/menu/frontend/CustomGameMenu.h"
#include "game/menu/frontend/Filter.h"
#include "game/menu/frontend/SingleplayerMenu.h"
#include "game/menu/frontend/GwLoadMenu.h"
#include "game/menu/frontend/MenuServer.h"
#include "game/menu/frontend/ServerInfo.h"
#include "game/menu/widgets/IMenuObject.h"
#include "menu/api/IMenuManager.h"

#include <string>

namespace quor::vyne {
class GwListBoxData;
}

namespace quor::gw::menu {

// The internet browser's add-server wait: the address and port text it waits for and whether it began while
// the favourites were showing.
struct AddServerWait {
    bool running = false;
    std::string address;
    std::string port;
    bool overFavorites = false;
};

// What every page keeps of the menu protocol until it publishes anything.
class MenuPage : public IMenuObject {
public:
    void init(vyne::System* system) override { mSystem = system; }
    bool registerMenuData() override { return true; }
    bool registerMenuFunctions() override { return true; }

protected:
    vyne::System* mSystem = nullptr;
};

// The internet and LAN browsers: the context of update is the frame time in seconds (null: nothing timed).
class InternetMenu : public MenuPage {
public:
    explicit InternetMenu(ServerInfo& info) : mServerInfo(info) {}
    virtual void update(void*) {}
    // The loading screen's question during an internet join was answered: the join goes on.
    virtual void continueInternetJoin() {}
    // A load starts: the join and add-server disconnect confirmations close.
    virtual void hideDisconnectConfirms() {}
    // After the filter page applied the panel: the favourites or the full list as the flag says, or the
    // server list asked for again.
    virtual void switchFavorites(bool) {}
    virtual void reGetAllServers() {}
    // The default server (address and port) the general options file keeps.
    virtual std::string getDefaultIp() { return std::string(); }
    virtual int getDefaultPort() { return 0; }
    virtual void setDefaultIp(const std::string&, int) {}

    // What the lobby and the server information page use: the server list, the current display map (the
    // favourites while they show, else the internet servers; null before the page has one), whether a server
    // (address, port text) is a favourite, the query port of a displayed server (0 when absent), the
    // add-server wait, and the selection of the list's active row.
    virtual vyne::GwListBoxData* getServerList() { return nullptr; }
    virtual MenuServerMap* getCurrentDisplayServerList() { return nullptr; }
    virtual bool isShowingFavorites() { return false; }
    virtual bool getIsFavorite(const std::string& /*address*/, const std::string& /*port*/) { return false; }
    virtual unsigned getQueryPort(const std::string& /*address*/, int /*port*/) { return 0; }
    virtual bool addFavorite() { return false; }
    virtual void saveFavoriteServers() {}
    virtual const AddServerWait& getAddServerWait() { return mNoWait; }
    virtual void endAddServerWait() {}
    virtual bool selectInternetServer() { return false; }

protected:
    ServerInfo& mServerInfo;

private:
    AddServerWait mNoWait;
};

class LanMenu : public MenuPage {
public:
    explicit LanMenu(ServerInfo& info) : mServerInfo(info) {}
    virtual void update(void*) {}
    // A load starts: the join disconnect confirmation closes.
    virtual void hideDisconnectConfirms() {}
    // The LAN server list; the selection of its active row.
    virtual vyne::GwListBoxData* getServerList() { return nullptr; }
    virtual bool selectLanServer() { return false; }

protected:
    ServerInfo& mServerInfo;
};

// The multiplayer lobby: the matchmaking layer's pass once a frame.
class MultiplayerLobby {
public:
    virtual ~MultiplayerLobby() = default;
    virtual void update() {}
};

}  // namespace quor::gw::menu
