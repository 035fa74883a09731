#pragma once
// What a HUD frame over the HUD world meets: the root menu with its map node, the option pages, the setup and the
// menu manager, faked in the record the HUD's parts reach them by (no slot); and two players, Pat of team 1 (the
// local one, a soldier with a rifle of 30 rounds a magazine in his hands) and Kim of team 2. Header only.
#include "game/api/GwMenu.h"
#include "game/app/client/SetupFrontEndHost.h"
#include "game/menu/hud/HudReach.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakeMenus.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/hud/HudWorld.h"
#include "world/game/soldier/GWSoldier.h"

namespace tarvos::test {

struct HudFrameFakes {
    CallLog log;
    FakeGwMenu root;
    FakeMapNode map;
    FakeMenuPages pages{log};
    FakeSetup setupFake;
    FakeMenuManager menus;
    quor::gw::SetupFrontEndHost host{setupFake};
    quor::gw::menu::HudReach reach{&root, &host, &pages, &menus};
};

// Pat and Kim in the world; Pat's soldier (null when a part could not be made).
inline quor::tal2::world::GWSoldier* makeRiflemen(HudWorld& world, quor::gw::GWPlayer*& pat,
    quor::gw::GWPlayer*& kim) {
    world.makeTemplate("Camera", "hud_camera", {});
    world.makeTemplate("GWSoldier", "hud_soldier", {"addTemplate hud_camera", "soldierStandingIcon stand.tga"});
    world.makeTemplate("HandFireArms", "rifle", {"magSize 30", "numOfMag 3"});
    pat = world.player("Pat", world.object("hud_soldier", "Pat_soldier"));
    kim = world.player("Kim", world.object("hud_soldier", "Kim_soldier"));
    auto* soldier = pat ? dynamic_cast<quor::tal2::world::GWSoldier*>(pat->getVehicle()) : nullptr;
    quor::tal2::world::FireArms* rifle = world.fireArms("rifle", "Pat_rifle");
    if (!soldier || !rifle || !kim)
        return nullptr;
    EXPECT_TRUE(soldier->addItem(rifle, 1));
    soldier->inventory().setActiveItemIndex(1);
    pat->setTeam(1);
    kim->setTeam(2);
    quor::tal2::world::playerManager->setLocalHumanPlayer(pat);
    return soldier;
}

}  // namespace tarvos::test
