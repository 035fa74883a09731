// The level's predefined bots: placements kept per side in order, each used once by the spawn script with
// its eight arguments, the made bot named by the game, and sides other than 1 and 2 refused.
#include "game/ai/manager/BotPlacementManager.h"
#include "tests/fakes/FakeConsole.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;
using quor::tal2::Vec3;
using tarvos::test::ScopedSlot;

// Remembers the name it is given so that tests can tell whether the spawn named it; its other
// answers are fixed.
struct NamedBot : Bot {
    int getPlayerId() override { return 1; }
    AIPlayer* getPlayer() override { return nullptr; }
    bool isDeactivated() override { return false; }
    int getSide() override { return 1; }
    int getBotId() override { return 0; }
    void setName(const std::string& given) override { name = given; }
    std::string name;
};

struct PlacedBots : IBotManager {
    int getBotCount() override { return count; }
    Bot* getLastCreatedBot() override { return last; }
    // Starts at 4 so that the count handed to the script can be told apart from the side numbers 1
    // and 2.
    int count = 4;
    Bot* last = nullptr;
};

// The spawn script: notes its arguments and makes a bot when the test says so.
struct SpawnConsole : tarvos::test::FakeConsole {
    bool run(const std::string& name, const std::string& a1, const std::string& a2, const std::string& a3,
        const std::string& a4, const std::string& a5, const std::string& a6, const std::string& a7,
        const std::string& a8, std::string& result) override {
        ran.push_back(name);
        runs.push_back({a1, a2, a3, a4, a5, a6, a7, a8});
        // Compares addresses, not text: it records whether the caller passed the console's shared
        // string for results nobody reads.
        resultIsIgnored = &result == &quor::tal2::io::Console::ignoredString_;
        // Making a bot and the returned answer are separate switches, so a test can have a script
        // that makes a bot and still reports failure. The last bot and the count change together,
        // as they would after a real spawn, and bots must be set before a run that makes one.
        if (makes) {
            made.push_back(std::make_unique<NamedBot>());
            bots->last = made.back().get();
            ++bots->count;
        }
        return answer;
    }
    PlacedBots* bots = nullptr;
    bool makes = true;
    bool answer = true;
    bool resultIsIgnored = false;
    std::vector<std::vector<std::string>> runs;
    std::vector<std::unique_ptr<NamedBot>> made;
};

struct NamingGame : tarvos::test::FakeGame {
    using FakeGame::FakeGame;
    // Puts the team number into the name, so a check on the name also shows which side was asked
    // for.
    std::string getRandomNameForTeam(unsigned int team) override { return "Recruit " + std::to_string(team); }
};

class BotPlacementManagerTest : public ::testing::Test {
protected:
    // The console needs the manager double to register the bots it makes; without this link a run
    // would write through a null pointer.
    BotPlacementManagerTest() { console.bots = &bots; }

    tarvos::test::CallLog calls;
    quor::tal2::SmartPtr<NamingGame> namingGame{new NamingGame(calls)};
    // Each slot is declared after the object it points to, so it is destroyed first and the global
    // never outlasts its target.
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, namingGame.get()};
    PlacedBots bots;
    ScopedSlot<IBotManager*> botsSlot{botManager, &bots};
    SpawnConsole console;
    ScopedSlot<quor::tal2::io::Console*> consoleSlot{quor::tal2::io::mainConsole, &console};
    BotPlacementManager placements;
};

TEST_F(BotPlacementManagerTest, TheProgramsInstanceFillsTheSlot) {
    // The fixture has already constructed its own placements object, and the slot still holds the
    // program's instance: constructing another one does not take it over.
    EXPECT_EQ(botPlacementManager, botPlacementManagerImpl());
}

