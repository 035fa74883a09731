#pragma once
// What the pages around a round (the briefing and the debriefing) meet, faked over the HUD world: the served
// game, the root menu, the setup, the HUD, the front-end pages and the load menu, writing to one log, the
// score manager's result, and the level manager with one current level.
#include "game/app/client/SetupFrontEndHost.h"
#include "game/menu/Level.h"
#include "game/menu/hud/HudReach.h"
#include "game/menu/LevelManager.h"
#include "tests/support/ScopedSlot.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakeMenus.h"
#include "tests/game/menu/hud/HudFixture.h"

namespace quor::vyne::test {

struct RoundPageServices {
    RoundPageServices() {
        menu.log = &log;
        setup.log = &log;
        levels.setCurrentLevel(&level);
    }

    template <class T>
    using Slot = tarvos::test::ScopedSlot<T>;
    tarvos::test::CallLog log;
    tarvos::test::FakeGame served{log};
    Slot<gw::IGame*> servedSlot{gw::game, &served};
    tarvos::test::FakeGwMenu menu;
    Slot<gw::GwMenu*> menuSlot{gw::gwMenu, &menu};
    tarvos::test::FakeMenuManager menus;
    Slot<tal2::menu::IMenuManager*> menusSlot{tal2::menu::menuManager, &menus};
    tarvos::test::FakeSetup setup;
    Slot<gw::ISetup*> setupSlot{gw::setup, &setup};
    tarvos::test::FakeHud hud{log};
    Slot<gw::IHudManager*> hudSlot{gw::hudManager, &hud};
    tarvos::test::FakeMenuPages pages{log};
    Slot<gw::IMenuPages*> pagesSlot{gw::menuPages, &pages};
    // The same fakes as the pages reach them.
    gw::SetupFrontEndHost host{setup};
    gw::menu::HudReach reach{&menu, &host, &pages, &menus};
    tarvos::test::FakeScoreManager scores;
    Slot<tal2::world::IScoreManager*> scoresSlot{tal2::world::scoreManager, &scores};
    gw::menu::LevelManager levels;
    Slot<gw::menu::LevelManager*> levelsSlot{gw::menu::levelManager, &levels};
    gw::menu::Level level{"ISLAND_HEADING", "island", "Levels/", ""};
};

// The services over the HUD world, whose own game they replace.
class RoundPageTest : public HudTest, public RoundPageServices {};

}  // namespace quor::vyne::test
