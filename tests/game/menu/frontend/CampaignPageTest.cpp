// The campaign page over the fake setup's map list and saves on the in-memory disk: the map list file read
// into the setup, where a new, a continued and a finished campaign stand, the confirmation and the wipe of
// one side's folder, a save naming an unknown level, the relaunch with a game running, the profile names
// refused before a wipe or a relaunch, the result texts and music, and a played level's statistics.
#include "game/menu/frontend/FrontEndReach.h"
#include "tests/game/menu/frontend/SinglePlayerFixture.h"
#include "tests/support/DebugCapture.h"
#include "core/ConsoleBinding.h"
#include "tests/support/ScopedBindings.h"

namespace tarvos::test {
namespace {

// Drives the campaign page by direct calls and reads the outcome from its lists, the shared call
// log and the in-memory disk. A test usually lays down save files and a current level in the fake
// setup, then calls selectCampaign, which weighs the two and leaves the page at a new, continued
// or finished campaign. Starting, wiping and showing statistics then act on that state. The log
// keeps growing through a test, so it is cleared just before the call whose lines are compared.
// The last test writes the level into the save itself and lets the script set it, so a whole
// campaign can be followed from run to run.
class CampaignPage : public SinglePlayerFixture {
protected:
    // The same three names are added as levels and put in the map list, whose order gives the
    // rows: Desert_Line is 0, Two_Rivers 1 and Coast 2. Row numbers in the tests rest on this
    // order.
    CampaignPage() {
        for (const char* level : {"Desert_Line", "Two_Rivers", "Coast"})
            addLevel(level);
        readLevels();
        mapList({"Desert_Line", "Two_Rivers", "Coast"});
    }
    // Gives "none" when no level is current, so a failed comparison prints a readable name instead
    // of the test reading through a null pointer.
    std::string current() const {
        return levels->getCurrentLevel() ? levels->getCurrentLevel()->getFilename() : std::string("none");
    }
    // Collects the alpha of column 0 row by row. The tests tell played levels (0.5) from the one
    // to play next (1) by this value alone.
    std::vector<float> alphas() {
        std::vector<float> all;
        quor::vyne::GwListBoxData* list = campaign().getLevelsList();
        for (int r = 0; r < list->getNumberOfRows(); ++r) {
            float red, green, blue, alpha;
            list->getColor(0, r, &red, &green, &blue, &alpha);
            all.push_back(alpha);
        }
        return all;
    }
};

TEST_F(CampaignPage, TheMapListFileFillsTheSetupsListUpToABlankStartedLine) {
    ASSERT_TRUE(engine.started());
    EXPECT_FALSE(campaign().initCampaign()) << "no map list file";
    // The third line begins with a blank, so reading ends there and Coast never reaches the setup.
    // The blanks after Two_Rivers are dropped, and the leading words a and b do not show up in the
    // calls.
    engine.disk().add("Tarvos/Game/CampaignMapList.con", "a Desert_Line\r\nb Two_Rivers  \r\n c Coast\r\n");
    log.clear();
    EXPECT_TRUE(campaign().initCampaign());
    // The whole sequence is compared, so order counts: the old list is cleared before levels are
    // added, and the current level is emptied before the first one is set.
    EXPECT_EQ(logged("setup."), (CallLog{"setup.clearMapList", "setup.addLevel Desert_Line GPM_CQ tarvos",
                                    "setup.addLevel Two_Rivers GPM_CQ tarvos", "setup.setCurrentLevel ",
                                    "setup.setCurrentLevel Desert_Line"}));
    EXPECT_TRUE(campaign().getDisableContinue()) << "one row";
}

TEST_F(CampaignPage, ANewCampaignStandsAtTheFirstLevelAndASavedOneShowsThePlayedLevelsDimmed) {
    ASSERT_TRUE(engine.started());
    campaign().selectCampaign();
    EXPECT_TRUE(campaign().getNewCampaignFlag());
    EXPECT_EQ(current(), "Desert_Line");
    // The current level's row repeats the upper-case title in the third column, where a played
    // level's row keeps its file name, as the rows after the save below show.
    EXPECT_EQ(rows(campaign().getLevelsList(), 3), (std::vector<std::string>{"DESERT LINE||DESERT LINE"}));

    // The save is run as a console script, so the skill of 4 has to arrive on the page. It names
    // no level, which is why the next line sets one by hand.
    save("2/campaign.con", "Game.setCampaignAiSkill 4\n");
    setup.currentLevel = "Coast";
    campaign().selectCampaign();
    EXPECT_FALSE(campaign().getNewCampaignFlag());
    EXPECT_EQ(page->getCampaignAiSkill(), 4) << "the save ran";
    EXPECT_EQ(rows(campaign().getLevelsList(), 3),
        (std::vector<std::string>{"Desert Line||Desert_Line", "Two Rivers||Two_Rivers", "COAST||COAST"}));
    EXPECT_EQ(alphas(), (std::vector<float>{0.5f, 0.5f, 1.0f}));
    // Two played levels come first as rows 0 and 1, so the level to play next is row 2, and the
    // map picture follows it.
    EXPECT_EQ(campaign().getLevelsList()->getActiveRow(), 2);
    EXPECT_EQ(campaign().getMapPicture(), levels->findLevel("Coast")->getThumbnail());
}

TEST_F(CampaignPage, AFinishedCampaignDimsEveryRowAndStartingOnlyAsksForANewOne) {
    ASSERT_TRUE(engine.started());
    save("2/campaign.con");
    // A save together with an empty current level means finished. Without the save, the page would
    // stand at a new campaign.
    setup.currentLevel = "";
    campaign().selectCampaign();
    EXPECT_TRUE(campaign().getFinished());
    EXPECT_EQ(alphas(), (std::vector<float>{0.5f, 0.5f, 0.5f}));
    log.clear();
    // The call answers true although it only raised the confirmation, so the return value does not
    // tell whether a game was started.
    EXPECT_TRUE(campaign().startCampaign());
    EXPECT_EQ(campaign().getConfirm(), 1);
    EXPECT_TRUE(logged("setup.").empty()) << "nothing saved, nothing started";
}

TEST_F(CampaignPage, ANewCampaignOverASaveAsksFirstAndThenWipesOnlyThatSidesFolder) {
    ASSERT_TRUE(engine.started());
    save("2/campaign.con");
    save("2/Desert_Line.con");
    // A save of the other side under the same profile. It has to outlive the wipe, which may reach
    // no further than the folder of side 2.
    save("1/campaign.con");
    campaign().newCampaign();
    EXPECT_EQ(campaign().getConfirm(), 1);
    EXPECT_TRUE(engine.disk().has("save/Player/2/campaign.con"));
    // The same function both asks and acts: the first call sets the confirmation to 1 and touches
    // no file, the second finds it set, wipes the folder and puts it back to 0.
    campaign().newCampaign();
    EXPECT_EQ(campaign().getConfirm(), 0);
    EXPECT_FALSE(engine.disk().has("save/Player/2/campaign.con"));
    EXPECT_FALSE(engine.disk().has("save/Player/2/Desert_Line.con"));
    EXPECT_TRUE(engine.disk().has("save/Player/1/campaign.con"));
    EXPECT_TRUE(campaign().getNewCampaignFlag());
}

TEST_F(CampaignPage, ASaveNamingAnUnknownLevelMakesTheLastLevelCurrent) {
    ASSERT_TRUE(engine.started());
    save("2/campaign.con");
    setup.currentLevel = "Nowhere";
    campaign().selectCampaign();
    // Compared with the end of the list of levels as it was read, not with the last name of the
    // map list, since the two orders need not agree.
    EXPECT_EQ(current(), levels->getLevels().back()->getFilename());
}

TEST_F(CampaignPage, WithAGameRunningStartingRelaunchesKeepingASavedCampaign) {
    ASSERT_TRUE(engine.started());
    // Declared before the slot that points to it, so that the slot is destroyed first and never
    // outlives the game.
    FakeGame running{log};
    ScopedSlot<quor::gw::IGame*> slot{quor::gw::game, &running};
    campaign().selectCampaign();
    log.clear();
    EXPECT_TRUE(campaign().startCampaign());
    save("2/campaign.con");
    setup.currentLevel = "Two_Rivers";
    campaign().selectCampaign();
    campaign().startCampaign();
    // The log was cleared once, so both relaunches are in it. The first had no save and passes
    // +newCampaign 1; the second found one and passes 0, which keeps the saved campaign in the
    // next run.
    EXPECT_EQ(logged("setup.restartTarvosexe"),
        (CallLog{"setup.restartTarvosexe +continueCampaign 1 +campaignProfile Player +campaignId 2 +newCampaign 1 | ",
            "setup.restartTarvosexe +continueCampaign 1 +campaignProfile Player +campaignId 2 +newCampaign 0 | "}));
    EXPECT_TRUE(logged("setup.startSinglePlayerGame").empty());
}

TEST_F(CampaignPage, ProfileNamesThatReachOutOrSplitTheCommandLineRefuseTheWipeAndTheRelaunch) {
    ASSERT_TRUE(engine.started());
    FakeGame running{log};
    ScopedSlot<quor::gw::IGame*> slot{quor::gw::game, &running};
    DebugCapture capture;
    // A file that must survive: it lies in the folder of a profile named x, close to what the
    // refused names could be taken for.
    engine.disk().add("save/x/2/campaign.con", "rem\n");
    // A slash or dots would lead to another folder under save, a blank would split the relaunch's
    // command line into more words, and a plus is the sign that opens an option there.
    for (const char* bad : {"", "../x", "a/b", "x y", "x+y"}) {
        options.profile->profile = bad;
        // Called twice because a first call may only ask for confirmation; the second would get to
        // the wipe. The running game then takes startCampaign to the relaunch.
        campaign().newCampaign();
        campaign().newCampaign();
        campaign().startCampaign();
    }
    EXPECT_TRUE(engine.disk().has("save/x/2/campaign.con"));
    EXPECT_TRUE(logged("setup.restartTarvosexe").empty());
    // An underscore is accepted, as the name stays one word on the command line. This also shows
    // that the refusals above came from the names and not from the setting.
    options.profile->profile = "Two_Words";
    campaign().selectCampaign();
    campaign().startCampaign();
    EXPECT_EQ(logged("setup.restartTarvosexe"),
        (CallLog{"setup.restartTarvosexe +continueCampaign 1 +campaignProfile Two_Words +campaignId 2 +newCampaign 1 | "}));
}

TEST_F(CampaignPage, TheResultShowsItsTextsAndPlaysItsMusicOnlyWithTheFlag) {
    // The codes cover both sides and both outcomes. Victory plays music 3 and defeat 4, while the
    // case without the flag still has to show its texts.
    const struct {
        int code;
        bool flag;
        const char* text;
        const char* heading;
        const char* music;
    } cases[] = {
        {0, true, "DEBRIEFING_ALLIED_MINOR_VICTORY", "DEBRIEFING_ALLIED_VICTORY", "menu.playMusic 3"},
        {13, true, "DEBRIEFING_AXIS_MINOR_DEFEAT", "DEBRIEFING_AXIS_DEFEAT", "menu.playMusic 4"},
        {7, false, "DEBRIEFING_ALLIED_TOTAL_DEFEAT", "DEBRIEFING_ALLIED_DEFEAT", nullptr},
    };
    for (const auto& c : cases) {
        log.clear();
        hud.debriefingState = 2;
        root.playEndMusic = c.flag;
        page->setCampaignVictory(c.code);
        campaign().doneCampaign();
        CallLog expected;
        if (c.music)
            expected.push_back(c.music);
        expected.push_back(std::string("hud.setDebriefingText ") + c.text);
        expected.push_back(std::string("hud.setDebriefingHeading ") + c.heading);
        // The log is filtered by prefix, music first and texts after, so the comparison fixes the
        // order of text and heading but not whether the music came before them.
        CallLog seen = logged("menu.playMusic");
        for (const std::string& line : logged("hud.setDebriefing"))
            seen.push_back(line);
        EXPECT_EQ(seen, expected) << c.code;
        // The flag is used up by the call, so the music cannot play a second time for the same
        // result.
        EXPECT_FALSE(root.playEndMusic) << c.code;
        EXPECT_EQ(hud.debriefingState, 3) << c.code;
    }
}

TEST_F(CampaignPage, APlayedLevelsRowShowsItsStatisticsAndTheCurrentLevelsNone) {
    ASSERT_TRUE(engine.started());
    save("2/campaign.con");
    setup.currentLevel = "Coast";
    campaign().selectCampaign();
    quor::gw::MenuPlayerStats& stats = root.playerStats;
    stats.victoryType = 2, stats.winner = 2, stats.score = 12, stats.kills = 4, stats.deaths = 1;
    // Entries are summed over their names: 2 + 1 = 3 shots, 1 hit, 1 of 3 shown as 33%, and 2 + 1
    // = 3 vehicles.
    stats.bulletsFired = {{"Rifle", 2}, {"KnifeAllies", 1}};
    stats.bulletsGivingDamage = {{"Rifle", 1}};
    stats.vehicleDestroyed = {{"Tank", 2}, {"Jeep", 1}};
    campaign().getLevelsList()->setFocusIndex(1);
    log.clear();
    campaign().selectCampaignLevel();
    EXPECT_EQ(logged("menu.loadPlayerStats"), (CallLog{"menu.loadPlayerStats Player 2 Two_Rivers"}));
    // Choosing a row also makes its level the current one in the level list, though the campaign
    // itself still stands at Coast.
    EXPECT_EQ(current(), "Two_Rivers");
    EXPECT_EQ(rows(campaign().getStatisticsList(), 2),
        (std::vector<std::string>{"DEBRIEFING_MAJOR_VICTORY|", "STATISTICS_SCORE|12", "STATISTICS_KILLS|4",
            "STATISTICS_DEATHS|1", "STATISTICS_SHOTS_FIRD|3", "STATISTICS_HITS|1", "STATISTICS_HITRATIO|33%",
            "STATISTICS_VEHICLES_DESTROYED|3"}))
        << "in a level's statistics every entry counts, knives too";

    // A victory type without a text leaves its row in place but empty, so the rows below keep
    // their positions.
    stats.victoryType = 5;
    // No shots while one hit is still recorded: the ratio must come out as 0% without a division
    // by zero.
    stats.bulletsFired.clear();
    campaign().selectCampaignLevel();
    const std::vector<std::string> shown = rows(campaign().getStatisticsList(), 2);
    // Stops the test here when rows are missing, since the next checks index into the vector.
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_EQ(shown[0], "|");
    EXPECT_EQ(shown[6], "STATISTICS_HITRATIO|0%");

    campaign().getLevelsList()->setFocusIndex(2);
    campaign().selectCampaignLevel();
    EXPECT_TRUE(rows(campaign().getStatisticsList(), 2).empty()) << "the level the campaign stands at";
    root.statsFound = false;
    campaign().getLevelsList()->setFocusIndex(0);
    campaign().selectCampaignLevel();
    EXPECT_TRUE(rows(campaign().getStatisticsList(), 2).empty()) << "no statistics file";
}

// The application's current level as the campaign save's first line sets it; the fake setup keeps it.
FakeSetup* savedLevelTarget = nullptr;
const quor::tal2::console::ConsoleTable& savedLevelCommand() {
    using namespace quor::tal2::console;
    // The table is static and outlives each test's setup, so its function looks up the target at
    // call time instead of capturing it. With no target set, the command does nothing.
    static const ConsoleTable table{quor::tal2::SetConsoleClassDefaults("Game", 2),
        method("setCurrentLevel", [](const std::string& level, const std::string&, const std::string&) {
            if (savedLevelTarget)
                savedLevelTarget->currentLevel = level;
        }).dynamic()};
    return table;
}

// What the game server writes after a mission: the campaign save naming the next level (empty after the last)
// and the mission's statistics.
class FakeCampaignServer {
public:
    // The target is a single global, so only one of these servers may exist at a time; the
    // destructor clears it before the setup goes away.
    FakeCampaignServer(RunningEngine& engine, FakeSetup& setup) : mEngine(engine) { savedLevelTarget = &setup; }
    ~FakeCampaignServer() { savedLevelTarget = nullptr; }
    // Adds the finished level's statistics and replaces the campaign save, so only the latest call
    // decides where the campaign stands. An empty next level is written as a pair of quotes, which
    // keeps the mode and mod in their argument positions.
    void missionDone(const std::string& level, const std::string& next) {
        mEngine.disk().add("save/Player/2/" + level + ".con", "playerStats.setScore 5\n");
        mEngine.disk().add("save/Player/2/campaign.con", "game.setCurrentLevel " + (next.empty() ? "\"\"" : next) +
                                                             " GPM_CQ tarvos\ngame.setCampaignAiSkill 3\n");
    }

private:
    RunningEngine& mEngine;
};

TEST_F(CampaignPage, AThreeLevelCampaignFromItsStartToItsEndAndANewOneAfter) {
    ASSERT_TRUE(engine.started());
    // Has to be in place before a save is read, or the line naming the level would find no command
    // to run.
    ScopedBindings bindings(savedLevelCommand().objects());
    FakeCampaignServer server(engine, setup);
    // New: the first level, started in this run with the loading screen naming it.
    campaign().selectCampaign();
    ASSERT_TRUE(campaign().getNewCampaignFlag());
    EXPECT_TRUE(campaign().startCampaign());
    EXPECT_EQ(pages.loadMenu->levelName, L"DESERT LINE");
    EXPECT_EQ(pages.loadMenu->transitionEffect, 3);
    EXPECT_EQ(root.startingGame, 1);
    EXPECT_TRUE(page->getNewCampaign());

    // Mission 1 done; Next relaunches into mission 2, which the next run resumes.
    server.missionDone("Desert_Line", "Two_Rivers");
    FakeGame running{log};
    {
        // The inner block limits how long a game is running. After it the slot no longer holds
        // this game, which is how the next run begins.
        ScopedSlot<quor::gw::IGame*> slot{quor::gw::game, &running};
        log.clear();
        campaign().nextCampaign();
        EXPECT_EQ(logged("game.saveCampaign"), (CallLog{"game.saveCampaign Player"}));
        EXPECT_EQ(logged("setup.restartTarvosexe"),
            (CallLog{"setup.restartTarvosexe +continueCampaign 1 +campaignProfile Player +campaignId 2 +newCampaign 0 | "}));
    }
    // Takes the values the relaunch line carried: profile Player, campaign 2 and not new.
    campaign().restartStartCampaign("Player", 2, false);
    campaign().selectCampaign();
    EXPECT_EQ(current(), "Two_Rivers");
    EXPECT_FALSE(campaign().getNewCampaignFlag());
    EXPECT_EQ(page->getCampaignAiSkill(), 3) << "the save's settings";

    // Missions 2 and 3: the campaign is finished, every row dimmed, and a start asks for a new one.
    server.missionDone("Two_Rivers", "Coast");
    // Overwrites the save naming Coast before the page has read it, so the page sees only the
    // finished state. It also leaves Coast.con for the wipe below to remove.
    server.missionDone("Coast", "");
    campaign().selectCampaign();
    EXPECT_TRUE(campaign().getFinished());
    EXPECT_EQ(alphas(), (std::vector<float>{0.5f, 0.5f, 0.5f}));
    campaign().startCampaign();
    EXPECT_EQ(campaign().getConfirm(), 1);

    // New again: confirmed, the side's files go and the first level starts at once.
    campaign().newCampaign();
    EXPECT_FALSE(engine.disk().has("save/Player/2/campaign.con"));
    EXPECT_FALSE(engine.disk().has("save/Player/2/Coast.con"));
    EXPECT_TRUE(campaign().getNewCampaignFlag());
    EXPECT_EQ(current(), "Desert_Line");
    EXPECT_EQ(campaign().getCampaignId(), 2) << "started again";
}

}  // namespace
}  // namespace tarvos::test
