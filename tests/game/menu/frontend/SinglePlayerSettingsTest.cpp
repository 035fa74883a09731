// The single-player pages' settings: the overall difficulty, the conversion into a game's start values, the
// settings file's exact text, its round trip through the console (the menu module's commands), the skirmish
// settings kept once a level is chosen, the campaign map list's records, and the profile names a campaign
// refuses before it wipes a folder or relaunches.
#include "game/api/GameStatus.h"
#include "game/api/ISetup.h"
#include "game/app/client/SetupFrontEndHost.h"
#include "game/menu/Level.h"
#include "game/menu/LevelManager.h"
#include "game/menu/frontend/CampaignMapList.h"
#include "game/menu/frontend/CampaignMenu.h"
#include "game/menu/frontend/FrontEndReach.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/frontend/SingleplayerMenu.h"
#include "game/menu/frontend/SkirmishMenu.h"
#include "game/menu/hud/root/MenuManagerSlots.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakePages.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::gw::menu;

// The mean must keep its fraction: for 1, 2 and 4 it is 7/3, a quarter of that is 0.583, and times
// a hundred it truncates to 58. A mean cut to the whole number 2 would give 50.
TEST(SinglePlayerSettings, OverallDifficultyIsAQuarterOfTheMeanTimesAHundredTruncated) {
    const struct {
        int lives, skill, ratio, expected;
    } cases[] = {{1, 1, 1, 25}, {4, 4, 4, 100}, {2, 2, 2, 50}, {1, 2, 4, 58}};
    for (const auto& c : cases) {
        SinglePlayerSettings s;
        s.nrOfLives = c.lives, s.aiSkill = c.skill, s.botRatio = c.ratio;
        EXPECT_EQ(overallDifficulty(s), c.expected) << c.lives << c.skill << c.ratio;
    }
}

// One value goes into all three settings, so each case checks a whole line of the table: 2 gives
// skill 0.5, shares 3 to 4 and 5 lives. Values outside 1 to 4, here 0 and 7, get the skill and
// lives of 2 but equal shares of 1 to 1. The skills are quarters, which a float holds exactly, so
// they can be compared with ==.
TEST(SinglePlayerSettings, MenuValuesConvertByTheTableAndOthersToTheMiddle) {
    const struct {
        int value;
        float skill;
        int first, second, lives;
    } cases[] = {{1, 0.25f, 1, 1, 1}, {2, 0.5f, 3, 4, 5}, {3, 0.75f, 1, 2, 10}, {4, 1.0f, 1, 3, 20},
        {0, 0.5f, 1, 1, 5}, {7, 0.5f, 1, 1, 5}};
    for (const auto& c : cases) {
        SinglePlayerSettings s;
        s.aiSkill = s.botRatio = s.nrOfLives = c.value;
        const ConvertedSettings out = convertSettings(s);
        EXPECT_EQ(out.aiSkill, c.skill) << c.value;
        EXPECT_EQ(out.first, c.first) << c.value;
        EXPECT_EQ(out.second, c.second) << c.value;
        EXPECT_EQ(out.lives, c.lives) << c.value;
    }
    EXPECT_EQ(getNumberOfLives(0), 0) << "unlike the conversion, which gives 5";
    EXPECT_EQ(getNumberOfLives(4), 20);
}

TEST(CampaignMapList, RecordsAreAWordABlankAndANameWithoutTrailingReturnsAndBlanks) {
    const struct {
        const char* text;
        std::vector<std::string> levels;
    } cases[] = {
        {"a Desert_Line\r\n", {"Desert_Line"}},
        {"a Desert_Line  \r\nb Two_Rivers\n", {"Desert_Line", "Two_Rivers"}},
        {"a One\n Two\nc Three\n", {"One"}},
        {"a One\nnoblank\nc Three\n", {"One", "Three"}},
        {"", {}},
        {"a \n", {}},
    };
    // A line that starts with a blank has no word and ends the reading, so "Three" after " Two" is
    // lost. A line without a blank, such as "noblank", is merely skipped and the next record is
    // still read. A word with an empty name after it adds no level.
    for (const auto& c : cases)
        EXPECT_EQ(readCampaignMapList(c.text), c.levels) << c.text;
}

TEST(CampaignProfileName, NamesThatReachOutsideTheSaveFolderOrSplitTheCommandLineAreRefused) {
    DebugCapture capture;
    // The dots and both kinds of slash could lead out of the save folder. A blank, a tab, a quote
    // or a plus could break up the command line of a relaunch, whose arguments start with a plus.
    // An empty name is refused as well, while the underscore in the name below is allowed.
    for (const char* bad : {"", "../x", "a/b", "a\\b", "x y", "x+y", "x\"y", "x\ty"})
        EXPECT_FALSE(reach::usableProfile(bad, "New campaign")) << bad;
    EXPECT_TRUE(reach::usableProfile("Two_Words", "New campaign"));
}

