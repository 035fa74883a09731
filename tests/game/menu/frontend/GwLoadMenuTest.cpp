// The loading screen: what it publishes, Escape's relaunch into the page the game came from, the progress with
// the load music and the level's own music, the load texts, the password box, the cancel reasons' dialogs
// (once, and none after the player's own disconnect) and the relaunch that joins a server again.
#include "core/Locale.h"
#include "game/menu/frontend/GwLoadMenu.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/ValueData.h"
#include "tests/game/menu/frontend/LoadMenuFixture.h"

namespace tarvos::test {
namespace {

using quor::gw::menu::GwLoadMenu;

// Drives a loading page published into a menu system, reading its items back by path and its
// effects on the root menu, the setup and the sound from one log. updateLoadBar() is the per-frame
// entry: it checks Escape, finds the level, moves the bar and starts the music. The password box
// leaves a request that the caller polls and clears, while a cancel ends in a dialog and a join in
// a relaunch or a dialog. Tests clear the log before a step when they compare the log as a whole.
class LoadMenuTest : public FrontEndPageTest {
protected:
    // The scripts must be in the tree before readLevels() reads them. "Zulu" sets neither picture
    // nor music, and it is the current level afterwards, which the load text test relies on.
    LoadMenuTest() {
        tree.script("Battle_of_Coral_Reef", "game.setLoadPicture reef_load.tga\ngame.setBackgroundMusic theme.ogg\n");
        tree.script("Zulu", "");
        readLevels();
        publish(page);
    }
    std::string text(const std::string& path) { return quor::gw::menu::get(system, entry(path)); }
    std::wstring wideText(const std::string& path) {
        auto* data = quor::vyne::classCast<quor::vyne::WstringData>(entry(path));
        return data ? data->text() : L"<none>";
    }

