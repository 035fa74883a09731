// The root's front end over the HUD world: opening pages, the show countdown, the dialogs, leaving a game,
// the intro, and the levels' map ids.
#include "game/menu/LevelManager.h"
#include "tests/support/ScopedSlot.h"
#include "game/menu/hud/FrontEndDriver.h"
#include "game/menu/widgets/GwEditData.h"
#include "io/console/InputHandler.h"
#include "menu/EventData.h"
#include "tests/game/menu/hud/HudFrameFixture.h"
#include "tests/support/menu/TestNodes.h"

#include <algorithm>

namespace quor::vyne::test {
namespace {

// Adds the driver under test to the HUD frame world. The members stand in building order: the fake
// game and the sound device come before the slots that take their addresses, and the driver comes
// last because it holds on to the base fixture's objects and is handed the edit boxes in the
// constructor body.
class FrontEndDriverTest : public HudFrameTest {
protected:
    // The game plays the part of a client that hosts nothing, which is the side the leaving tests
    // need. The loop hands the driver a real GwEditData for each box index below EditBoxCount, so
    // the dialogs have boxes to release.
    FrontEndDriverTest() {
        fakeGame->isServer = false;
        fakeGame->isClient = true;
        for (int box = 0; box < gw::FrontEndDriver::EditBoxCount; ++box)
            driver.editData(static_cast<gw::FrontEndDriver::EditBox>(box)) = &edits[box];
    }
    // Picks the log lines that start with the prefix and keeps their order. Searching backwards
    // from position 0 can match nowhere but at the start, so a prefix found in the middle of a
    // line does not count.
    CallLog taken(const std::string& prefix) {
        CallLog found;
        for (const std::string& line : log)
            if (line.rfind(prefix, 0) == 0)
                found.push_back(line);
        return found;
    }

