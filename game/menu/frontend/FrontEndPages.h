#pragma once
// The eight front-end pages the menu manager owns beside the options pages (the loading screen, the custom-game
// page and the filter page have headers of their own), and the multiplayer lobby, as the manager and the root
// menu meet them. Each follows the menu object protocol with its family's operations (the server information
// page's done, the browsers' update). The operations the root menu and the front end ask of them have neutral
// bodies here: the pages give them as they come.
#include "game/menu/frontend/CustomGameMenu.h"
#include "game/menu/frontend/Filter.h"
#include "game/menu/frontend/SingleplayerMenu.h"
#include "game/menu/frontend/GwLoadMenu.h"
#include "game/menu/widgets/IMenuObject.h"
#include "menu/api/IMenuManager.h"

#include <string>

namespace quor::gw::menu {

// What every page keeps of the menu protocol until it publishes anything.
class MenuPage : public IMenuObject {
public:
    void init(vyne::System* system) override { mSystem = system; }
    bool registerMenuData() override { return true; }
    bool registerMenuFunctions() override { return true; }

protected:
    vyne::System* mSystem = nullptr;
};

class CreateGameMenu : public MenuPage {
public:
    // Stops advertising a hosted game.
    virtual void stopHost() {}
    virtual std::string getHostIp() { return std::string(); }
    virtual std::string getServerName() { return std::string(); }
    virtual void setYTextOffset(float) {}
    // A single-player game on this machine's server: its "Tickets" and "FriendlyFire" (percent), "ScoreLimit"
    // and "GameTime".
    virtual void setServerRules(int /*tickets*/, int /*scoreLimit*/, int /*friendlyFire*/, int /*gameTime*/) {}
    // A load starts: the LAN and internet host disconnect confirmations close.
    virtual void hideDisconnectConfirms() {}
};

class ServerInfo : public MenuPage {
public:
    // After every page registered: takes what another page published.
    virtual void done() {}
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

protected:
    ServerInfo& mServerInfo;
};

class LanMenu : public MenuPage {
public:
    explicit LanMenu(ServerInfo& info) : mServerInfo(info) {}
    virtual void update(void*) {}
    // A load starts: the join disconnect confirmation closes.
    virtual void hideDisconnectConfirms() {}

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
