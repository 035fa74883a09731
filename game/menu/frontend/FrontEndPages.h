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
#include "game/menu/frontend/InternetMenu.h"
#include "game/menu/frontend/LanMenu.h"
#include "game/menu/frontend/MenuPage.h"
#include "game/menu/frontend/MenuServer.h"
#include "game/menu/frontend/ServerInfo.h"
#include "game/menu/widgets/IMenuObject.h"
#include "menu/api/IMenuManager.h"

#include <string>

namespace quor::vyne {
class GwListBoxData;
}

namespace quor::gw::menu {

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

// The multiplayer lobby: the matchmaking layer's pass once a frame.
class MultiplayerLobby {
public:
    virtual ~MultiplayerLobby() = default;
    virtual void update() {}
};

}  // namespace quor::gw::menu
