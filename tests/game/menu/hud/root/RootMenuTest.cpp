// The root menu object's life and interfaces: what construction makes in its order, the menu files a mask
// loads and the interface each switch shows (with the relaunch's way to the main menu), a missing path node,
// the map put after "MapPath", the pointer moved by the game input, the sample the controls page takes, and the
// slots through which the game reaches it and its parts.
#include "game/menu/hud/root/GameFrontEnd.h"
#include "game/menu/options/Controls.h"
#include "game/menu/options/OptionsPages.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/GwLocaleData.h"
#include "io/api/GamePath.h"
#include "menu/ValueData.h"
#include "menu/engine/Tal2System.h"
#include "platform/host/Display.h"
#include "platform/mac/client/Window.h"
#include "tests/fakes/FakeEventSource.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakeInputDevices.h"
#include "tests/game/menu/hud/root/RootMenuFixture.h"
#include "tools/content/LexiconWriter.h"

#include <cmath>
#include <numbers>

namespace tarvos::test {
namespace {

using quor::gw::MenuInterface;
using quor::gw::RootMenu;
using quor::tal2::tool::LexiconWriter;

// Builds the bytes of a lexicon with a heading row and one entry. The second heading is the
// language's name, which has to match the language the setup reports for the entry's text to be
// found.
std::string lexicon(const char* key, const char* text) {
    return LexiconWriter({LexiconWriter::row({"Key", "English"}), LexiconWriter::row({key, text})}).bytes();
}

// The order inside the constructor is seen from within: the filter page's factory and its data
// callback run while the root is being made and note what exists by then. The call log then shows
// the order of the pages' registrations.
TEST_F(RootMenuTest, ConstructionMakesEachPartAfterWhatItUses) {
    // The two paths differ only in the case of their first folder and give the same key different
    // texts. Both must be loaded, and the text that getString() returns tells which one wins.
    pixels.file("Mods/TARVOS/LexiconAll.dat", lexicon("TITLE", "base"));
    pixels.file("mods/TARVOS/LexiconAll.dat", lexicon("TITLE", "mod"));
    setupFake.language = "English";
    FakeShell shell{log};
    shell.version = "1.61 build 7";
    ScopedSlot<quor::gw::IShell*> shellSlot{quor::gw::shell, &shell};
    // Both variables are written by the callbacks during make(), so they have to be declared
    // before it and outlive it. Their start values are the failing ones: a callback that did not
    // run would fail the checks.
    quor::gw::GwMenu* rootWhilePagesAreMade = nullptr;
    bool rootDataBeforePages = false;
    auto made = services();
    made.pages.filter = [&] {
        // Pages may ask for the root through the slot while they are being made, so the slot has
        // to be filled before the first factory runs, not at the end of construction.
        rootWhilePagesAreMade = quor::gw::gwMenu;
        auto page = std::make_unique<RecordingPage<quor::gw::menu::Filter>>(log, "filter");
        page->onData = [&] {
            // The root's own data and the HUD's are published before any page's.
            rootDataBeforePages = system->findNamedObject("Version") && system->findNamedObject("Chat/ChatMessages");
            return true;
        };
        return page;
    };
    RootMenu& menu = make(std::move(made));
    EXPECT_EQ(rootWhilePagesAreMade, &menu);
    EXPECT_EQ(quor::gw::gwMenu, &menu);
    EXPECT_TRUE(rootDataBeforePages);
    const auto done = std::find(log.begin(), log.end(), "serverInfo.done");
    // Stops the test if the entry is missing, since stepping back from the log's end would compare
    // some unrelated last entry.
    ASSERT_NE(done, log.end());
    EXPECT_EQ(*std::prev(done), "loadMenu.functions") << "done follows every page's registration";
    // The mod's lexicon over the base one.
    quor::vyne::GwLocaleData* locale = menu.data().getLocale();
    ASSERT_NE(locale, nullptr);
    EXPECT_EQ(locale->lexiconCount(), 2u);
    std::wstring title;
    EXPECT_TRUE(locale->getString("TITLE", title));
    EXPECT_EQ(title, L"mod");
    EXPECT_EQ(menu.getVersionText(), "1.61 build 7");
    EXPECT_EQ(quor::gw::menu::get(*system, menu.data().Version.data), "1.61 build 7");
    quor::vyne::GwListBoxData* chat = menu.lines().getChatMessages();
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->getChatOutline());
    EXPECT_EQ(menu.getTimeUntilMessageRemoved(), 5.0f);
    // The settings no script gave yet.
    EXPECT_EQ(menu.settings().getRadioTimeoutTime(), 5.0f);
    EXPECT_EQ(menu.settings().getRadioFlashTime(), 3.0f);
    EXPECT_EQ(menu.settings().getPlayerHitFlashTime(), 0.5f);
    // Taking the root down empties the slot and stops hosting through the create-game page, so
    // that page has to be still alive at this point of the destruction.
    root.reset();
    EXPECT_EQ(quor::gw::gwMenu, nullptr);
    EXPECT_NE(std::find(log.begin(), log.end(), "createGame.stopHost"), log.end()) << "hosting stops first";
}

// A factory that returns null makes create() give up: it reports one error, asks the program to
// quit and returns null, so callers have to test the result before using it.
TEST_F(RootMenuTest, AMenuSystemThatCannotBeMadeEndsTheStart) {
    auto made = services();
    made.makeSystem = [] { return nullptr; };
    DebugCapture debug;
    EXPECT_EQ(RootMenu::create(std::move(made)), nullptr);
    EXPECT_EQ(debug.errors(), std::vector<std::string>{"GwMenu init fails"});
    EXPECT_TRUE(setupFake.quit);
}

TEST_F(RootMenuTest, ANormalStartShowsTheMainMenuFirstAndARelaunchTheLoadingScreen) {
    // The masks 7 and 6 differ in their lowest bit. With it set the start is a normal one and the
    // main menu comes up; without it the start counts as a relaunch and the loading screen does.
    RootMenu& menu = started(7);
    EXPECT_EQ(menu.getInterface(), MenuInterface::MainMenu);
    EXPECT_EQ(system->textureGroup, 1);
    EXPECT_EQ(loads("Tarvos"), 1);
    EXPECT_EQ(loads("InGame"), 1);
    EXPECT_EQ(loads("LoadMenu"), 1);
    EXPECT_EQ(opened("Tarvos"), 1) << "the file is read";
    // A switch takes two steps: setNextInterface() notes the wish and paint() carries it out. The
    // texture group follows the interface shown: 1 for the main menu, 2 in the game, 4 for the
    // loading screen.
    menu.setNextInterface(MenuInterface::InGame);
    menu.paint(nullptr);
    EXPECT_EQ(system->textureGroup, 2);
    menu.setNextInterface(MenuInterface::MainMenu);
    menu.paint(nullptr);
    EXPECT_EQ(loads("Tarvos"), 1) << "a normal start keeps the main menu loaded";

    root.reset();
    RootMenu& relaunched = started(6);
    EXPECT_EQ(relaunched.getInterface(), MenuInterface::LoadingScreen);
    EXPECT_EQ(system->textureGroup, 4);
    // Two rounds are needed to tell a reload at each switch from a single late load: the count has
    // to be 2 after the first pass and 3 after the second.
    for (int time = 1; time <= 2; ++time) {
        relaunched.setNextInterface(MenuInterface::MainMenu);
        relaunched.paint(nullptr);
        EXPECT_EQ(loads("Tarvos"), 1 + time) << "each switch to the main menu loads it again";
        relaunched.setNextInterface(MenuInterface::LoadingScreen);
        relaunched.paint(nullptr);
    }
}

// After a relaunch the loading screen stays until start-up's loading has ended (the first update); then a game
// that goes on keeps it, and otherwise the page the relaunch opened, or the main menu, follows.
TEST_F(RootMenuTest, ARelaunchLeavesTheLoadingScreenForItsPageOnceStartUpHasLoaded) {
    // The starting game decides first: 2 and 3 are the multiplayer starts and hold the loading
    // screen. With -1 no game is under way, and the main menu follows, with Navigate set to the
    // page asked for or left at -1.
    const struct {
        const char* what;
        int page;  // -1: no "+goToInterface"
        int startingGame;
        MenuInterface interfaceAfter;
        int navigate;  // -1: no page asked for
    } cases[] = {
        {"+goToInterface 3", 3, -1, MenuInterface::MainMenu, 3},
        {"no page", -1, -1, MenuInterface::MainMenu, -1},
        {"a join", -1, 2, MenuInterface::LoadingScreen, -1},
        {"a host", -1, 3, MenuInterface::LoadingScreen, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CallLog pagesLog;
        FakeMenuPages menuPagesFake{pagesLog};
        writeMenus();
        // The front end owns the root it creates, so the reference taken from it below is good
        // until deleteRootMenu() at the end of the pass.
        quor::gw::GameFrontEnd front(services());
        ASSERT_TRUE(front.createRootMenu());
        RootMenu& menu = *front.root();
        // The options' loading updates the root before its menus are loaded.
        menu.update();
        // The update made before this call must not count as the one that ends start-up's loading.
        // If it did, the paints below would already leave the loading screen.
        menu.loadMenus(6);
        menu.frontEnd().StartingGame = c.startingGame;
        if (c.page >= 0) {
            // The page answers through the record the root gives the HUD's parts.
            menu.hudReach().pages = &menuPagesFake;
            // The fake has to be in the record before this call, because page 3 asks the pages to
            // prepare the create-game page, and the count below looks for that request in the
            // fake's log.
            front.goToInterface(c.page);
        }
        // Painting alone must not move the relaunch on, however often it happens. Two update and
        // paint rounds follow before the result is read, so a join or a host has to hold the
        // loading screen through both.
        menu.paint(nullptr);
        menu.paint(nullptr);
        EXPECT_EQ(menu.getInterface(), MenuInterface::LoadingScreen) << "before the first update";
        menu.update();
        menu.paint(nullptr);
        menu.update();
        menu.paint(nullptr);
        EXPECT_EQ(menu.getInterface(), c.interfaceAfter);
        EXPECT_EQ(menu.frontEnd().Navigate, c.navigate);
        EXPECT_EQ(std::count(pagesLog.begin(), pagesLog.end(), "pages.initCreateGame"), c.page == 3 ? 1 : 0);
        front.deleteRootMenu();
    }
}

TEST_F(RootMenuTest, AMissingPathIsReportedAndTheInterfaceStillChanges) {
    // The first argument leaves the path node out of the menu files that are written.
    writeMenus(false);
    RootMenu& menu = make();
    menu.loadMenus(7);
    // The capture starts after the loading, so the list compared below holds what this one paint
    // reports: first the failed lookup, then paint()'s own message.
    DebugCapture debug;
    menu.paint(nullptr);
    EXPECT_EQ(menu.getInterface(), MenuInterface::MainMenu);
    EXPECT_EQ(debug.errors(),
        (std::vector<std::string>{"Path::TarvosMenu not found", "GWMenu::paint() path not found"}));
}

// The map is linked behind "MapPath" while the menus are in use, and three switches give the root
// several chances to link it again. A second link would put the map behind itself, and a walk
// along the nodes would then not end.
TEST_F(RootMenuTest, TheMapGoesAfterMapPathOnceAndNowhereWithoutIt) {
    for (bool withMapPath : {true, false}) {
        SCOPED_TRACE(withMapPath ? "with MapPath" : "without");
        writeMenus(true, withMapPath);
        FakeMapMenuNode* map = nullptr;
        auto made = services();
        made.mapNode = [&](quor::vyne::System&) {
            // The plain pointer is kept so that the test can look at the node later. The same
            // object fills both places of the MapNode.
            map = new FakeMapMenuNode(log);
            return RootMenu::MapNode{map, map};
        };
        RootMenu& menu = make(std::move(made));
        // The root hands out the picture node from its construction on, before any menu file is
        // loaded and whether or not the map finds a place in the tree.
        EXPECT_EQ(menu.getMapPictureNode(), map);
        menu.loadMenus(7);
        for (MenuInterface next : {MenuInterface::InGame, MenuInterface::MainMenu, MenuInterface::InGame})
            menu.setNextInterface(next), menu.paint(nullptr);
        auto* mapPath = quor::vyne::classCast<quor::vyne::Node>(system->findNamedObject("MapPath"));
        if (withMapPath) {
            ASSERT_NE(mapPath, nullptr);
            EXPECT_EQ(mapPath->nextNode(0), map);
            EXPECT_EQ(map->nextNode(0), nullptr) << "linked once: the map does not point back at itself";
        }
        // Linked, the menu tree owns the map; left out, nobody does.
        if (!withMapPath)
            delete map;
        // The root goes within the pass, so the next one starts from the menu files written
        // without "MapPath".
        root.reset();
    }
}

TEST_F(RootMenuTest, ThePointerFollowsTheMouseLookWithinTheScreenAndOnlyItsValidInputs) {
    RootMenu& menu = started(7);
    menu.startInitEffect();
    menu.frontEnd().InitEffect = 2;
    menu.paint(nullptr);
    ASSERT_TRUE(menu.pointerShown());
    quor::tal2::io::GameInput input;
    input.setInputIsMapped(quor::tal2::io::GIMouseLookX, true);
    input.setInputIsMapped(quor::tal2::io::GIMouseLookY, true);
    // One unit of mouse look moves the pointer 40 units here. 1000 would carry it to 40000, so x
    // stops at 400, the right edge of a space 800 wide about its middle; -2 gives -80, which is
    // inside and stays as it is.
    input.setInput(quor::tal2::io::GIMouseLookX, 1000.0f);
    input.setInput(quor::tal2::io::GIMouseLookY, -2.0f);
    menu.setGameInput(0.03f, input);
    EXPECT_EQ(system->pointerPosition().x, 400.0f);
    EXPECT_EQ(system->pointerPosition().y, -80.0f);
    // Unmapped (its validity bit clear), the value counts as nothing.
    quor::tal2::io::GameInput unmapped;
    // The pointer keeps the place it had: a sample without valid inputs neither moves it nor puts
    // it back to the centre.
    menu.setGameInput(0.03f, unmapped);
    EXPECT_EQ(system->pointerPosition().x, 400.0f);
    EXPECT_EQ(system->pointerPosition().y, -80.0f);
    menu.frontEnd().InitEffect = 0;
    menu.paint(nullptr);
    EXPECT_FALSE(menu.pointerShown()) << "the pointer shows only while InitEffect is 2";
}

// The system pointer over the game's window (the pixels' own): where it moves to, the menu's pointer goes, and the
// mouse's movement of that same move, read a frame later, does not move it on. Off the window, the movement moves it.
TEST_F(RootMenuTest, ThePointerGoesWhereTheSystemPointerMovedAndThatMovesOwnMovementDoesNotMoveItAgain) {
    // The test needs the window's real bounds to place the system pointer, so it is skipped where
    // no window could be opened.
    HWND_Mac* window = HWND_Mac::GetMainHWND();
    if (!window || !window->hostWindow())
        GTEST_SKIP() << "the pixels opened no window";
    const tarvos::host::ScreenRect area = tarvos::host::display().contentBounds(window->hostWindow());
    FakeEventSource source;
    // Removes the event source on every way out of the test, a failed assertion included. It is
    // declared after the source, so it is destroyed first and the host is not left with a pointer
    // to a dead object.
    struct Installed {
        explicit Installed(FakeEventSource& source) { tarvos::host::setEventSource(&source); }
        ~Installed() { tarvos::host::setEventSource(nullptr); }
    } installed{source};
    RootMenu& menu = started(7);
    menu.frontEnd().InitEffect = 2;
    menu.paint(nullptr);
    quor::tal2::io::GameInput still;
    quor::tal2::io::GameInput movement;
    movement.setInputIsMapped(quor::tal2::io::GIMouseLookX, true);
    movement.setInputIsMapped(quor::tal2::io::GIMouseLookY, true);
    movement.setInput(quor::tal2::io::GIMouseLookX, 3.0f);
    movement.setInput(quor::tal2::io::GIMouseLookY, 1.0f);
    const auto at = [&] { return std::pair{system->pointerPosition().x, system->pointerPosition().y}; };
    // The window's middle, then a twentieth in from its left and three quarters down: (-360, 150) in the menu's
    // 800 x 600 units about their middle.
    source.h = area.left + area.width() / 2, source.v = area.top + area.height() / 2;
    // This sample gives the system pointer a known place, so that the next one counts as a move
    // from there.
    menu.setGameInput(0.03f, still);
    // The place on the window is scaled to menu units and taken from the middle: 800 / 20 - 400 =
    // -360 across and 600 * 3 / 4 - 300 = 150 down.
    source.h = area.left + area.width() / 20, source.v = area.top + area.height() * 3 / 4;
    menu.setGameInput(0.03f, still);
    EXPECT_EQ(at(), (std::pair{-360.0f, 150.0f})) << "the pointer is not where the system pointer moved";
    // The system pointer has not moved since, so this movement belongs to the move already
    // followed. Added on top, it would put the pointer at (-240, 190).
    menu.setGameInput(0.03f, movement);
    EXPECT_EQ(at(), (std::pair{-360.0f, 150.0f})) << "the move's own movement moved the pointer again";
    // Ten pixels left of and above the window there is no place to follow, so the movement counts:
    // 3 * 40 = 120 takes x from -360 to -240, and 1 * 40 takes y from 150 to 190.
    source.h = area.left - 10, source.v = area.top - 10;
    menu.setGameInput(0.03f, movement);
    EXPECT_EQ(at(), (std::pair{-240.0f, 190.0f})) << "off the window, the movement moves the pointer";
}

TEST_F(RootMenuTest, HeadingsZoomAndShowEvent) {
    constexpr float pi = std::numbers::pi_v<float>;
    const quor::tal2::Vec3 origin(0, 0, 0);
    // Between the axes the angle grows from the -x side towards +z: (-1, 1) gives pi / 4 and (1,
    // 1) gives 3 pi / 4. Where x or z is 0 the result is 3 pi / 2 in all four directions.
    const struct {
        float x, z, angle;
    } headings[] = {{-1, 1, pi / 4}, {1, 1, 3 * pi / 4}, {1, -1, 5 * pi / 4}, {-1, -1, 7 * pi / 4}, {0, 1, 3 * pi / 2},
        {1, 0, 3 * pi / 2}, {0, -1, 3 * pi / 2}, {-2, 0, 3 * pi / 2}};
    for (const auto& h : headings)
        EXPECT_NEAR(RootMenu::toAngle(origin, quor::tal2::Vec3(h.x, 0, h.z)), h.angle, 1e-6f) << h.x << ", " << h.z;

    RootMenu& menu = make();
    // The zoom has three levels and starts at the middle one: 1 goes to 2, 2 wraps to 0, and 0
    // goes back to 1.
    std::vector<int> zooms{menu.getMapZoomLevel()};
    for (int i = 0; i < 3; ++i)
        menu.toggleMapZoomLevel(), zooms.push_back(menu.getMapZoomLevel());
    EXPECT_EQ(zooms, (std::vector<int>{1, 2, 0, 1}));

    menu.frame().IsMainMenu = true;
    menu.postShowEvent();
    EXPECT_EQ(menu.frontEnd().getShowCountdown(), 0.0f) << "not while the main menu shows";
    menu.frame().IsMainMenu = false;
    menu.postShowEvent();
    EXPECT_EQ(menu.frontEnd().getShowCountdown(), 2.0f);
    // Lets part of the delay run off. The value is read back afterwards, and a second
    // postShowEvent() must leave it alone; starting over would set it to 2 again.
    menu.frontEnd().updateMainMenu(0.5f, 1.0f);
    const float running = menu.frontEnd().getShowCountdown();
    menu.postShowEvent();
    EXPECT_EQ(menu.frontEnd().getShowCountdown(), running) << "not while the delay runs";
}

TEST_F(RootMenuTest, TheSlotReachesEachPartsShare) {
    RootMenu& menu = make();
    // The calls go in through the global slot and are checked on the part that keeps the value,
    // which shows that the root passes them on and does not hold a copy of its own.
    quor::gw::GwMenu& slot = *quor::gw::gwMenu;
    slot.setChatMessageSize(5);
    EXPECT_EQ(menu.lines().getChatMessageSize(), 5);
    slot.setMenuMusicFilename("menu.bik");
    slot.setAxisChatColor(quor::tal2::Vec3(0.25f, 0.5f, 1.0f));
    EXPECT_EQ(menu.lines().getAxisChatColor().y, 0.5f);
    slot.setMenuSwitch("ShowIngameChat", true);
    EXPECT_TRUE(menu.data().ShowIngameChat);
    slot.setMenuSwitch("IsMainMenu", false);
    EXPECT_FALSE(slot.getMenuSwitch("IsMainMenu"));
    slot.setMenuMode(2);
    EXPECT_EQ(menu.frame().mMenuMode, 2);
    slot.setRadioFlashTime(1.5f);
    EXPECT_EQ(menu.settings().getRadioFlashTime(), 1.5f);
    slot.setBulletsFired("K98", 10);
    // The second count is dropped: an entry is made when the name is new and is not overwritten,
    // so the 10 stays.
    slot.setBulletsFired("K98", 12);
    EXPECT_EQ(slot.getPlayerStats()->bulletsFired.at("K98"), 10) << "a name keeps its first count";
    EXPECT_EQ(slot.getChatMessages(), menu.lines().getChatMessages());
    // Through the callers' own interfaces: the console's chat size, and the operations two groups ask, answered
    // once by the root.
    quor::gw::menuConsole()->setChatMessageSize(6);
    EXPECT_EQ(menu.lines().getChatMessageSize(), 6);
    // Checked for null first, since the comparisons below would also hold if all the interfaces
    // answered null.
    ASSERT_NE(slot.getMapPictureNode(), nullptr);
    EXPECT_EQ(quor::gw::menuNotices()->getMapPictureNode(), slot.getMapPictureNode());
    EXPECT_EQ(quor::gw::menuConsole()->getMapPictureNode(), slot.getMapPictureNode());
    EXPECT_EQ(quor::gw::menuWorld()->getLocalPlayer(), quor::gw::menuFrame()->getLocalPlayer());
    // -1 means that no game is starting. 0, 1 and 4 are single player, with 1 and 4 the campaign
    // starts, and 2 and 3 are multiplayer. 7 counts as started but belongs to neither kind, and
    // its number still comes back unchanged.
    for (int starting : {-1, 0, 1, 2, 3, 4, 7}) {
        menu.frontEnd().StartingGame = starting;
        EXPECT_EQ(slot.gameStarted(), starting != -1);
        EXPECT_EQ(slot.startingCampaign(), starting == 1 || starting == 4) << starting;
        EXPECT_EQ(slot.isMultiplayerGame(), starting == 2 || starting == 3) << starting;
        EXPECT_EQ(slot.isSingleplayerGame(), starting == 0 || starting == 1 || starting == 4) << starting;
        EXPECT_EQ(quor::gw::startNumber(slot.getStartingGame()), starting) << "the menu variable's number";
    }
}

TEST_F(RootMenuTest, TheRootFillsTheGamesSlotsWithItsPartsWhileItLives) {
    // These three slots are set to null before the root is made, so whatever they hold afterwards
    // was put there by the root.
    const ScopedSlot<quor::gw::IHudManager*> hudSlot{quor::gw::hudManager, nullptr};
    const ScopedSlot<quor::gw::IGamePlayPage*> pageSlot{quor::gw::gamePlayPage, nullptr};
    const ScopedSlot<quor::gw::IHudWeaponElement*> weaponSlot{quor::gw::hudWeaponElement, nullptr};
    RootMenu& menu = make();
    EXPECT_EQ(quor::gw::gwMenu, &menu);
    EXPECT_EQ(quor::gw::hudManager, &menu.hud());
    // The HUD answers through several interfaces, and a pointer to one base need not have the same
    // address as a pointer to another. The cast compares the pointer that the slot's own type
    // would have.
    EXPECT_EQ(quor::gw::gamePlayPage, static_cast<quor::gw::IGamePlayPage*>(&menu.hud()));
    EXPECT_EQ(quor::gw::hudWeaponElement, static_cast<quor::gw::IHudWeaponElement*>(menu.hud().getWeapon()));
    EXPECT_EQ(quor::tal2::menu::menuManager, &menu.menus());
    EXPECT_EQ(quor::gw::menuPages, &menu.menus().getPageAnswers());
    EXPECT_EQ(quor::gw::clipboard, &menu.menus().getClipboard());
    // Each group of callers outside the menus reaches the root through its own interface.
    EXPECT_EQ(quor::gw::menuFrame(), static_cast<quor::gw::IMenuFrame*>(&menu));
    EXPECT_EQ(quor::gw::menuChat(), static_cast<quor::gw::IMenuChat*>(&menu));
    EXPECT_EQ(quor::gw::menuWorld(), static_cast<quor::gw::IMenuWorld*>(&menu));
    EXPECT_EQ(quor::gw::menuNotices(), static_cast<quor::gw::IMenuNotices*>(&menu));
    EXPECT_EQ(quor::gw::menuConsole(), static_cast<quor::gw::IMenuConsole*>(&menu));
    // The root has to empty the slots it filled. One left behind would point into a destroyed
    // object, while callers can test for null.
    root.reset();
    EXPECT_EQ(quor::tal2::menu::menuManager, nullptr);
    EXPECT_EQ(quor::gw::menuPages, nullptr);
    EXPECT_EQ(quor::gw::clipboard, nullptr);
    EXPECT_EQ(quor::gw::gwMenu, nullptr);
    // No caller reaches a root that is gone.
    EXPECT_EQ(quor::gw::menuFrame(), nullptr);
    EXPECT_EQ(quor::gw::menuChat(), nullptr);
    EXPECT_EQ(quor::gw::menuWorld(), nullptr);
    EXPECT_EQ(quor::gw::menuNotices(), nullptr);
    EXPECT_EQ(quor::gw::menuConsole(), nullptr);
    EXPECT_EQ(quor::gw::hudManager, nullptr);
    EXPECT_EQ(quor::gw::gamePlayPage, nullptr);
    EXPECT_EQ(quor::gw::hudWeaponElement, nullptr);
}

TEST_F(RootMenuTest, TheControlsPageWaitingForAKeyTakesTheSampleBeforeTheMenusSeeIt) {
    quor::gw::menu::OptionsPages realOptions;
    // The real options pages take the place of the fixture's before the root is made. The cast to
    // Controls near the end relies on this.
    optionsSlot.set(&realOptions);
    FakeInputDeviceManager devices;
    FakeKeyboard keyboard;
    devices.devices[quor::tal2::io::IDFKeyboard] = &keyboard;
    ScopedSlot<quor::tal2::io::IInputDeviceManager*> deviceSlot{quor::tal2::io::inputDeviceManager, &devices};
    RootMenu& menu = make();
    // Gives a new sample with every input valid and "down" held, something the menus would act on.
    // The result of menuInput() tells whether the controls page kept it from them.
    const auto sample = [] {
        quor::tal2::io::GameInput keys;
        for (int id = 0; id < quor::tal2::io::GameInput::kCount; ++id)
            keys.setInputIsMapped(id, true);
        keys.setInput(quor::tal2::io::GIDown, 1.0f);
        return keys;
    };
    const auto set = [&](const char* path, float value) {
        dynamic_cast<quor::vyne::Data*>(system->findNamedObject(path))->set(*system, value);
    };
    quor::tal2::io::GameInput idle = sample();
    EXPECT_FALSE(menu.menuInput(0.01f, 1.0f, true, idle)) << "no wait: the sample goes on";
    set("Options/Controls/Key/ActiveKey", 5);
    set("Options/Controls/WaitForKey", 1);
    // Row 5 is now waiting for a key. The first poll finds the keyboard empty and takes nothing,
    // so the key pressed next is a new one.
    quor::tal2::io::GameInput first = sample();
    EXPECT_FALSE(menu.menuInput(0.01f, 1.0f, true, first)) << "the wait's first poll: nothing held";
    keyboard.keys = {33};  // F
    quor::tal2::io::GameInput inactive = sample();
    // The key is already down here, but the call must neither use it up nor end the wait, because
    // the next call with an active menu has to receive it.
    EXPECT_FALSE(menu.menuInput(0.01f, 1.0f, false, inactive)) << "the page is asked only while the menu is active";
    quor::tal2::io::GameInput taken = sample();
    EXPECT_TRUE(menu.menuInput(0.01f, 1.0f, true, taken));
    auto* controls = static_cast<quor::gw::menu::Controls*>(menu.menus().getControls());
    // The key's name lands in row 5, the one ActiveKey chose, and taking it ends the wait, so
    // later samples go on to the menus again.
    EXPECT_EQ(controls->column(5, false).text, L"F");
    EXPECT_FALSE(controls->isWaitingForKey());
}

// The HUD's own requests that the root once left unanswered: the radio's map square, the vehicle display's exit
// and the weapon selector's click.
TEST_F(RootMenuTest, TheHudsRequestsReachTheFrameAndTheSound) {
    RootMenu& menu = make();
    quor::gw::GwMenu& slot = *quor::gw::gwMenu;
    const quor::tal2::Vec3 position(250, 0, 10);
    EXPECT_EQ(slot.getCoordinate(position), quor::gw::HudFrame::getCoordinate(position).joined);
    // Two empty texts would also be equal, so the square has to be shown to have a name.
    EXPECT_FALSE(slot.getCoordinate(position).empty());

    // Both timers start at different values other than 0, so the zeros below can only come from
    // clearTimers().
    menu.frame().Timer = 7;
    menu.frame().CameraTimer = 3;
    slot.clearTimers();
    EXPECT_EQ(menu.frame().Timer, 0);
    EXPECT_EQ(menu.frame().CameraTimer, 0);

    // The script has to be known and hold its patches before initSound() loads it. Three patches
    // are the fewest that make number 2, the select click, exist.
    sound.soundObjectsParse = true;
    sound.scripts.insert("Menu/MenuSound.ssc");
    sound.patches["Menu/MenuSound.ssc"].resize(3);
    slot.initSound();
    // Drops what the loading logged, so that the click's own entry is the whole list.
    soundLog.clear();
    EXPECT_TRUE(slot.playHudSelectItem());
    EXPECT_EQ(soundLog, CallLog{"Menu/MenuSound.ssc patch 2 play"}) << "the select click plays";
}

}  // namespace
}  // namespace tarvos::test
