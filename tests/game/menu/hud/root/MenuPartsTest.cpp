// Each page, the HUD manager with its elements, the menu manager with its pages and the root menu's parts are
// made from the parts their constructors name alone, with none of the menus' slots installed: made, given the system
// and registered, none fills a slot. The root's slot holders fill the slots of the parts they are given while
// they live.
#include "game/api/IClipboard.h"
#include "game/api/IMenuPages.h"
#include "game/api/IOptionsSettings.h"
#include "game/api/ISetup.h"
#include "game/api/ISinglePlayerPages.h"
#include "game/app/client/SetupFrontEndHost.h"
#include "game/menu/HeldLevels.h"
#include "game/menu/LevelManager.h"
#include "game/menu/frontend/CampaignMenu.h"
#include "game/menu/frontend/CreateGameMenu.h"
#include "game/menu/frontend/CustomGameMenu.h"
#include "game/menu/frontend/Filter.h"
#include "game/menu/frontend/GwMultiplayerLobby.h"
#include "game/menu/frontend/GwLoadMenu.h"
#include "game/menu/frontend/GwMultiplayerLobby.h"
#include "game/menu/frontend/InternetMenu.h"
#include "game/menu/frontend/LanMenu.h"
#include "game/menu/frontend/ServerInfo.h"
#include "game/menu/frontend/SingleplayerMenu.h"
#include "game/menu/frontend/SkirmishMenu.h"
#include "game/menu/hud/root/MenuManagerSlots.h"
#include "game/menu/hud/root/MenuParts.h"
#include "game/menu/options/GeneralOptions.h"
#include "game/menu/options/OptionsPages.h"
#include "game/menu/options/SoundOptions.h"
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
               !quor::tal2::menu::menuManager && !gw::clipboard && !gw::generalSettings && !gw::soundSettings &&
               !gw::videoSettings && !gw::skirmishSettings && !gw::campaignSettings && !gw::multiplayerLobby &&
               !gw::menu::levelManager;
    }

    ScopedSlot<gw::GwMenu*> rootSlot{gw::gwMenu, nullptr};
    ScopedSlot<gw::IHudManager*> hudSlot{gw::hudManager, nullptr};
    ScopedSlot<gw::IGamePlayPage*> pageSlot{gw::gamePlayPage, nullptr};
    ScopedSlot<gw::IHudWeaponElement*> weaponSlot{gw::hudWeaponElement, nullptr};
    ScopedSlot<gw::IMenuPages*> pagesSlot{gw::menuPages, nullptr};
    ScopedSlot<quor::tal2::menu::IMenuManager*> managerSlot{quor::tal2::menu::menuManager, nullptr};
    ScopedSlot<gw::IClipboard*> clipboardSlot{gw::clipboard, nullptr};
    ScopedSlot<gw::ISetup*> setupSlot{gw::setup, nullptr};
    static int logOfPrefix(const CallLog& log, const std::string& prefix) {
        return static_cast<int>(std::count_if(
            log.begin(), log.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
    }

    ScopedSlot<gw::IGeneralSettings*> generalSlot{gw::generalSettings, nullptr};
    ScopedSlot<gw::ISoundSettings*> soundSlot{gw::soundSettings, nullptr};
    ScopedSlot<gw::IVideoSettings*> videoSlot{gw::videoSettings, nullptr};
    ScopedSlot<gw::ISkirmishSettings*> skirmishSlot{gw::skirmishSettings, nullptr};
    ScopedSlot<gw::ICampaignSettings*> campaignSlot{gw::campaignSettings, nullptr};
    ScopedSlot<gw::GwMultiplayerLobby*> lobbySlot{gw::multiplayerLobby, nullptr};
    ScopedSlot<gw::menu::LevelManager*> levelsSlot{gw::menu::levelManager, nullptr};
    ScopedSlot<gw::IOptionsPageFactory*> optionsSlot{gw::optionsPageFactory, nullptr};

    // The parts a page names, writing to one log: the fake application as the host and the fake root menu.
    CallLog log;
    FakeSetup setup;
    gw::SetupFrontEndHost host{setup};
    FakeGwMenu root;
    const gw::menu::PageParts parts{&host, &root, nullptr};
    const gw::menu::PageReach around{parts};
};

TEST_F(MenuPartsTest, EachPageAndBothManagersAreMadeFromThePartsTheyNameAndFillNoSlot) {
    gw::menu::ServerInfo info;
    gw::menu::InternetMenu internet{info};
    gw::menu::OptionsPages options;
    // The options pages are made for a manager (one without parts: a test's that gives none).
    gw::menu::MenuManager menus;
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
        {"SingleplayerMenu", [&] { exercise(std::make_unique<gw::menu::SingleplayerMenu>(around)); }},
        {"CustomGameMenu", [&] { exercise(std::make_unique<gw::menu::CustomGameMenu>(parts)); }},
        {"Filter",
            [&] {
                exercise(std::make_unique<gw::menu::Filter>(
                    gw::menu::Filter::Neighbours{&internet, [] { return std::string("Player"); }}));
            }},
        {"GwLoadMenu", [&] { exercise(std::make_unique<gw::menu::GwLoadMenu>(around)); }},
        {"Profile", [&] { exercise(options.makeProfile(menus)); }},
        {"GeneralOptions", [&] { exercise(options.makeGeneralOptions(menus)); }},
        {"SoundOptions", [&] { exercise(options.makeSoundOptions(menus)); }},
        {"VideoOptions", [&] { exercise(options.makeVideoOptions(menus)); }},
        {"Controls", [&] { exercise(options.makeControls(menus)); }},
        {"HudManager", [&] { exercise(std::make_unique<gw::menu::HudManager>(reach)); }},
        {"MenuManager",
            [&] { exercise(std::make_unique<gw::menu::MenuManager>(gw::menu::MenuManager::PageMakers{}, parts)); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.run();
    }
    {
        gw::GwMultiplayerLobby lobby{gw::GwMultiplayerLobby::Neighbours{}};
        gw::menu::LevelManager levels;
        EXPECT_TRUE(slotsEmpty()) << "the lobby and the level list";
    }
    EXPECT_TRUE(slotsEmpty());
}

TEST_F(MenuPartsTest, TheOptionsPagesReachTheHostTheRootAndTheHudTheManagerWasGivenWithNoSlotFilled) {
    CallLog log;
    FakeSetup application;
    application.language = "German";
    gw::SetupFrontEndHost host{application};
    FakeRootMenu root{log};
    FakeHud hud{log};
    gw::menu::OptionsPages options;
    ScopedSlot<gw::IOptionsPageFactory*> madeOptions{gw::optionsPageFactory, &options};
    gw::menu::MenuManager menus{{}, gw::menu::PageParts{&host, &root, &hud}};
    auto& sound = *static_cast<gw::menu::SoundOptions*>(menus.getSoundOptions());
    auto& general = *static_cast<gw::menu::GeneralOptions*>(menus.getGeneralOptions());
    EXPECT_EQ(sound.getDefaultLanguage(), "German") << "the host's language";
    sound.setMusicOnOff(1);
    general.setToolTip(true);
    EXPECT_EQ(logOfPrefix(log, "menu.setMusicReady"), 1) << "the root told";
    EXPECT_EQ(logOfPrefix(log, "hud.enableToolTipText"), 1) << "the HUD's tool tips";
    EXPECT_TRUE(slotsEmpty());
}

TEST_F(MenuPartsTest, TheRootsHoldersFillTheSlotsOfThePagesAndLevelsTheyHoldUntilTheyEnd) {
    gw::menu::OptionsPages options;
    ScopedSlot<gw::IOptionsPageFactory*> madeOptions{gw::optionsPageFactory, &options};
    gw::menu::MenuManager menus;
    EXPECT_TRUE(slotsEmpty()) << "the manager and its pages fill none";
    {
        const gw::menu::MenuManagerSlots slots{menus};
        EXPECT_NE(gw::generalSettings, nullptr);
        EXPECT_EQ(gw::generalSettings, dynamic_cast<gw::IGeneralSettings*>(menus.getGeneralOptions()));
        EXPECT_EQ(gw::soundSettings, dynamic_cast<gw::ISoundSettings*>(menus.getSoundOptions()));
        EXPECT_EQ(gw::videoSettings, dynamic_cast<gw::IVideoSettings*>(menus.getVideoOptionsPage()));
        EXPECT_EQ(gw::skirmishSettings, &menus.getSinglePlayer()->skirmish());
        EXPECT_EQ(gw::campaignSettings, &menus.getSinglePlayer()->campaign());
    }
    EXPECT_TRUE(slotsEmpty());
    {
        gw::menu::HeldLevels levels;
        levels.make("Tarvos/Levels/");
        ASSERT_NE(levels.get(), nullptr);
        EXPECT_EQ(gw::menu::levelManager, levels.get());
        levels.reset();
        EXPECT_EQ(gw::menu::levelManager, nullptr);
    }
    // A holder whose slot another has filled since leaves it as it is.
    gw::menu::LevelManager other;
    {
        gw::menu::HeldLevels levels;
        levels.make("Tarvos/Levels/");
        gw::menu::levelManager = &other;
    }
    EXPECT_EQ(gw::menu::levelManager, &other);
    gw::menu::levelManager = nullptr;
}

// With no slot installed, what the single-player pages, the custom-game page and the loading screen do reaches the
// host and the root menu they were given, and the loading screen of the manager that made them.
TEST_F(MenuPartsTest, TheSinglePlayerPagesAndTheLoadingScreenReachThePartsTheyAreGiven) {
    setup.log = &log;
    root.log = &log;
    setup.modId = "tarvos";
    setup.customGameList.resize(2);
    gw::menu::MenuManager manager({}, parts);
    manager.init(&system);
    manager.registerMenuData();
    manager.registerMenuFunctions();
    gw::menu::SingleplayerMenu& single = *manager.getSinglePlayer();
    struct Row {
        const char* name;
        std::function<void()> act;
        CallLog calls;
    };
    const Row rows[] = {
        {"single player cancelled", [&] { single.cancelSinglePlayer(); },
            {"menu.setNextInterface 0", "menu.stopMusic", "menu.playMusic 1", "setup.setMenuActive 1"}},
        {"skirmish done", [&] { single.skirmish().doneSkirmish(); }, {"setup.restartTarvosexe +goToInterface 0 | "}},
        {"custom game switched",
            [&] {
                manager.getCustomGame()->initCustomGame();
                manager.getCustomGame()->activateCustomGame();
            },
            {"setup.restartTarvosexe +goToInterface 8 | "}},
        {"load cancelled", [&] { manager.getLoadPage()->cancelLoading(); },
            {"setup.setMenuActive 1", "menu.setNextInterface 0", "menu.stopMusic", "menu.playMusic 1"}},
    };
    for (const Row& row : rows) {
        log.clear();
        row.act();
        EXPECT_EQ(log, row.calls) << row.name;
    }
    single.loadSinglePlayer();
    EXPECT_EQ(manager.getLoadPage()->getLoadState(), 1) << "the manager's loading screen";
    EXPECT_TRUE(slotsEmpty());
}

// With no slot installed, the multiplayer pages and the lobby reach the root and the host they were given.
TEST_F(MenuPartsTest, TheMultiplayerPagesAndTheLobbyReachOnlyTheRootAndTheHostTheyAreGiven) {
    root.log = &log;
    setup.log = &log;
    gw::menu::MenuManager manager({}, parts);
    manager.init(&system);
    manager.registerMenuData();
    manager.registerMenuFunctions();
    EXPECT_EQ(manager.getParts().manager, &manager);
    EXPECT_EQ(manager.getParts().pages, &manager.getPageAnswers());

    // Hosting with no level chosen: the map list is cleared through the host, the refusal is the root's.
    gw::menu::CreateGameMenu& create = *manager.getCreateGame();
    create.setComputerName([](std::string& name) { return !(name = "Box").empty(); });
    EXPECT_FALSE(create.hostGame());
    EXPECT_EQ(log, (CallLog{"setup.clearMapList", "menu.showErrorDialog ERROR_SERVER_LIST",
                       "menu.playMenuInvalid"}));

    // The browsers' internet flag is the given root's, for the server information page and the lobby alike.
    gw::GwMultiplayerLobby lobby{gw::GwMultiplayerLobby::Neighbours{&root, &system, nullptr, nullptr, nullptr, nullptr,
        nullptr, &host, &manager}};
    for (const bool internet : {true, false}) {
        root.internetJoin = internet;
        EXPECT_EQ(manager.getServerInfo()->isInternetJoin(), internet);
        EXPECT_EQ(lobby.isInternetJoin(), internet);
    }
    // A lost connection clears the flag through the manager's answers.
    root.internetJoin = true;
    manager.getPageAnswers().clearInternetJoinFlag();
    EXPECT_FALSE(root.internetJoin);
    EXPECT_TRUE(slotsEmpty());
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
