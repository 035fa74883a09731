#pragma once
// The global slots that the game's code outside the menus reads of the menu manager: the manager itself
// (menuManager), its answers for the game's keys (menuPages) and the menus' clipboard (clipboard). The root menu
// fills them for as long as it holds this, from the manager's making to before its pages go; the manager fills
// none itself.
namespace quor::gw::menu {

class MenuManager;

class MenuManagerSlots {
public:
    explicit MenuManagerSlots(MenuManager& menus);
    // Each slot that still holds what this put there is emptied.
    ~MenuManagerSlots();
    MenuManagerSlots(const MenuManagerSlots&) = delete;
    MenuManagerSlots& operator=(const MenuManagerSlots&) = delete;

private:
    MenuManager& mMenus;
};

}  // namespace quor::gw::menu
