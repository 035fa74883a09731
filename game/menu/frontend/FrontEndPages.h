#pragma once
// The eight front-end pages the menu manager owns beside the options pages (the loading screen, the create-game,
// custom-game, browser and filter pages have headers of their own), and the multiplayer lobby, as the manager and the root
// menu meet them. Each follows the menu object protocol with its family's operations (the server information
// page's done, the browsers' update). The operations the root menu and the front end ask of them have neutral
// bodies here: the pages give them as they come.
#include "game/menu/frontend/CreateGameMenu.h"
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

// The multiplayer lobby: the matchmaking layer's pass once a frame.
class MultiplayerLobby {
public:
    virtual ~MultiplayerLobby() = default;
    virtual void update() {}
};

}  // namespace quor::gw::menu