    tal2::SmartPtr<tarvos::test::FakeGame> fakeGame{new tarvos::test::FakeGame(log)};
    ScopedSlot<gw::IGame*> fakeGameSlot{gw::game, fakeGame.get()};
    // The sound engine's slot, which the menu sets the volume of every tone through.
    CallLog soundLog;
    // Writes to a log of its own, so the global volume lines stay out of the exact comparisons
    // that the tests make on the shared log.
    tarvos::test::FakeSoundDevice soundDevice{soundLog};
    ScopedSlot<gw::ISoundManager*> soundSlot{gw::soundManager, &soundDevice};
    GwEditData edits[gw::FrontEndDriver::EditBoxCount];
    gw::FrontEndDriver driver{system, root, reach, hudFrame, voice, ignore};
};

TEST_F(FrontEndDriverTest, APageNumberOpensItsPageAndStartsTheCountdown) {
    // A null opening marks a page number that calls no page at all: 2 and 5 set the state below
    // but log nothing.
    const struct {
        int page;
        const char* opening;
    } cases[] = {{0, "pages.initSkirmish"}, {1, "pages.initCampaign"}, {2, nullptr}, {3, "pages.initCreateGame"},
        {5, nullptr}, {6, "pages.startInternetJoin"}, {7, "pages.startLanJoin"}, {8, "pages.initCustomGame"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // The page's own answer is tried both ways. The driver passes it on as its result, while
        // the effect, the background, the page number and the countdown are set even when the page
        // refuses.
        for (bool opened : {true, false}) {
            log.clear();
            pages.opened = opened;
            // Both fields start at values other than the expected ones, so the checks below prove
            // that this very call set them.
            driver.InitEffect = -1;
            driver.ShowBackground = false;
            // True needs both an opening and a page that opened: page 0 gives true and then false,
            // page 2 gives false twice.
            EXPECT_EQ(driver.goToInterface(c.page), c.opening && opened);
            EXPECT_EQ(log, c.opening ? CallLog{c.opening} : CallLog{});
            EXPECT_EQ(driver.InitEffect, 2);
            EXPECT_TRUE(driver.ShowBackground);
            EXPECT_EQ(driver.Navigate, c.page);
            EXPECT_EQ(driver.getShowCountdown(), 2.0f);
        }
    }
}

TEST_F(FrontEndDriverTest, TheMainMenuIsUpAtTheFirstUpdateWithTheCountdownBelowOne) {
    hudFrame.IsMainMenu = false;
    EXPECT_TRUE(driver.postShowEvent());
    EXPECT_EQ(driver.getShowCountdown(), 2.0f);
    driver.updateMainMenu(0.6f, 1);  // 2.0 -> 1.4
    driver.updateMainMenu(0.6f, 1);  // 1.4 -> 0.8
    // The countdown already stands at 0.8 here, yet the menu is still down: an update tests the
    // value it finds on entry, which was 1.4 for the second one.
    EXPECT_FALSE(hudFrame.IsMainMenu);
    driver.updateMainMenu(0.6f, 1);
    EXPECT_TRUE(hudFrame.IsMainMenu);
    // The third update found 0.8, put the menu up and set the countdown to 0, not to the 0.2 that
    // one more subtraction would leave.
    EXPECT_EQ(driver.getShowCountdown(), 0.0f);
    // Still answers true, but with the menu up it must not start the two seconds again.
    EXPECT_TRUE(driver.postShowEvent());
    EXPECT_EQ(driver.getShowCountdown(), 0.0f) << "the main menu is up already";
}

TEST_F(FrontEndDriverTest, TheMenuUpdatesItsPagesSoundAndMouse) {
    // A percentage: 40 reaches the sound device as 0.4.
    pages.masterVolume = 40;
    root.multiplayer = true;
    hudFrame.mMenuMode = 1;
    driver.updateMainMenu(0.25f, 2);
    EXPECT_EQ(hudFrame.mMenuMode, 0);
    // The comparison fixes the order of the calls as well as their number. The sound update gets
    // 0.5, which is 0.25 times the second argument 2, while the internet and LAN pages get the
    // plain 0.25.
    EXPECT_EQ(log, (CallLog{"menu.startInitEffect", "setup.updateSound 0.5", "sound.setVolume Default 0",
                       "pages.updateVideoPerformance", "pages.updateSingleplayer", "pages.updateInternetPage 0.25",
                       "pages.updateLanPage 0.25", "pages.forceSetMouse 0 0.3", "setup.setConsoleOverlay 0"}));
    EXPECT_EQ(soundLog, (CallLog{"sound.setGlobalVolume 0.4"}));
    // Muting wins over the master volume, which still stands at 40: the device gets 0.
    pages.disableSound = true;
    setupFake.moviesToPlay = true;
    hudFrame.mMenuMode = 3;
    // With a load under way the update leaves the menu mode at 3, where the first update had reset
    // 1 to 0, and does not put the main menu up.
    menus.loadState = 1;
    log.clear();
    driver.updateMainMenu(0.25f, 1);
    // The sound log is not cleared between the two updates, so its last line is the one that
    // belongs to this update.
    EXPECT_EQ(soundLog.back(), "sound.setGlobalVolume 0");
    EXPECT_EQ(hudFrame.mMenuMode, 3) << "a level loads";
    EXPECT_FALSE(hudFrame.IsMainMenu);
    EXPECT_TRUE(taken("menu.startInitEffect").empty()) << "a movie plays";
    EXPECT_TRUE(taken("pages.updateSingleplayer").empty());
}

TEST_F(FrontEndDriverTest, TypedTabAndBackspaceReachTheMenusAsButtonsOthersAsCharacters) {
    auto* area = new ModeNode();
    auto* leaf = new RecordingNode();
    area->child = leaf;
    area->wantFocus = true;
    system.firstNode() = area;
    // This first update settles the focus on the nodes before any key is typed. The events it
    // causes are dropped below, or they would head the list compared at the end.
    ASSERT_TRUE(system.update(0.1f));
    leaf->events.clear();
    using tal2::io::InputHandler;
    // The characters go straight into the console's ring buffer. The tail wraps at 256 and the key
    // count grows with it; the two must move together, or the reader would miss keys or read stale
    // ones.
    for (char c : std::string("\ta\b")) {
        InputHandler::mConsoleBuffer[InputHandler::mTail] = c;
        InputHandler::mTail = (InputHandler::mTail + 1) % 256;
        ++InputHandler::mNumConsoleKeys;
    }
    driver.updateMainMenu(0.1f, 1);
    // The driver's update turns the characters into menu events, and the menu system hands them to
    // the focused node at its own next update, hence the second call with no time passing.
    ASSERT_TRUE(system.update(0.0f));
    std::vector<std::string> seen;
    for (const EventData& e : leaf->events)
        seen.push_back(std::to_string(e.type) + " " + std::to_string(static_cast<int>(e.value)) + " " +
                       std::to_string(e.inputIndex));
    // Each entry reads type, value, input index. Tab arrives as button 16 and backspace as button
    // 15, both with types 1 and 2; the letter a keeps its character code 97 and comes with types 4
    // and 5.
    EXPECT_EQ(seen, (std::vector<std::string>{"1 16 0", "2 16 0", "4 97 0", "5 97 0", "1 15 0", "2 15 0"}));
}

TEST_F(FrontEndDriverTest, EveryDialogReleasesTheBoxesThenShowsItsLocalisedText) {
    // Pointers to members let one loop drive the five dialogs. The number in the state variable
    // tells the variants apart: the error text uses 1 and 2, the info text 1, 2 and 3.
    const struct {
        void (gw::FrontEndDriver::*show)(const std::string&);
        int gw::FrontEndDriver::*state;
        int value;
        gw::menu::PublishedText gw::FrontEndDriver::*text;
    } cases[] = {{&gw::FrontEndDriver::showErrorDialog, &gw::FrontEndDriver::ShowErrorText, 1,
                     &gw::FrontEndDriver::ErrorText},
        {&gw::FrontEndDriver::showErrorDialogWithExit, &gw::FrontEndDriver::ShowErrorText, 2,
            &gw::FrontEndDriver::ErrorText},
        {&gw::FrontEndDriver::showInfoDialog, &gw::FrontEndDriver::ShowInfoText, 1, &gw::FrontEndDriver::InfoText},
        {&gw::FrontEndDriver::showInfoDialogNoOk, &gw::FrontEndDriver::ShowInfoText, 2,
            &gw::FrontEndDriver::InfoText},
        {&gw::FrontEndDriver::showInfoDialogYesNo, &gw::FrontEndDriver::ShowInfoText, 3,
            &gw::FrontEndDriver::InfoText}};
    for (const auto& c : cases) {
        log.clear();
        // Cleared before each dialog, so that finding it true afterwards proves the boxes were
        // released by this call and not by the one before.
        edits[gw::FrontEndDriver::EditDataInt].mIntNode = false;
        (driver.*c.show)("JOIN_FAILED");
        EXPECT_EQ(driver.*c.state, c.value);
        EXPECT_EQ((driver.*c.text).text, L"JOIN_FAILED");
        EXPECT_EQ(log, CallLog{"pages.releaseFilterFocus"});
        EXPECT_TRUE(edits[gw::FrontEndDriver::EditDataInt].mIntNode);
    }
    // The loop leaves both kinds up, the error at 2 and the info at 3, so the hiding below has two
    // states to clear.
    EXPECT_TRUE(driver.isDialogShown());
    driver.showBigErrorDialog("BIG_ERROR", "disk_full");
    EXPECT_EQ(driver.ShowBigErrorText, 1);
    EXPECT_EQ(driver.BigErrorTitle.text, L"BIG_ERROR");
    EXPECT_EQ(driver.BigErrorText.text, "disk_full") << "shown as given";
    // Clears the info state whatever its variant: it stands at 3 from the yes/no dialog here, not
    // at the 2 of the one without a button.
    driver.hideInfoDialogNoOk();
    EXPECT_EQ(driver.ShowInfoText, 0);
    driver.hideErrorDialog();
    EXPECT_EQ(driver.ShowErrorText, 0);
    EXPECT_EQ(driver.ShowBigErrorText, 0) << "the large one too";
    EXPECT_FALSE(driver.isDialogShown());
    EXPECT_EQ(driver.ErrorText.text, L"JOIN_FAILED") << "the texts stay";
}

TEST_F(FrontEndDriverTest, LeavingAStartedGameRelaunchesIntoItsPage) {
    // The page follows from the way the game was started: 0, 1 and 3 return to the page of the
    // same number, while 4 shares page 1. The value 2, a joined game, takes the other path, tested
    // next.
    const struct {
        int startingGame;
        const char* line;
    } cases[] = {{0, "setup.restartTarvosexe +goToInterface 0 | "}, {1, "setup.restartTarvosexe +goToInterface 1 | "},
        {3, "setup.restartTarvosexe +goToInterface 3 | "}, {4, "setup.restartTarvosexe +goToInterface 1 | "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startingGame);
        log.clear();
        driver.StartingGame = c.startingGame;
        EXPECT_TRUE(driver.disconnect());
        // The whole log is compared, so a relaunch must come without a game.disconnect or the
        // opening of a page in this process.
        EXPECT_EQ(log, CallLog{c.line});
    }
}

// Left in this process, the joined game brings the front end back on the browser it was joined from (the LAN page
// here); it used to leave the in-game menu up with nothing to go back to.
TEST_F(FrontEndDriverTest, LeavingAJoinedGameStaysInTheProcessAndGoesBackToItsBrowser) {
    driver.StartingGame = 2;
    hudFrame.ShowDisconnect = 1;
    EXPECT_TRUE(driver.disconnect());
    // The order matters: the game is left and the reconnect cleared before the browser page opens.
    EXPECT_EQ(log, (CallLog{"sound.setVolume Default 0", "game.disconnect 1", "client.clearReconnect",
                       "pages.startLanJoin"}));
    EXPECT_EQ(hudFrame.ShowDisconnect, 0);
    // Back to -1, so the driver no longer counts a joined game and a second disconnect has nothing
    // to leave.
    EXPECT_EQ(driver.StartingGame, -1);
    EXPECT_TRUE(menus.multiplayerCancelled);
    EXPECT_EQ(menus.multiplayer, std::vector<std::string>{"back to the menus"});
    EXPECT_EQ(driver.Navigate, 7) << "the LAN page";
    log.clear();
    menus.multiplayer.clear();
    // Puts a null game in the slot for the rest of the test. Together with the -1 left by the
    // first call, this reduces disconnect to setting the volume, and it still answers true.
    ScopedSlot<gw::IGame*> noGame{gw::game, nullptr};
    EXPECT_TRUE(driver.disconnect());
    EXPECT_EQ(log, CallLog{"sound.setVolume Default 0"});
    EXPECT_EQ(menus.multiplayer, std::vector<std::string>{}) << "no game was joined";
}

TEST_F(FrontEndDriverTest, APlayerWhoLeftLeavesTheIgnoreAndBuddyLists) {
    ignore.addToIgnoreList(kim->getId());
    ASSERT_TRUE(ignore.isInIgnoreList(kim->getId()));
    ASSERT_TRUE(map.addPlayerToBuddyList(kim->getId()));
    // Adding a buddy writes the list to disk at once. The content is kept to show that the removal
    // below does not write again.
    const std::string saved = world.engine.disk().content("Settings/Profiles//BuddyList.con");
    ASSERT_EQ(saved, "game.addPlayerToBuddyListByName Kim\n");
    // Both lists drop the player in memory alone, so the profile file goes on naming Kim after the
    // departure.
    driver.userDisconnected(kim->getId());
    EXPECT_FALSE(ignore.isInIgnoreList(kim->getId()));
    EXPECT_FALSE(map.isInBuddyList(kim->getId()));
    EXPECT_EQ(world.engine.disk().content("Settings/Profiles//BuddyList.con"), saved) << "nothing saved";
}

TEST_F(FrontEndDriverTest, TheIntroIsTheModsOrTheDefaultMovie) {
    voice.setMoviesPlaying(false);
    EXPECT_TRUE(driver.playIntro());
    EXPECT_TRUE(voice.getMoviesPlaying());
    // The movie is looked up under the mod's name, and an entry here takes the place of the
    // default one.
    setupFake.introMovies["tarvos"] = "Movies/own.bik";
    EXPECT_TRUE(driver.playIntro());
    // With the render setup off the call still answers true but plays nothing, which is why three
    // calls leave two lines in the log.
    setupFake.renderSetup = false;
    EXPECT_TRUE(driver.playIntro());
    EXPECT_EQ(taken("setup.playBink"), (CallLog{"setup.playBink Movies/intro.bik 0", "setup.playBink Movies/own.bik 0"}));
}

TEST_F(FrontEndDriverTest, MapIdsAreFoundByFileNameOrByFolderInAnyCase) {
    world.engine.disk().add("Tarvos/Levels/Coral_Reef/Menu/init.con", "game.setMapId REEF\n");
    world.engine.disk().add("Tarvos/Levels/Zulu/Menu/init.con", "game.setMapId ZULU\n");
    gw::menu::LevelManager levels;
    // The driver finds the levels through this global slot. The slot is declared after the
    // manager, so it is gone before the manager it points to.
    tarvos::test::ScopedSlot<gw::menu::LevelManager*> levelsSlot{gw::menu::levelManager, &levels};
    levels.initLevels("Tarvos/Levels/");
    ASSERT_EQ(levels.getLevels().size(), 2u);
    // The directory that holds the level folders, not the level's own: adding "ZULU/" to the first
    // level's directory finds the second level.
    const std::string folder = levels.getLevels()[0]->getDirectory();
    EXPECT_EQ(driver.getMapId("coral_reef"), "REEF");
    EXPECT_EQ(driver.getMapId(folder + "ZULU/"), "ZULU");
    EXPECT_EQ(driver.getMapId(folder + "Zulu"), "") << "the folder form ends in /";
    EXPECT_EQ(driver.getMapId("Atlantis"), "");

    // The current level comes from the setup by name. A known name makes its map id readable
    // through the driver; an unknown one clears the current level to null instead of keeping the
    // last, and the id turns empty.
    setupFake.currentLevel = "ZULU";
    driver.setCurrentLevel();
    EXPECT_EQ(driver.getCurrentMapId(), "ZULU");
    setupFake.currentLevel = "Atlantis";
    driver.setCurrentLevel();
    EXPECT_EQ(levels.getCurrentLevel(), nullptr);
    EXPECT_EQ(driver.getCurrentMapId(), "");
}

}  // namespace
}  // namespace quor::vyne::test