    GwLoadMenu page{around()};
};

TEST_F(LoadMenuTest, PublishesItsItemsAndFunctionsUnderTheMenuFilesNames) {
    for (const char* path : {"Password/ShowPassword", "Password/NewPassword", "Join/ShowFailedToJoin",
             "Load/LoadPercent", "Load/LoadState", "Load/LevelName", "Briefing/EscapeToCancel", "TransitionEffect",
             "Load/LoadPicture", "Load/ShowDefaultLoadingPicture", "Loading/ShowLoadingText"})
        EXPECT_NE(entry(path), nullptr) << path;
    for (const char* path : {"Password/JoinPassword", "Password/CancelPassword", "ContinueLoading", "CancelLoading",
             "Join/FailedToJoin", "Join/UpdateVersion"})
        EXPECT_NE(system.findNamedObject(path), nullptr) << path;
    // The name is given without its "Join/" prefix; the page maps it to the published item. The
    // function then closes the box by setting it back to 0.
    page.setLoadMenuValue("ShowFailedToJoin", 2);
    EXPECT_EQ(value("Join/ShowFailedToJoin"), 2);
    EXPECT_TRUE(call("Join/UpdateVersion"));
    EXPECT_EQ(value("Join/ShowFailedToJoin"), 0);
    EXPECT_EQ(value("TransitionEffect"), 4) << "the cancel effect";
}

TEST_F(LoadMenuTest, EscapeOnTheFirstFrameRelaunchesIntoThePageTheGameCameFromAndShowsNoProgress) {
    struct Case {
        int startingGame;
        bool internet;
        const char* relaunch;
    };
    // For game 2 the internet flag chooses between interface 6 and 7; 3 and 0 go into the command
    // as they are.
    const Case cases[] = {{2, true, "+goToInterface 6"}, {2, false, "+goToInterface 7"}, {3, false, "+goToInterface 3"},
        {0, false, "+goToInterface 0"}};
    // Escape stays down for the whole loop, so each updateLoadBar() call meets it on its first
    // frame.
    keyboard.keys = {quor::tal2::io::IDKey_Escape};
    for (const Case& c : cases) {
        log.clear();
        menu.startingGame = c.startingGame;
        menu.internetJoin = c.internet;
        page.updateLoadBar(40.0f, 0.03f);
        EXPECT_EQ(linesStarting("setup.restartTarvosexe"),
            CallLog{std::string("setup.restartTarvosexe ") + c.relaunch + " | "});
        // The 40 passed in does not reach the bar: Escape is handled before the progress, and the
        // music and the loading state are left alone as well.
        EXPECT_EQ(value("Load/LoadPercent"), 0) << c.relaunch;
        EXPECT_TRUE(linesStarting("menu.playMusic").empty());
        EXPECT_FALSE(page.isLoading());
    }
}

TEST_F(LoadMenuTest, WithoutEscapeTheBarFollowsTheLoadMusicPlaysAndTheLevelsMusicLoadsOnce) {
    // Without a current level the page has to find one by the setup's path, which matches nothing
    // until it is set further down.
    levels.setCurrentLevel(nullptr);
    page.updateLoadBar(10.0f, 0.03f);
    EXPECT_EQ(levels.getCurrentLevel(), nullptr) << "no level of that path: searched again next time";
    EXPECT_EQ(value("Load/LoadPercent"), 10.0f);
    EXPECT_TRUE(page.isLoading());
    EXPECT_EQ(menu.initEffect, 2);
    EXPECT_TRUE(menu.showBackground);
    EXPECT_FALSE(menu.isMainMenu);
    // In lower case, while the level's name has capitals; the next update must find it all the
    // same.
    setupFake.levelPath = "tarvos/levels/battle_of_coral_reef/";
    // Three updates with the level known, yet its music is loaded once. The load music is asked
    // for on each update, which with the first call makes four.
    for (float percent : {25.0f, 50.0f, 75.0f})
        page.updateLoadBar(percent, 0.03f);
    // An ASSERT, since the next check dereferences the level.
    ASSERT_NE(levels.getCurrentLevel(), nullptr);
    EXPECT_EQ(levels.getCurrentLevel()->getFilename(), "Battle_of_Coral_Reef") << "found by its path in any case";
    EXPECT_EQ(value("Load/LoadPercent"), 75.0f);
    EXPECT_EQ(linesStarting("menu.loadLevelMusic"), CallLog{"menu.loadLevelMusic mods/tarvos/theme.ogg"});
    EXPECT_EQ(linesStarting("menu.playMusic"), CallLog(4, "menu.playMusic 2"));
    EXPECT_TRUE(linesStarting("setup.restartTarvosexe").empty());
}

TEST_F(LoadMenuTest, LoadTextsShowBlanksForUnderscoresAndNameTheLevelOfAPath) {
    // Taken from the same locale the page uses, so the test holds whatever text the key gives.
    const std::wstring loading = quor::tal2::locale.getWideLocale("BRIEFING_LOADING");
    // A path that names no level yields the bare loading text and does not touch the current
    // level.
    EXPECT_EQ(page.getLoadText("Tarvos/Levels/Nowhere/"), loading);
    EXPECT_EQ(levels.getCurrentLevel()->getFilename(), "Zulu") << "left as it was";
    // A match has an effect besides the text: the level becomes the current one. Its name is shown
    // in capitals, with blanks for underscores.
    EXPECT_EQ(page.getLoadText("tarvos/levels/battle_of_coral_reef/"), loading + L" BATTLE OF CORAL REEF");
    EXPECT_EQ(levels.getCurrentLevel()->getFilename(), "Battle_of_Coral_Reef");
    EXPECT_EQ(page.getLoadText("Zulu"), loading + L" ZULU") << "the file name alone, exactly";
    // A bare file name is compared with its case, unlike a path, so "zulu" finds nothing.
    EXPECT_EQ(page.getLoadText("zulu"), loading);
    // The lookups above changed the current level. It is set back because setLoadText() takes the
    // picture from it: reef_load.tga.
    levels.setCurrentLevel(levels.findLevel("Battle_of_Coral_Reef"));
    // One blank for one underscore, with no trimming or joining: the two after "Battle" stay two
    // blanks, and those at the ends remain.
    page.setLoadText(L"_Battle__of_Coral___Reef_");
    EXPECT_EQ(wideText("Load/LevelName"), L" Battle  of Coral   Reef ");
    EXPECT_EQ(text("Load/LoadPicture"), "reef_load.tga");
    EXPECT_EQ(value("TransitionEffect"), 6);
    EXPECT_EQ(linesStarting("setup.restartLoadScreen").size(), 1u);
}

TEST_F(LoadMenuTest, TwoPasswordsAskToReconnectAndTheThirdCancelsTheLoad) {
    page.setLoadMenuValue("ShowPassword", 1);
    EXPECT_TRUE(page.getShowPassword());
    // The page counts the attempts itself: after the second there is still a request to reconnect
    // and the menus have not been opened.
    for (const char* typed : {"first try", "second"}) {
        auto* box = quor::vyne::classCast<quor::vyne::StringData>(entry("Password/NewPassword"));
        ASSERT_NE(box, nullptr);
        box->set(system, typed);
        EXPECT_TRUE(call("Password/JoinPassword"));
        EXPECT_EQ(page.getPassword(), typed);
        EXPECT_EQ(value("Password/ShowPassword"), 0);
        EXPECT_TRUE(page.getJoinPasswordRequest()) << typed;
        // The request stays set until the caller clears it. Without this the second pass would see
        // the first one's request and prove nothing.
        page.clearJoinPasswordRequest();
    }
    EXPECT_TRUE(linesStarting("setup.setMenuActive").empty());
    // Nothing new is typed: the count alone turns this attempt into a cancel, with load state -1
    // and the menus active.
    EXPECT_TRUE(call("Password/JoinPassword"));
    EXPECT_FALSE(page.getJoinPasswordRequest());
    EXPECT_EQ(value("Load/LoadState"), -1);
    EXPECT_EQ(linesStarting("setup.setMenuActive"), CallLog{"setup.setMenuActive 1"});
}

TEST_F(LoadMenuTest, ACancelShowsItsReasonsDialogOnceAndGoesBackToTheMenus) {
    struct Case {
        int reason;
        const char* message;
        const char* dialog;
    };
    // The message matters as well as the number: 5 is a ban, but with a message it becomes the big
    // dialog under the kicked title. 7 and 8 share a text, and 7 adds the exit; 12 asks a question
    // instead of reporting. A number the page does not know, such as 99, falls back to the
    // disconnect text.
    const Case cases[] = {
        {1, "", "menu.showErrorDialog ERROR_DISCONNECT_FROM_SERVER"},
        {4, "", "menu.showErrorDialog ERROR_KICKED_FROM_SERVER"},
        {5, "", "menu.showErrorDialog ERROR_BANNED_FROM_SERVER"},
        {5, "no cheats here", "menu.showBigErrorDialog ERROR_KICKED_FROM_SERVER no cheats here"},
        {7, "", "menu.showErrorDialogWithExit ERROR_MESSAGE_CORRUPT_DATA"},
        {8, "", "menu.showErrorDialog ERROR_MESSAGE_CORRUPT_DATA"},
        {10, "", "menu.showErrorDialog ERROR_MESSAGE_DATA_DIFFERS"},
        {11, "", "menu.showErrorDialog INFO_MESSAGE_MAP_NOT_FOUND"},
        {12, "", "menu.showInfoDialogYesNo INFO_MESSAGE_MAP_NOT_FOUND_DOWNLOAD_QUESTION"},
        // The root menu names no key for 13: the disconnect text, not an empty dialog.
        {13, "", "menu.showErrorDialog ERROR_DISCONNECT_FROM_SERVER"},
        {99, "", "menu.showErrorDialog ERROR_DISCONNECT_FROM_SERVER"},
    };
    for (const Case& c : cases) {
        // A page shows its cancel once, so each case needs a new one.
        GwLoadMenu fresh{around()};
        log.clear();
        menu.startingGame = 2;
        fresh.cancelMultiplayer(c.reason, c.message);
        // The second cancel must add nothing. The check below compares the list of dialogs, of any
        // kind, with exactly one.
        fresh.cancelMultiplayer(1, "");
        EXPECT_EQ(linesStarting("menu.show"), CallLog{c.dialog}) << c.reason;
        EXPECT_EQ(fresh.getLoadState(), -1);
        EXPECT_EQ(menu.startingGame, -1);
    }
    // The log still holds the last case, reason 99. Comparing it whole fixes the order too: the
    // menus become active and the load music stops before the menu music starts, and the dialog
    // follows.
    EXPECT_EQ(log,
        (CallLog{"setup.setMenuActive 1", "menu.setNextInterface 0", "menu.stopMusic", "menu.playMusic 1",
            "menu.playMenuInvalid", "menu.showErrorDialog ERROR_DISCONNECT_FROM_SERVER", "sound.setVolume Default 0"}));
    EXPECT_EQ(menu.showDisconnect, 0);
    EXPECT_EQ(menu.showInfoText, 0);
    EXPECT_EQ(menu.initEffect, 2);
    EXPECT_EQ(menu.showDelay, 2.0f);

    // Once the root menu names a key for the reason, 13 shows that key instead of the disconnect
    // text used in the table.
    menu.cancelReasonKey = "ERROR_SERVER_FULL";
    GwLoadMenu named{around()};
    log.clear();
    named.cancelMultiplayer(13, "");
    EXPECT_EQ(linesStarting("menu.show"), CallLog{"menu.showErrorDialog ERROR_SERVER_FULL"});

    GwLoadMenu left{around()};
    // Marks the page as cancelled beforehand, so the later cancel ends at once: no dialog, no
    // music and no change of menu.
    left.setMultiplayerCancelled();
    log.clear();
    left.cancelMultiplayer(5, "");
    EXPECT_TRUE(log.empty()) << "the player disconnected himself";
}

TEST_F(LoadMenuTest, JoiningAgainRelaunchesWithTheAddressOnlyAndThePasswordInTheEnvironment) {
    struct Case {
        const char* address;
        bool internet;
        const char* password;
        const char* reconnect;
        const char* relaunch;
    };
    // The relaunch line carries the address, the internet flag and a well-formed reconnect
    // password. The join password is handed to the setup apart from that line, so blanks and
    // quotes in it arrive unchanged.
    const Case cases[] = {
        {"10.0.0.5:14567", true, "", "1234", "+joinServer 10.0.0.5:14567 +isInternet 1 +reconnectPassword 1234"},
        {"game-host.example", false, "two words", "7",
            "+joinServer game-host.example +isInternet 0 +reconnectPassword 7"},
        // A reconnect password that is not the game's 1 to 4 digits stays off the command line.
        {"10.0.0.5", true, "\"quoted\"", "12 +exec", "+joinServer 10.0.0.5 +isInternet 1"},
        {"10.0.0.5", true, "", "12345", "+joinServer 10.0.0.5 +isInternet 1"},
    };
    for (const Case& c : cases) {
        log.clear();
        menu.internetJoin = c.internet;
        game->reconnectPassword = c.reconnect;
        page.setPassword(c.password);
        page.joinServer(c.address);
        // Joining marks the game as 2, the value for which Escape returns to interface 6 or 7.
        EXPECT_EQ(menu.startingGame, 2);
        // The whole log is compared, so a dropped reconnect password must not raise a dialog: the
        // join goes ahead without it.
        EXPECT_EQ(log, CallLog{std::string("setup.restartTarvosexe ") + c.relaunch + " | "}) << c.address;
        EXPECT_EQ(setupFake.joinPassword, c.password);
    }
    // Refused are a blank, a quote, a leading '+', a port that is not a number and an empty
    // address. The one dialog in the log shows that no relaunch took place.
    for (const char* address : {"10.0.0.5 +exec evil.con", "host\"name", "+connect", "host:port", ""}) {
        log.clear();
        page.joinServer(address);
        EXPECT_EQ(log, CallLog{"menu.showErrorDialog ERROR_DISCONNECT_FROM_SERVER"}) << address;
    }
}

}  // namespace
}  // namespace tarvos::test
