// The info screen of a game being entered: the rules' three lines from the hosted or skirmish game, the level's
// name, game type and objectives by game mode (localised or written with underscores), the welcome lines, and
// the load menu's state that opens and closes the screen into the spawn menu.
#include "game/api/GameStatus.h"
#include "game/menu/hud/BriefingMenu.h"
#include "menu/Function.h"
#include "tests/game/menu/hud/RoundPages.h"
#include "tests/support/DebugCapture.h"

namespace quor::vyne::test {
namespace {

// Runs the page against a faked level, game, setup and load menu, and reads the results through
// the InfoMenu variables. The level's texts are given with underscores, so that the tests can tell
// whether the page replaced them.
class Briefing : public RoundPageTest {
protected:
    Briefing() {
        EXPECT_TRUE(publish(page));
        levels.setMultiplayerBriefingObjectives("Hold_the_bridge");
        levels.setMultiplayerBriefingMapType("River_crossing");
        levels.setObjectiveBriefing("Blow_the_dam");
    }
    // Lines count from 1, as in the variables' names.
    std::string info(int line) { return text("InfoMenu/InfoMenuGeneralInfo" + std::to_string(line)); }
    std::string gameType() { return text("InfoMenu/InfoMenuGameType"); }
    std::string objectives() { return text("InfoMenu/InfoMenuObjectives"); }

