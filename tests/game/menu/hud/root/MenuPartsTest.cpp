// Each page, the HUD manager with its elements, the menu manager with its pages and the root menu's parts are
// made from the parts their constructors name alone, with none of the menus' slots installed: made, given the system
// and registered, none fills a slot.
#include "game/api/IClipboard.h"
#include "game/api/IMenuPages.h"
#include "game/api/ISetup.h"
#include "game/app/client/SetupFrontEndHost.h"
#include "game/menu/frontend/CreateGameMenu.h"
#include "game/menu/frontend/CustomGameMenu.h"
#include "game/menu/frontend/Filter.h"
#include "game/menu/frontend/GwLoadMenu.h"
#include "game/menu/frontend/InternetMenu.h"
#include "game/menu/frontend/LanMenu.h"
#include "game/menu/frontend/ServerInfo.h"
#include "game/menu/frontend/SingleplayerMenu.h"
#include "game/menu/hud/root/MenuParts.h"
#include "game/menu/options/OptionsPages.h"
#include "menu/api/IMenuManager.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeHud.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/ScopedSlot.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

namespace gw = quor::gw;
class MenuPartsTest : public quor::vyne::test::WidgetTest {
protected:
    // Every slot a menu once filled or read, empty.
    bool slotsEmpty() const {
        return !gw::gwMenu && !gw::hudManager && !gw::gamePlayPage && !gw::hudWeaponElement && !gw::menuPages &&
               !quor::tal2::menu::menuManager && !gw::clipboard;
    }

    ScopedSlot<gw::GwMenu*> rootSlot{gw::gwMenu, nullptr};
    ScopedSlot<gw::IHudManager*> hudSlot{gw::hudManager, nullptr};
    ScopedSlot<gw::IGamePlayPage*> pageSlot{gw::gamePlayPage, nullptr};
    ScopedSlot<gw::IHudWeaponElement*> weaponSlot{gw::hudWeaponElement, nullptr};
    ScopedSlot<gw::IMenuPages*> pagesSlot{gw::menuPages, nullptr};
    ScopedSlot<quor::tal2::menu::IMenuManager*> managerSlot{quor::tal2::menu::menuManager, nullptr};
    ScopedSlot<gw::IClipboard*> clipboardSlot{gw::clipboard, nullptr};
    ScopedSlot<gw::ISetup*> setupSlot{gw::setup, nullptr};
    ScopedSlot<gw::IOptionsPageFactory*> optionsSlot{gw::optionsPageFactory, nullptr};
};

