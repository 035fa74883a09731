#pragma once
// The root menu's parts over one menu system, each wired to the others as the root wires them, and its published
// table over them, with the actions the root itself answers given by the test. Header only.
#include "game/menu/hud/ChatLine.h"
#include "game/menu/hud/FrontEndDriver.h"
#include "game/menu/hud/HudFrame.h"
#include "game/menu/hud/HudManager.h"
#include "game/menu/hud/IgnoreList.h"
#include "game/menu/hud/MessageLines.h"
#include "game/menu/hud/RootMenuData.h"
#include "game/menu/hud/RootMenuSound.h"
#include "game/menu/hud/ScoutCameraChoice.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/support/ScopedSlot.h"

#include <memory>
#include <vector>

namespace quor::vyne::test {

struct RootMenuTable {
    RootMenuTable(System& menus, tarvos::test::FakeGwMenu& menuRoot, gw::RootMenuActions& rootActions,
        const gw::menu::HudReach& hudReach)
        : system(menus), root(menuRoot), actions(rootActions), reach(hudReach) {
        reach.hud = hud.get();
    }

    System& system;
    tarvos::test::FakeGwMenu& root;
    gw::RootMenuActions& actions;
    // What the HUD's parts reach, as the test gives it.
    gw::menu::HudReach reach;
    std::unique_ptr<gw::menu::HudManager> hud = std::make_unique<gw::menu::HudManager>(reach);
    // What the root menu puts in the slots of its HUD.
    tarvos::test::ScopedSlot<gw::IHudManager*> hudSlot{gw::hudManager, hud.get()};
    tarvos::test::ScopedSlot<gw::IGamePlayPage*> pageSlot{gw::gamePlayPage, hud.get()};
    tarvos::test::ScopedSlot<gw::IHudWeaponElement*> weaponSlot{gw::hudWeaponElement, hud->getWeapon()};
    gw::IgnoreList ignore;
    gw::RootMenuSound voice{root, reach};
    gw::MessageLines lines{system, root, reach, voice, ignore};
    gw::ChatLine chat{system, root, reach, lines, ignore};
    gw::HudFrame frame{system, root, reach, *hud, lines, voice};
    gw::FrontEndDriver front{system, root, reach, frame, voice, ignore};
    gw::ScoutCameraChoice choice{root, frame, [] { return std::vector<gw::ScoutCameraEntry>(); }};
    gw::ScoutCameraKeys cameras{root, choice, *hud};
    gw::RootMenuData table{system, {frame, lines, chat, voice, front, cameras, actions}};
};

}  // namespace quor::vyne::test