    gw::menu::BriefingMenu page{reach, hud};
};

TEST_F(Briefing, TheRulesLinesFollowTheGameBeingStarted) {
    struct Case {
        const char* name;
        int starting, mode;
        float ff, tickets;
        unsigned int scoreLimit;
        bool noseCam;
        int lives;
        const char *line1, *line2, *line3;
    } cases[] = {
        {"hosted capture the flag", 3, gw::GPM_CTF, 0.5f, 0.0f, 5, true, 0, "50%", "INFO_MENU_ON", "5"},
        {"hosted conquest", 3, gw::GPM_CQ, 0.259f, 0.755f, 9, false, 0, "25%", "INFO_MENU_OFF", "75%"},
        {"skirmish", 0, gw::GPM_CQ, 1.0f, 0.755f, 9, true, 4, "100%", "INFO_MENU_ON", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menu.startingGame = c.starting;
        served.gamePlayMode = c.mode;
        setup.gamePlayMode = static_cast<gw::GamePlayMode>(c.mode);
        served.soldierFFRatio = c.ff;
        served.ticketRatio = c.tickets;
        served.scoreLimit = c.scoreLimit;
        served.allowNoseCam = c.noseCam;
        pages.skirmishLives = c.lives;
        page.activateInfoMenu();
        EXPECT_EQ(info(1), c.line1);
        EXPECT_EQ(info(2), c.line2);
        EXPECT_EQ(info(3), c.line3);
        EXPECT_EQ(menus.loadState, 5);
        EXPECT_EQ(menus.transitionEffect, 1);
    }
    EXPECT_EQ(info(4), "");
}

TEST_F(Briefing, AJoinedGameOrAGameWithoutServerKeepsTheRules) {
    page.setWelcomeInfo(30, 2, false);
    setup.gamePlayMode = gw::GPM_OBJECTIVEMODE;
    page.setWelcomeInfo(40, 7, true);
    EXPECT_EQ(info(1), "40%");
    EXPECT_EQ(info(3), "2%") << "objective mode keeps line 3";
    menu.startingGame = 2;
    served.soldierFFRatio = 0.9f;
    page.activateInfoMenu();
    EXPECT_EQ(info(1), "40%") << "a joined game's rules come from the game client";
    menu.startingGame = 3;
    served.isServer = false;
    page.activateInfoMenu();
    EXPECT_EQ(info(1), "40%");
}

TEST_F(Briefing, TheLevelTextsFollowTheGameMode) {
    // Conquest and cooperative games append the level's map type and show its multiplayer
    // objectives, objective mode shows the objective briefing, and the other two use fixed text
    // keys. Underscores become blanks only for a level that is not localised: compare the two
    // conquest rows, "River crossing" and "River_crossing".
    struct Case {
        int mode;
        bool localised;
        const char *gameType, *objectives;
    } cases[] = {
        {gw::GPM_CTF, false, "CTF", "MULTIPLAYER_BRIEFING_CAPTURE_THE_FLAG"},
        {gw::GPM_CQ, false, "CONQUEST - River crossing", "Hold the bridge"},
        {gw::GPM_CQ, true, "CONQUEST - River_crossing", "Hold_the_bridge"},
        {gw::GPM_TDM, false, "TDM", "MULTIPLAYER_BRIEFING_TEAM_DEATH_MATCH"},
        {gw::GPM_COOP, false, "COOP - River crossing", "Hold the bridge"},
        {gw::GPM_OBJECTIVEMODE, false, "OBJECTIVEMODE", "Blow the dam"},
    };
    // A joined start leaves the rules lines alone, so the loop exercises the level's texts by
    // themselves.
    menu.startingGame = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameType);
        served.gamePlayMode = c.mode;
        level.mLocalized = c.localised;
        page.activateInfoMenu();
        EXPECT_EQ(text("InfoMenu/InfoMenuHeading"), "ISLAND_HEADING");
        EXPECT_EQ(gameType(), c.gameType);
        EXPECT_EQ(objectives(), c.objectives);
    }
}

TEST_F(Briefing, AnUnknownModeOrNoLevelChangesNoLevelText) {
    menu.startingGame = 2;
    // A known mode first, so that there are texts to keep: without it an unchanged text could not
    // be told from one that was never written.
    served.gamePlayMode = gw::GPM_TDM;
    page.activateInfoMenu();
    served.gamePlayMode = 6;
    {
        // The inner block ends the capture before the later calls, so the list holds the messages
        // of this one activation.
        tarvos::test::DebugCapture capture;
        page.activateInfoMenu();
        EXPECT_EQ(capture.errors(), std::vector<std::string>{"This game type is not supported."});
    }
    EXPECT_EQ(gameType(), "TDM");
    EXPECT_EQ(objectives(), "MULTIPLAYER_BRIEFING_TEAM_DEATH_MATCH");
    // Mode 0 leaves the texts as they were too. Whether it is reported is not checked, since the
    // capture has ended.
    served.gamePlayMode = 0;
    page.activateInfoMenu();
    EXPECT_EQ(gameType(), "TDM");

    levels.setCurrentLevel(nullptr);
    menu.startingGame = 3;
    served.gamePlayMode = gw::GPM_CTF;
    setup.gamePlayMode = gw::GPM_CTF;
    served.scoreLimit = 8;
    page.activateInfoMenu();
    EXPECT_EQ(info(3), "8") << "the welcome information still changes";
    EXPECT_EQ(gameType(), "TDM");
}

TEST_F(Briefing, WelcomeLinesAndCampaignTextsKeepTheirMirrors) {
    // The index counts from 0 and the variables from 1, so 0 to 9 fill Comments1 to Comments10.
    // The indexes 10 and -1 are ignored, and the loop below checks that neither they nor the two
    // valid lines spilled into Comments2 to Comments9.
    page.setWelcomeMessage(0, "Welcome to the island");
    page.setWelcomeMessage(9, "Last line");
    page.setWelcomeMessage(10, "beyond");
    page.setWelcomeMessage(-1, "before");
    EXPECT_EQ(text("InfoMenu/InfoMenuComments1"), "Welcome to the island");
    EXPECT_EQ(text("InfoMenu/InfoMenuComments10"), "Last line");
    for (int line = 2; line <= 9; ++line)
        EXPECT_EQ(text("InfoMenu/InfoMenuComments" + std::to_string(line)), "") << line;
    // These setters take wide strings, and the menu variables read back below hold them as narrow
    // text.
    page.setBriefingText(L"Land at dawn");
    page.setObjectivesText(L"Take the port");
    page.setHintsText(L"Mind the guns");
    page.setBriefingPicture("briefing/port.tga");
    EXPECT_EQ(text("Briefing/BriefingText"), "Land at dawn");
    EXPECT_EQ(text("Briefing/ObjectivesText"), "Take the port");
    EXPECT_EQ(text("Briefing/HintsText"), "Mind the guns");
    EXPECT_EQ(text("Briefing/BriefingPicture"), "briefing/port.tga");
}

TEST_F(Briefing, TheScreenOpensClosesAndWaitsForTheLoading) {
    page.activateInfoMenu();
    EXPECT_EQ(menus.loadState, 0) << "no game being started";
    EXPECT_TRUE(log.empty());

    menu.startingGame = 2;
    // The activation may come while the level is still loading. The mode and the load state are
    // set at once, but the nationalities are left for a later call, so the page must accept being
    // activated again.
    menus.loadingText = true;
    page.activateInfoMenu();
    EXPECT_EQ(menu.menuMode, 3);
    EXPECT_EQ(menus.loadState, 6);
    EXPECT_TRUE(log.empty()) << "the nationalities wait for the loading to end";

    menus.loadingText = false;
    page.activateInfoMenu();
    EXPECT_EQ(log, (tarvos::test::CallLog{"menu.initNationalities"}));
    EXPECT_FALSE(page.isInfoMenuActive()) << "asked for, not yet open";
    // Set by hand in place of the load menu. The screen counts as active at state 4, not at the 6
    // that the activation asked for.
    menus.loadState = 4;
    EXPECT_TRUE(page.isInfoMenuActive());

    log.clear();
    // From here the game is a skirmish, the one kind that the closing may unpause. It was paused
    // behind the screen, so closing must toggle the pause first and then open the spawn menu.
    menu.startingGame = 0;
    served.setGameStatus(gw::GSPaused);
    page.deActivateInfoMenu();
    EXPECT_EQ(menu.menuMode, 1);
    EXPECT_EQ(menus.loadState, 3);
    EXPECT_FALSE(menu.localeValid);
    EXPECT_EQ(log, (tarvos::test::CallLog{"setup.toggleGamePause 0", "hud.activateSpawnMenu 1"}));
    // The loading screen's button has unpaused the skirmish already: a toggle would pause it again.
    log.clear();
    served.setGameStatus(gw::GSPlaying);
    page.deActivateInfoMenu();
    EXPECT_EQ(log, (tarvos::test::CallLog{"hud.activateSpawnMenu 1"})) << "a running skirmish stays running";

    log.clear();
    menu.startingGame = 2;
    // The way a menu file closes the screen: the published function is found by its path and leads
    // to the same closing as the direct call.
    auto* close = classCast<Function>(system.findNamedObject("InfoMenu/DeActivateInfoMenu"));
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->call(system));
    EXPECT_EQ(log, (tarvos::test::CallLog{"hud.activateSpawnMenu 1"})) << "only a skirmish is unpaused";
}

}  // namespace
}  // namespace quor::vyne::test
