#include "game/menu/hud/root/MenuManagerSlots.h"

#include "game/api/IClipboard.h"
#include "game/api/IMenuPages.h"
#include "game/menu/frontend/MenuManager.h"

namespace quor::gw::menu {

MenuManagerSlots::MenuManagerSlots(MenuManager& menus) : mMenus(menus) {
    tal2::menu::menuManager = &menus;
    menuPages = &menus.getPageAnswers();
    clipboard = &menus.getClipboard();
}

MenuManagerSlots::~MenuManagerSlots() {
    if (clipboard == &mMenus.getClipboard())
        clipboard = nullptr;
    if (menuPages == &mMenus.getPageAnswers())
        menuPages = nullptr;
    if (tal2::menu::menuManager == &mMenus)
        tal2::menu::menuManager = nullptr;
}

}  // namespace quor::gw::menu
