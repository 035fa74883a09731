#pragma once
// What an options page is given by the menu manager that makes it: the root's parts the manager holds (the
// application's host, the root menu, the HUD) and the manager itself, through which a page reaches the others.
// Each is null in a test that gives none, and the page then takes the branch of the part that is not there.
#include "game/menu/frontend/PageParts.h"

namespace quor::gw::menu {

class MenuManager;

struct OptionsParts : PageParts {
    MenuManager* menus = nullptr;
};

// The manager's own parts and the manager.
OptionsParts optionsPartsOf(MenuManager& menus);

}  // namespace quor::gw::menu