TEST_F(MenuPartsTest, EachPageAndBothManagersAreMadeFromThePartsTheyNameAndFillNoSlot) {
    gw::menu::ServerInfo info;
    gw::menu::InternetMenu internet{info};
    gw::menu::OptionsPages options;
    // The HUD's parts reach nothing of the front end here.
    const gw::menu::HudReach reach;
    // A page made, given the system and registered (the menus' protocol), then let go.
    const auto exercise = [this](auto page) {
        page->init(&system);
        page->registerMenuData();
        page->registerMenuFunctions();
        EXPECT_TRUE(slotsEmpty());
        page.reset();
        EXPECT_TRUE(slotsEmpty());
    };
    struct Row {
        const char* name;
        std::function<void()> run;
    };
    const Row rows[] = {
        {"CreateGameMenu", [&] { exercise(std::make_unique<gw::menu::CreateGameMenu>()); }},
        {"ServerInfo", [&] { exercise(std::make_unique<gw::menu::ServerInfo>()); }},
        {"InternetMenu", [&] { exercise(std::make_unique<gw::menu::InternetMenu>(info)); }},
        {"LanMenu", [&] { exercise(std::make_unique<gw::menu::LanMenu>(info)); }},
        {"SingleplayerMenu", [&] { exercise(std::make_unique<gw::menu::SingleplayerMenu>()); }},
        {"CustomGameMenu", [&] { exercise(std::make_unique<gw::menu::CustomGameMenu>()); }},
        {"Filter",
            [&] {
                exercise(std::make_unique<gw::menu::Filter>(
                    gw::menu::Filter::Neighbours{&internet, [] { return std::string("Player"); }}));
            }},
        {"GwLoadMenu", [&] { exercise(std::make_unique<gw::menu::GwLoadMenu>()); }},
        {"Profile", [&] { exercise(options.makeProfile()); }},
        {"GeneralOptions", [&] { exercise(options.makeGeneralOptions()); }},
        {"SoundOptions", [&] { exercise(options.makeSoundOptions()); }},
        {"VideoOptions", [&] { exercise(options.makeVideoOptions()); }},
        {"Controls", [&] { exercise(options.makeControls()); }},
        {"HudManager", [&] { exercise(std::make_unique<gw::menu::HudManager>(reach)); }},
        {"MenuManager", [&] { exercise(std::make_unique<gw::menu::MenuManager>()); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.run();
    }
}

// The HUD's elements reach the root, the host and the pages in the record they are given, read when they act: the
// root and the host from the start, the pages once the root has made the menu manager and put its answers there.
TEST_F(MenuPartsTest, TheHudsElementsReachTheRecordTheyAreGivenAndNoSlot) {
    CallLog log;
    FakeGwMenu root;
    FakeSetup setupFake;
    FakeMenuPages pages{log};
    root.log = setupFake.log = &log;
    gw::SetupFrontEndHost host{setupFake};
    gw::menu::HudReach reach{&root, &host};
    gw::menu::HudManager hud{reach};
    hud.init(&system);
    hud.registerMenuData();
    hud.registerMenuFunctions();
    const auto logged = [&log](
                            const std::string& line) { return std::find(log.begin(), log.end(), line) != log.end(); };
    hud.getWeapon()->selectItem(2);
    EXPECT_TRUE(logged("setup.setItemSelection 2"));
    EXPECT_TRUE(logged("menu.playHudSelectItem"));
    hud.getSpawnInterface()->activateSpawnMenu(true);
    hud.getSpawnInterface()->update(nullptr);
    EXPECT_FALSE(logged("pages.setMenuMouse"));
    reach.pages = &pages;
    hud.getSpawnInterface()->update(nullptr);
    EXPECT_TRUE(logged("pages.setMenuMouse"));
    EXPECT_TRUE(slotsEmpty());
}

TEST_F(MenuPartsTest, TheRootsPartsAreMadeFromEachOtherAndFillNoSlot) {
    FakeGwMenu root;
    FakeSetup setupFake;
    gw::SetupFrontEndHost host{setupFake};
    std::vector<std::string> ways;
    auto parts = std::make_unique<gw::MenuParts>(
        system, root, &host, [&](const std::string& url) { ways.push_back("open " + url); },
        [&](unsigned int ms) { ways.push_back("wait " + std::to_string(ms)); }, "https://example.invalid/splash");
    EXPECT_TRUE(parts->data.registerMenuData([] { return true; }));
    parts->hud.init(&system);
    parts->hud.registerMenuData();
    parts->hud.registerMenuFunctions();
    EXPECT_TRUE(slotsEmpty());
    // The HUD's record holds the root, the host and the HUD manager; the front end's frame reaches the host.
    EXPECT_EQ(parts->reach.root, &root);
    EXPECT_EQ(parts->reach.hud, &parts->hud);
    CallLog log;
    setupFake.log = &log;
    parts->frontEnd.updateMainMenu(0.5f, 1.0f);
    EXPECT_NE(std::find(log.begin(), log.end(), "setup.updateSound 0.5"), log.end());
    EXPECT_TRUE(parts->exits.splashscreenURL());
    EXPECT_EQ(ways, (std::vector<std::string>{"open https://example.invalid/splash", "wait 1000"}));
    parts.reset();
    EXPECT_TRUE(slotsEmpty());
}

}  // namespace
}  // namespace tarvos::test