// The real single-player page on a menu manager with fake neighbours, over the started engine's console and
// in-memory disk; the profile is "Player".
class SinglePlayerPage : public ::testing::Test {
protected:
    // Clearing the maker for this one page makes the manager create the real one, while its
    // neighbours stay fakes. The slots can be filled only once the manager exists, hence the
    // optional that is emplaced here.
    SinglePlayerPage() {
        auto makers = pages.makers();
        makers.singlePlayer = nullptr;
        manager = std::make_unique<MenuManager>(makers, quor::gw::menu::PageParts{&host, nullptr, nullptr});
        managerSlots.emplace(*manager);
        page = manager->getSinglePlayer();
    }
    std::string settingsFile() { return engine.disk().content("Settings/Profiles/Player/SinglePlayerSettings.con"); }
    // The fixture owns the level, and the reference stays valid when more are added, because the
    // vector moves only the pointers. The level is not put into levelList; a test makes it the
    // current or the skirmish level itself.
    Level& addLevel(const std::string& name) {
        levels.push_back(std::make_unique<Level>(name, name, "Tarvos/Levels/", name + "/thumb.tga"));
        return *levels.back();
    }

    // The order of these members matters, since they are destroyed from the last to the first: the
    // manager's slots go before the manager, and the manager before the levels, the fakes and the
    // engine it works with. Each slot likewise follows the object it points to.
    RunningEngine engine;
    CallLog log;
    FakeSetup setup;
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setup};
    quor::gw::SetupFrontEndHost host{setup};
    FakeOptionsPageFactory options{log};
    ScopedSlot<quor::gw::IOptionsPageFactory*> optionsSlot{quor::gw::optionsPageFactory, &options};
    FakeFrontEndPages pages{log};
    LevelManager levelList;
    ScopedSlot<LevelManager*> levelsSlot{quor::gw::menu::levelManager, &levelList};
    std::vector<std::unique_ptr<Level>> levels;
    std::unique_ptr<MenuManager> manager;
    // What the root menu puts in the slots of its menu manager.
    std::optional<quor::gw::menu::MenuManagerSlots> managerSlots;
    SingleplayerMenu* page = nullptr;
};

TEST_F(SinglePlayerPage, SavingWithoutACurrentLevelWritesNineCommandLinesAndNoSavedMap) {
    ASSERT_TRUE(engine.started());
    page->saveSinglePlayerSettings();
    // The text is compared whole, so the order of the commands, the blank lines between the blocks
    // and a fresh page's values are all fixed by it. The skirmish block has a team line and the
    // campaign's has none. With no current level there is no Game.setSavedSkirmishMap line.
    EXPECT_EQ(settingsFile(),
        "rem *** SinglePlayerSettings ***\n\n"
        "Game.setSkirmishAiSkill 2\nGame.setSkirmishBotRatio 2\nGame.setSkirmishNrOfLives 2\nGame.setSkirmishTeam 2\n"
        "Game.setSkirmishDifficulty 1\n\n"
        "Game.setCampaignAiSkill 2\nGame.setCampaignBotRatio 2\nGame.setCampaignNrOfLives 1\n"
        "Game.setCampaignDifficulty 1\n");
}

