#pragma once
// The global slots that the game's code outside the menus reads of the root menu and its HUD (the level loader,
// the game base and client, the application's frame and keys, the world's objects): the root menu (gwMenu), the
// HUD manager (hudManager), its game-play page (gamePlayPage) and its weapon selector (hudWeaponElement). The
// root fills them for as long as it holds this, after its parts are made; no part fills or clears one.
namespace quor::gw {

class GwMenu;
namespace menu {
class HudManager;
}

class RootMenuSlots {
public:
    RootMenuSlots(GwMenu& root, menu::HudManager& hud);
    // Each slot that still holds what this put there is emptied.
    ~RootMenuSlots();
    RootMenuSlots(const RootMenuSlots&) = delete;
    RootMenuSlots& operator=(const RootMenuSlots&) = delete;

private:
    GwMenu& mRoot;
    menu::HudManager& mHud;
};

}  // namespace quor::gw
