/*
 * Points four global slots at the root menu and its HUD on construction, and on destruction nulls
 * those that still point there.
 */
#include "game/menu/hud/root/RootMenuSlots.h"

#include "game/api/GwMenu.h"
#include "game/api/IGamePlayPage.h"
#include "game/api/IHudManager.h"
#include "game/api/IHudWeaponElement.h"
#include "game/menu/hud/HudManager.h"

namespace quor::gw {

namespace {

template <class Slot, class Value>
void empty(Slot*& slot, Value* value) {
    if (slot == value)
        slot = nullptr;
}

}  // namespace

RootMenuSlots::RootMenuSlots(GwMenu& root, menu::HudManager& hud) : mRoot(root), mHud(hud) {
    gwMenu = &root;
    hudManager = &hud;
    gamePlayPage = &hud;
    hudWeaponElement = hud.getWeapon();
}

// The HUD is asked for its weapon again here, so it must outlive this object.
RootMenuSlots::~RootMenuSlots() {
    empty(hudWeaponElement, static_cast<IHudWeaponElement*>(mHud.getWeapon()));
    empty(gamePlayPage, static_cast<IGamePlayPage*>(&mHud));
    empty(hudManager, static_cast<IHudManager*>(&mHud));
    empty(gwMenu, &mRoot);
}

}  // namespace quor::gw