TEST_F(SinglePlayerPage, EverySettingReadsBackThroughTheConsoleAndTheCustomFlagsFollowTheDifficulty) {
    ASSERT_TRUE(engine.started());
    SinglePlayerSettings& skirmish = page->skirmish().settings();
    SinglePlayerSettings& campaign = page->campaign().settings();
    // Several of these lie outside the menu's 1 to 4, up to the largest int. They must come back
    // unchanged: saving and loading keep the raw numbers, and only the conversion for a game's
    // start replaces unknown values.
    skirmish.aiSkill = -3, skirmish.botRatio = 4, skirmish.nrOfLives = 0, skirmish.difficultyLevel = 1;
    campaign.aiSkill = 1, campaign.botRatio = 3, campaign.nrOfLives = 2147483647, campaign.difficultyLevel = 2;
    page->setTeam(1);
    // The blank in the name is deliberate. The saved line must put the name in quotes, or the
    // console would take it for two arguments.
    Level& level = addLevel("Two Words");
    levelList.setCurrentLevel(&level);
    page->saveSinglePlayerSettings();
    EXPECT_NE(settingsFile().find("Game.setSavedSkirmishMap \"Two Words\"\n"), std::string::npos) << settingsFile();

    levelList.setCurrentLevel(nullptr);
    // Both names are references into the page, so the values have to be copied before the next
    // line overwrites them.
    const SinglePlayerSettings written = skirmish, writtenCampaign = campaign;
    skirmish = SinglePlayerSettings{}, campaign = SinglePlayerSettings{};
    // This, the team and the map name are set to something other than what was saved (5 for 2, 2
    // for 1, empty for "Two Words"), so that a load that did nothing could not pass for one that
    // worked.
    campaign.difficultyLevel = 5;
    page->setTeam(2);
    page->skirmish().setSavedSkirmishMap("");
    page->loadSinglePlayerSettings();
    EXPECT_EQ(skirmish.aiSkill, written.aiSkill);
    EXPECT_EQ(skirmish.botRatio, written.botRatio);
    EXPECT_EQ(skirmish.nrOfLives, written.nrOfLives);
    EXPECT_EQ(skirmish.difficultyLevel, written.difficultyLevel);
    EXPECT_EQ(page->getTeam(), 1);
    EXPECT_EQ(page->skirmish().getSavedSkirmishMap(), "Two Words") << "the name read back whole";
    EXPECT_EQ(campaign.aiSkill, writtenCampaign.aiSkill);
    EXPECT_EQ(campaign.botRatio, writtenCampaign.botRatio);
    EXPECT_EQ(campaign.nrOfLives, writtenCampaign.nrOfLives);
    // game.setCampaignDifficulty is the game module's while it is active: the page's value may stay.
    EXPECT_TRUE(skirmish.custom) << "skirmish difficulty 1";
    // The flag is compared with whatever difficulty the page now holds, as the command may not
    // have reached it. With 2 from the file or 5 left from above, the flag has to be false either
    // way.
    EXPECT_EQ(campaign.custom, campaign.difficultyLevel == 1);
}

TEST_F(SinglePlayerPage, OnceTheSkirmishChoseALevelLoadingKeepsItsSettingsAndTheSide) {
    ASSERT_TRUE(engine.started());
    // The file holds just a few of the commands; a load does not need them all. Each value it
    // gives the skirmish differs from the one set on the page below, so the checks can tell which
    // of the two survived.
    engine.disk().add("Settings/Profiles/Player/SinglePlayerSettings.con",
        "Game.setSkirmishAiSkill 4\nGame.setSkirmishTeam 1\nGame.setSkirmishDifficulty 1\n"
        "Game.setCampaignAiSkill 3\n");
    Level& level = addLevel("Desert_Line");
    // Having a skirmish level is what makes the load keep the skirmish settings and the team. The
    // round trip above sets only the current level, clears it again, and has its values replaced.
    levelList.setSkirmishLevel(&level);
    page->skirmish().settings().aiSkill = 2;
    page->skirmish().settings().difficultyLevel = 3;
    page->setTeam(2);
    page->loadSinglePlayerSettings();
    EXPECT_EQ(page->skirmish().settings().aiSkill, 2);
    EXPECT_EQ(page->getTeam(), 2);
    // The page was given difficulty 3 and the file says 1, so the flag follows the file even where
    // the skirmish's own values are kept. It cannot be worked out from the difficulty set on the
    // page.
    EXPECT_TRUE(page->skirmish().settings().custom) << "from the file's difficulty";
    EXPECT_EQ(page->getCampaignAiSkill(), 3) << "the campaign's always come from the file";
}

TEST_F(SinglePlayerPage, TheSkirmishConversionFollowsItsOwnSettingsAndTheSharesGoInSideOrder) {
    page->skirmish().settings().aiSkill = 4;
    page->campaign().settings().aiSkill = 1;
    // The argument chooses whose settings are converted, false for the skirmish and true for the
    // campaign. Skill 4 becomes 1.0 and skill 1 becomes 0.25, so a mix-up of the two would show.
    EXPECT_EQ(page->convertSinglePlayerSettings(false).skill, 1.0f);
    EXPECT_EQ(page->convertSinglePlayerSettings(true).skill, 0.25f);

    Level& level = addLevel("Desert_Line");
    levelList.setCurrentLevel(&level);
    // The first number is the team, and the third and fourth are the shares of side 1 and side 2.
    // Bot ratio 2 converts to 3 and 4, with the 3 going to the player's side: team 1 sends 3 4 and
    // team 2 sends 4 3. The 5 is the converted number of lives.
    for (const auto& [team, line] : {std::pair<int, const char*>{1, "setup.startSinglePlayerGame 1 1 3 4 5 1"},
             {2, "setup.startSinglePlayerGame 2 1 4 3 5 1"}}) {
        CallLog calls;
        setup.log = &calls;
        page->setTeam(team);
        page->skirmish().continueStartSkirmish();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), line) << "bot ratio 2 gives the player's side 3";
        // The log is local to this pass while setup lives on, so setup must let go of it before
        // the pass ends.
        setup.log = nullptr;
    }
}

