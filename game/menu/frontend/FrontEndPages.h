#pragma once
// The eight front-end pages the menu manager owns beside the options pages, and the multiplayer lobby, as the
// manager and the root menu meet them. Each follows the menu object protocol with its family's operations
// (the server information page's done, the browsers' update) and publishes nothing yet. The operations the
// root menu and the front end ask of them have neutral bodies here: the pages give them as they come.
#include "game/menu/frontend/Filter.h"
#include "game/menu/frontend/SingleplayerMenu.h"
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
    // After the filter page applied the panel: the favourites or the full list as the flag says, or the
    // server list asked for again.
    virtual void switchFavorites(bool) {}
    virtual void reGetAllServers() {}

protected:
    ServerInfo& mServerInfo;
};

class LanMenu : public MenuPage {
public:
    explicit LanMenu(ServerInfo& info) : mServerInfo(info) {}
    virtual void update(void*) {}

protected:
    ServerInfo& mServerInfo;
};

class CustomGameMenu : public MenuPage {};

// The loading screen: the engine's load menu, and what the root menu reads of it ("LoadState",
// "TransitionEffect", "ShowPassword", "ShowFailedToJoin", the password a join asked for).
class GwLoadMenu : public MenuPage, public tal2::menu::GwLoadMenu {
public:
    void updateLoadBar(float, float) override {}
    virtual void setLevelName(const std::wstring&) {}
    virtual int getTransitionEffect() { return 0; }
    // The password prompt asks to join again with the password typed.
    virtual bool getJoinPasswordRequest() { return false; }
    virtual void clearJoinPasswordRequest() {}
    virtual std::string getPassword() { return std::string(); }
    // The hint shown while a level loads.
    virtual void setEscapeToCancel(const std::wstring&) {}
};

// The multiplayer lobby: the matchmaking layer's pass once a frame.
class MultiplayerLobby {
public:
    virtual ~MultiplayerLobby() = default;
    virtual void update() {}
};

}  // namespace quor::gw::menu
