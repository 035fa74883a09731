#pragma once
// What the HUD's parts reach of the front end around them, given by the root menu that owns them all
// (game/menu/hud/root/): its own interface, the application's host and the HUD manager from the start, the menu
// manager and its page answers from the manager's making (the manager is made after the HUD's registration) until
// before it goes.
// Each is null until given, and a part without it behaves as it does with none; a test fills what its part needs.
// (The front end's pages get the same root and host in their record, PageParts.)
#include "game/menu/frontend/PageParts.h"

namespace quor::tal2::menu {
class IMenuManager;
}

namespace quor::gw {

class IMenuPages;

namespace menu {

struct HudReach {
    GwMenu* root = nullptr;
    FrontEndHost* host = nullptr;
    IMenuPages* pages = nullptr;
    tal2::menu::IMenuManager* menus = nullptr;
    IHudManager* hud = nullptr;
};

}  // namespace menu

}  // namespace quor::gw