TEST_F(SinglePlayerPage, StartingWaitsForTheLoadScreenAndCancellingReturnsToTheMainMenu) {
    FakeGwMenu root;
    ScopedSlot<quor::gw::GwMenu*> rootSlot{quor::gw::gwMenu, &root};
    CallLog calls;
    setup.log = &calls;
    // While the load screen shows, the call does nothing to the setup, neither hiding the menu nor
    // touching the pause; the start takes effect when it is called again after the screen has
    // gone.
    setup.showingLoadScreen = true;
    page->startSinglePlayer();
    EXPECT_TRUE(calls.empty());
    setup.showingLoadScreen = false;
    // The smart pointer keeps the game alive and the slot below only borrows it. Declared second,
    // the slot is given up first, so it never points to a game that has been deleted.
    quor::tal2::SmartPtr<FakeGame> served{new FakeGame(calls)};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, served.get()};
    served->setGameStatus(quor::gw::GSPaused);
    page->startSinglePlayer();
    // The toggle is sent because the game is paused, and it comes after the menu has been switched
    // off.
    EXPECT_EQ(calls, (CallLog{"setup.setMenuActive 0", "setup.toggleGamePause 0"}));
    EXPECT_EQ(pages.loadMenu->loadState, 3);
    // The briefing's Enter has unpaused the skirmish already: a toggle would pause it again.
    calls.clear();
    served->setGameStatus(quor::gw::GSPlaying);
    page->startSinglePlayer();
    EXPECT_EQ(calls, (CallLog{"setup.setMenuActive 0"})) << "a running skirmish stays running";
    calls.clear();
    page->cancelSinglePlayer();
    // Cancelling brings the menu back and nothing more: the pause is not toggled here.
    EXPECT_EQ(calls, (CallLog{"setup.setMenuActive 1"}));
}

}  // namespace
}  // namespace tarvos::test

namespace tarvos::test {
namespace {

TEST(SinglePlayerCommands, TheSettingsLinesReachThePagesWhileTheyExistWhateverTheObjectNamesCase) {
    RunningEngine engine;
    ASSERT_TRUE(engine.started());
    // The reply is the same for an unknown object and an unknown method, and the next line gets it
    // with a small "game" too. A setter that is accepted replies with empty text, which is what
    // the loop below checks.
    EXPECT_EQ(engine.run("Game.setSkirmishAiSkill 3"), "Unknown object or method!") << "no page yet";
    EXPECT_EQ(engine.run("game.setCampaignBotRatio 3"), "Unknown object or method!");
    {
        SingleplayerMenu page;
        // The commands find the pages through these two slots. Declared after the page, they are
        // given up before it is destroyed, so no command can reach a page that has gone.
        ScopedSlot<quor::gw::ISkirmishSettings*> skirmishSlot{quor::gw::skirmishSettings, &page.skirmish()};
        ScopedSlot<quor::gw::ICampaignSettings*> campaignSlot{quor::gw::campaignSettings, &page.campaign()};
        // The object name is written both as "Game" and "game", and both must arrive. The quoted
        // map name has to reach the page as one argument with its blank.
        for (const char* line : {"Game.setSkirmishAiSkill 3", "game.setSkirmishBotRatio 4", "Game.setSkirmishNrOfLives 1",
                 "Game.setSkirmishTeam 1", "Game.setSavedSkirmishMap \"Two Words\"", "Game.setSkirmishDifficulty 2",
                 "Game.setCampaignAiSkill 4", "Game.setCampaignBotRatio 1", "Game.setCampaignNrOfLives 3"})
            EXPECT_EQ(engine.run(line), "") << line;
        const SinglePlayerSettings& skirmish = page.skirmish().settings();
        EXPECT_EQ(std::vector<int>({skirmish.aiSkill, skirmish.botRatio, skirmish.nrOfLives, skirmish.difficultyLevel}),
            std::vector<int>({3, 4, 1, 2}));
        EXPECT_EQ(page.getTeam(), 1);
        EXPECT_EQ(page.skirmish().getSavedSkirmishMap(), "Two Words");
        EXPECT_EQ(std::vector<int>({page.getCampaignAiSkill(), page.getCampaignBotRatio(), page.getCampaignNrOfLives()}),
            std::vector<int>({4, 1, 3}));
        EXPECT_NE(engine.run("Game.setSkirmishAiSkill many"), "") << "a value that is no number is refused";
        // The refused line must leave the earlier value alone: it is still the 3 from the loop,
        // not 0 or some part of the bad text.
        EXPECT_EQ(skirmish.aiSkill, 3);
    }
    EXPECT_EQ(engine.run("Game.setSkirmishAiSkill 3"), "Unknown object or method!") << "the page went";
}

}  // namespace
}  // namespace tarvos::test
