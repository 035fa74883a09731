/*
 * Wires a HUD frame to everything it talks to and puts those objects in the global slots for the
 * length of a test. The order of declaration carries the wiring: the log comes first, then the
 * fakes, the reach that passes them on, the HUD manager built from the reach, and the frame last.
 * The constructor closes the circle by giving the reach its HUD, then publishes the menu data and
 * makes the players. A test changes a player or a fake, runs a frame, and reads the result from
 * the frame's fields, the published variables or the log.
 */
#pragma once
// The HUD's frame over the HUD world with the real HUD manager and its elements, the root's message lines and
// sounds and the real map node, and the root menu, the option pages, the load menu, the setup and the volume groups faked:
// Pat (team 1) is the local player in a soldier of his own, Kim (team 2) another.
#include "game/api/GameStatus.h"
#include "game/app/client/SetupFrontEndHost.h"
#include "game/menu/hud/DebriefingMenu.h"
#include "game/menu/hud/HudFrame.h"
#include "game/menu/hud/HudManager.h"
#include "game/menu/hud/IgnoreList.h"
#include "game/menu/hud/MenuMapNode.h"
#include "game/menu/hud/MessageLines.h"
#include "game/menu/hud/Radio.h"
#include "game/menu/hud/RootMenuSound.h"
#include "game/menu/hud/Score.h"
#include "game/menu/hud/Soldier.h"
#include "game/menu/hud/SpawnInterface.h"
#include "game/menu/hud/ToolTipManager.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakeMenus.h"
#include "tests/fakes/FakeSound.h"
#include "tests/game/menu/hud/HudFixture.h"
#include "world/api/WorldPref.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"
#include "world/template/FreeCamera.h"

#include <algorithm>
#include <memory>

namespace quor::vyne::test {

class HudFrameTest : public HudTest {
protected:
    using CallLog = tarvos::test::CallLog;
    template <class T>
    using ScopedSlot = tarvos::test::ScopedSlot<T>;

    // Does what needs the finished members: joins them up, registers the menu data, then creates
    // the templates and the players that use them.
    HudFrameTest() {
        root.log = &log;
        root.mapNode = &map;
        root.startingGame = 2;
        setupFake.log = &log;
        // The manager is built from the reach and the reach points back at the manager, so this
        // half of the link can be set only after both exist.
        reach.hud = hud.get();
        hud->init(&system);
        hud->registerMenuData();
        hud->registerMenuFunctions();
        gw::menu::MenuPublisher publish(system, gw::menu::MenuPublisher::Flavour::Root);
        lines.registerMenuData(publish);
        // Comes before the soldier, whose template adds "eye" by name.
        world.makeTemplate("Camera", "eye", {});
        world.makeTemplate("GWSoldier", "soldier",
            {"addTemplate eye", "soldierStandingIcon stand.tga", "soldierCrouchIcon crouch.tga",
                "soldierProneIcon prone.tga", "ticketIcon ticket.tga", "teamFlagIcon flag.tga"});
        pat = world.player("Pat", world.object("soldier", "Pat_soldier"));
        kim = world.player("Kim", world.object("soldier", "Kim_soldier"));
        // When a player could not be made, the setup skips the steps that would read through a
        // null pointer.
        if (pat && kim) {
            pat->setTeam(1);
            kim->setTeam(2);
            tal2::world::playerManager->setLocalHumanPlayer(pat);
        }
        // The local player is known in two places, the player manager and the root menu. A test
        // that swaps the player has to change both.
        root.localPlayer = pat;
        world.game.setGameStatus(gw::GSPlaying);
        // The map size is static and outlives the test, so the destructor sets both sides to 4096
        // again.
        tal2::WorldPref::mWorldMapSizeX = tal2::WorldPref::mWorldMapSizeZ = 800.0f;
    }
    ~HudFrameTest() override { tal2::WorldPref::mWorldMapSizeX = tal2::WorldPref::mWorldMapSizeZ = 4096.0f; }

    // Runs one frame for Pat, looking along +z, and passes on the angle that updateHud returns.
    float frame(float seconds = 0.1f) { return hudFrame.updateHud(seconds, 1.0f, pat, tal2::Vec3(0, 0, 1)); }
    gw::menu::SpawnInterface& spawn() { return *hud->getSpawnInterface(); }
    // The queued tool tips' numbers with their key-string counts ("2:5").
    std::vector<std::string> queued() {
        // Lists the tips still waiting. The one on show has already left the queue and does not
        // appear.
        std::vector<std::string> tips;
        for (gw::menu::ToolTip* tip : hud->getToolTipManager()->getActiveToolTipList())
            tips.push_back(std::to_string(tip->m_index) + ":" + std::to_string(tip->m_keyCount));
        return tips;
    }
    std::string status() { return text("StatusMessage/StatusMessage"); }
    // Needs the whole line to match, arguments included; a mere prefix finds nothing.
    bool logged(const std::string& line) { return std::find(log.begin(), log.end(), line) != log.end(); }

    // A fresh HUD in the slots.
    void remakeHud() {
        // The assignment destroys the old manager, so the reach and the three slots must be
        // pointed at the new one straight after. The new HUD is not initialised here, and hudFrame
        // stays bound to the former manager: a test that calls this has to init the HUD and build
        // a HudFrame of its own.
        hud = std::make_unique<gw::menu::HudManager>(reach);
        reach.hud = hud.get();
        hudSlot.set(hud.get());
        pageSlot.set(hud.get());
        weaponSlot.set(hud->getWeapon());
    }

    CallLog log;
    tarvos::test::FakeGwMenu root;
    tarvos::test::FakeMenuPages pages{log};
    tarvos::test::FakeSetup setupFake;
    tarvos::test::FakeMenuManager menus;
    tarvos::test::FakeGroupVolumes volumes{log};
    ScopedSlot<gw::GwMenu*> rootSlot{gw::gwMenu, &root};
    ScopedSlot<gw::IMenuPages*> pagesSlot{gw::menuPages, &pages};
    ScopedSlot<gw::ISetup*> setupSlot{gw::setup, &setupFake};
    ScopedSlot<tal2::menu::IMenuManager*> menusSlot{tal2::menu::menuManager, &menus};
    ScopedSlot<gw::IGroupVolumeManager*> volumesSlot{gw::groupVolumeManager, &volumes};
    gw::SetupFrontEndHost host{setupFake};
    gw::menu::HudReach reach{&root, &host, &pages, &menus};
    gw::MenuMapNode map{system, root, reach, {}};
    // Must stand above the slots below, which take its address and its weapon element while they
    // are built.
    std::unique_ptr<gw::menu::HudManager> hud = std::make_unique<gw::menu::HudManager>(reach);
    // What the root menu puts in the slots of its HUD.
    ScopedSlot<gw::IHudManager*> hudSlot{gw::hudManager, hud.get()};
    ScopedSlot<gw::IGamePlayPage*> pageSlot{gw::gamePlayPage, hud.get()};
    ScopedSlot<gw::IHudWeaponElement*> weaponSlot{gw::hudWeaponElement, hud->getWeapon()};
    gw::IgnoreList ignore;
    gw::RootMenuSound voice{root, reach};
    gw::MessageLines lines{system, root, reach, voice, ignore};
    gw::HudFrame hudFrame{system, root, reach, *hud, lines, voice};
    gw::GWPlayer* pat = nullptr;
    gw::GWPlayer* kim = nullptr;
};

}  // namespace quor::vyne::test