TEST_F(BotPlacementManagerTest, ThePlacementsRunTheSpawnScriptInOrderOncePerPlacement) {
    EXPECT_FALSE(placements.spawnBot(1));
    EXPECT_TRUE(console.ran.empty()) << "no placement, no script";

    ASSERT_TRUE(
        placements.addPlacement("Able", Pos3(1.5f, 2.0f, -3.0f), Vec3(0.0f, 90.0f, 0.25f), "first", 1, "second"));
    // The tiny coordinate checks the number format: 1e-7 is written as 1e-07 and not rounded to 0.
    ASSERT_TRUE(placements.addPlacement("Baker", Pos3(0.0f, 0.0f, 1e-7f), Vec3(), "x y", 1, ""));
    ASSERT_TRUE(placements.addPlacement("Charlie", Pos3(), Vec3(), "", 2, ""));
    EXPECT_TRUE(placements.spawnBot(1));
    EXPECT_EQ(console.ran, (std::vector<std::string>{"ai/spawnBot"}));
    // The arguments are name, position, rotation, first text, side, current bot count, second text
    // and an empty eighth. Vectors become one string with slashes, so Pos3(1.5, 2, -3) turns into
    // 1.5/2/-3.
    EXPECT_EQ(console.runs.back(),
        (std::vector<std::string>{"Able", "1.5/2/-3", "0/90/0.25", "first", "1", "4", "second", ""}));
    EXPECT_TRUE(console.resultIsIgnored);
    EXPECT_EQ(console.made.back()->name, "Recruit 1") << "the game's name, not the placement's";

    EXPECT_TRUE(placements.spawnBot(1));
    EXPECT_EQ(console.runs.back()[0], "Baker");
    EXPECT_EQ(console.runs.back()[1], "0/0/1e-07");
    // The first spawn raised the count from 4 to 5, so the number is read at each run and not
    // stored with the placement.
    EXPECT_EQ(console.runs.back()[5], "5") << "the bot count when the script runs";
    EXPECT_FALSE(placements.spawnBot(1)) << "each placement is used once";
    EXPECT_EQ(console.runs.size(), 2u);
    // Using up side 1 leaves the placement of side 2 untouched, as the sides have separate queues.
    EXPECT_EQ(placements.getPlacements(2).size(), 1u);
}

TEST_F(BotPlacementManagerTest, AScriptThatMakesNoBotFailsAndUsesThePlacementUp) {
    placements.addPlacement("Able", Pos3(), Vec3(), "", 2, "");
    placements.addPlacement("Baker", Pos3(), Vec3(), "", 2, "");
    console.makes = false;
    // The placement is removed even though no bot appeared, so a failing script is not tried again
    // with the same one: two placements become one.
    EXPECT_FALSE(placements.spawnBot(2));
    EXPECT_EQ(placements.getPlacements(2).size(), 1u);

    // A bot made before the script is not the script's: it keeps its name.
    NamedBot earlier;
    // A last created bot exists now, but it is the same before and after the run. Success
    // therefore depends on a new bot appearing, not on the pointer being set; otherwise this one
    // would be renamed.
    bots.last = &earlier;
    EXPECT_FALSE(placements.spawnBot(2));
    EXPECT_EQ(earlier.name, "");
    EXPECT_TRUE(placements.getPlacements(2).empty());

    // The made bot is named even when the script reports a failure after making it.
    placements.addPlacement("Charlie", Pos3(), Vec3(), "", 2, "");
    console.makes = true;
    console.answer = false;
    // The result follows the script's answer, while the naming follows the bot that was made.
    EXPECT_FALSE(placements.spawnBot(2));
    EXPECT_EQ(console.made.back()->name, "Recruit 2");
}

TEST_F(BotPlacementManagerTest, OnlySidesOneAndTwoHavePlacements) {
    for (int side : {0, 3, -1}) {
        SCOPED_TRACE(side);
        // Created anew for each side, so the expected list holds exactly the two records of this
        // round. getPlacements() answers with an empty list and adds no record.
        tarvos::test::DebugCapture debug;
        EXPECT_FALSE(placements.addPlacement("Able", Pos3(), Vec3(), "", side, ""));
        EXPECT_FALSE(placements.spawnBot(side));
        EXPECT_TRUE(placements.getPlacements(side).empty());
        EXPECT_EQ(debug.errors(),
            (std::vector<std::string>{"addPlacement Able refused: side " + std::to_string(side) + " is not 1 or 2",
                "spawnBot refused: side " + std::to_string(side) + " is not 1 or 2"}));
    }
    EXPECT_TRUE(placements.getPlacements(1).empty());
    EXPECT_TRUE(placements.getPlacements(2).empty());
    EXPECT_TRUE(console.ran.empty());
}

// Before the AI starts there is no bot manager to count the bots and to name the new one: the placement waits.
TEST_F(BotPlacementManagerTest, WithoutABotManagerThePlacementIsKept) {
    placements.addPlacement("Able", Pos3(), Vec3(), "", 1, "");
    {
        // Lives in the inner scope alone, so the bot manager is back in its slot for the second
        // attempt, which then uses the kept placement.
        ScopedSlot<IBotManager*> noBots{botManager, nullptr};
        tarvos::test::DebugCapture debug;
        EXPECT_FALSE(placements.spawnBot(1));
        EXPECT_EQ(debug.errors(), (std::vector<std::string>{"spawnBot 1: no bot manager, the placement is kept"}));
    }
    EXPECT_TRUE(console.ran.empty());
    ASSERT_EQ(placements.getPlacements(1).size(), 1u);
    EXPECT_TRUE(placements.spawnBot(1));
    EXPECT_EQ(console.runs.back()[0], "Able");
}

}  // namespace
