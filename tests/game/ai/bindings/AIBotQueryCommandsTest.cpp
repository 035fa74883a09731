// The AI object's bot and strategy queries and the bot placements as scripts run them in the running engine:
// the real query container, placement manager and AI main object, with the bots of a stand-in bot manager;
// what each query answers for a missing bot or side, and the spawn script a placement runs.
#include "tests/fakes/FakeBots.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedSlot.h"

#include "core/ConsoleBinding.h"
#include "core/ConsoleObjects.h"
#include "game/ai/api/IBotManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>
#include "tests/support/ScopedBindings.h"

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;

// The bots the queries see; the last one made is the spawn script's.
struct QueriedBots : FakeScriptBotManager {
    Bot* getLastCreatedBot() override { return bots.empty() ? nullptr : bots.back().get(); }
};
QueriedBots* gQueriedBots = nullptr;

// "SpawnTest.makeBot name side": what a level's spawn script does to add its bot.
const quor::tal2::ConsoleObjectList& spawnTestCommands() {
    static const quor::tal2::ConsoleTable table{
        quor::tal2::SetConsoleClassDefaults("SpawnTest", 2),
        quor::tal2::console::method("makeBot",
            [](const std::string& name, int side) {
                if (gQueriedBots)
                    gQueriedBots->bot(name, side);
            }),
    };
    return table.objects();
}

class AIBotQueryCommandsTest : public ::testing::Test {
protected:
    AIBotQueryCommandsTest() {
        botManager = mBotsBefore;  // the stand-in takes the slot only in startAI
        engine.run("AI.reset");
        engine.disk().add("ai/spawnBot.con",
            "echo v_arg1 | v_arg2 | v_arg3 | v_arg4 | v_arg5 | v_arg6 | v_arg7\nSpawnTest.makeBot v_arg1 v_arg5\n");
    }
    ~AIBotQueryCommandsTest() override {
        gQueriedBots = nullptr;
        botsSlot.reset();
        engine.run("AI.reset");
    }
    // The AI running with the stand-in's bots in place of its bot manager's.
    void startAI() {
        engine.run("aiSettings.setNBehaviours 2");
        EXPECT_EQ(engine.run("AI.init 0"), "");
        botsSlot.emplace(botManager, &bots);
        gQueriedBots = &bots;
    }
    bool printed(const std::string& text) {
        return std::find(engine.printed().begin(), engine.printed().end(), text) != engine.printed().end();
    }

    RunningEngine engine;
    ScopedBindings mSpawnCommands{spawnTestCommands()};
    IBotManager* const mBotsBefore = botManager;
    QueriedBots bots;
    std::optional<ScopedSlot<IBotManager*>> botsSlot;
};

TEST_F(AIBotQueryCommandsTest, WithoutAnAIEveryBotIsMissingAndEverySideEmpty) {
    engine.expectSteps({
        {"AI.getAllBots", ""},
        {"AI.getBotPosition 0", "0/0/0"},
        {"AI.getBotGoalPosition 0", "0/0/0"},
        {"AI.getBotSide 0", "0"},
        {"AI.getBotVitals 0", "0"},
        {"AI.getBotVehicle 0", "NoBot"},
        {"AI.getBotKit 0", "KTScout"},
        {"AI.getBotBehaviourList 0", "NoBot"},
        {"AI.getBehaviourInfo 0 0", "NoBot"},
        {"AI.getActiveBehaviour 0", "0"},
        {"AI.getBotSenses 0", "NoBot"},
        {"AI.getStrategyHeat 0 1", "0/0"},
        {"AI.listSAIStrategies 1", "0"},
        {"AI.getActiveStrategy 1", "0"},
    });
}

TEST_F(AIBotQueryCommandsTest, TheQueriesDescribeTheBotsById) {
    startAI();
    bots.bot("Alpha", 1).modifiers = {0.5f, 1.5f};
    bots.bot("Gone", 2);
    FakeScriptBot& bravo = bots.bot("Bravo", 2);
    bravo.modifiers = {2.0f, 0.25f};
    bravo.generators = {nullptr, nullptr};
    bravo.dead = true;
    bravo.kit = 2;
    bravo.activeBehaviour = 1;
    bots.bot("Resting", 1).deactivated = true;
    // Two fires at Bravo, three enemies spotted and one neutral unit, one enemy heard.
    Bot::SoundEmittingObject sound;
    bravo.heard = {&sound};
    bravo.fire = {nullptr, nullptr};
    bravo.fireStrength = 12.5f;
    bravo.spotted.resize(3);
    bravo.neutrals.resize(1);
    bots.bots[0]->generators = {nullptr, nullptr};
    bots.bots[1].reset();  // removed: its id stays unused
    const std::string list = engine.run("AI.getBotBehaviourList 0");
    engine.expectSteps({
        {"AI.getAllBots", "0 Alpha\n2 Bravo\n3 Resting\n"},
        {"AI.getBotSide 2", "2"},
        {"AI.getBotVitals 0", "0"},
        {"AI.getBotVitals 2", "1"},
        {"AI.getBotVitals 3", "1"},
        {"AI.getBotVehicle 0", "NoVehicle"},
        {"AI.getBotVehicle 1", "NoBot"},
        {"AI.getBotGoalPosition 0", "0/0/0"},
        {"AI.getBotPosition 0", "0/0/0"},
        {"AI.getActiveBehaviour 2", "1"},
        {"AI.getBotSenses 2", "F: 2/12.5, S: 3(1), H: 1"},
        {"AI.getBotSenses 0", "F: 0/0, S: 0(0), H: 0"},
        {"AI.getBotSenses 1", "NoBot"},
        {"AI.getBotBehaviourList 2", list.c_str()},
        {"AI.getBotBehaviourList -1", "NoBot"},
        {"AI.getBehaviourInfo 2 1", "0 0.25\n"},
        {"AI.getBehaviourInfo 0 0", "0 0.5\n"},
        {"AI.getBehaviourInfo 0 99", "NoBehaviour"},
        {"AI.getBehaviourInfo 1 0", "NoBot"},
        {"AI.getBotKit x", "Wrong argument 1: \"x\" does not read as tal2::uint!"},
        {"AI.listSAIStrategies 0", "0"},
        {"AI.getActiveStrategy 0", "0"},
        {"AI.getActiveStrategy 9", "0"},
        {"AI.getStrategyHeat 0 -4", "0/0"},
    });
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 2) << list;
    EXPECT_EQ(list.rfind("0 ", 0), 0u) << list;
    EXPECT_NE(engine.run("AI.getBotKit 2"), "KTScout");
}

TEST_F(AIBotQueryCommandsTest, APlacementRunsTheSpawnScriptOnce) {
    DebugCapture debug;
    engine.expectSteps({
        {"AI.kill", "AI shut down."},
        {"AI.addPlacement P1 1/2/3 0/90/0 t4 1 t6", "1"},
        {"AI.addPlacement P3 1/2/3 0/90/0 t4 3 t6", "0"},
        {"AI.spawnBot 3", "0"},
        // Without the AI there is no bot manager: the placement waits.
        {"AI.spawnBot 1", "0"},
        {"AI.addPlacement P2 1/2/x 0/90/0 t4 1 t6", "Wrong argument 2: \"1/2/x\" does not read as tal2::Pos3!"},
    });
    EXPECT_EQ(debug.errors().size(), 3u) << ::testing::PrintToString(debug.errors());
    EXPECT_TRUE(engine.printed().empty()) << "the script did not run";
    engine.run("AI.reset");
    startAI();
    engine.expectSteps({
        {"AI.spawnBot 1", "1"},
        {"AI.spawnBot 1", "0"},
        {"AI.getAllBots", "0 P1\n"},
    });
    EXPECT_TRUE(printed("Echo: P1|1/2/3|0/90/0|t4|1|0|t6")) << ::testing::PrintToString(engine.printed());
}

TEST_F(AIBotQueryCommandsTest, PlacementsOfASideSpawnInTheirOrder) {
    startAI();
    engine.run("AI.addPlacement First 0/0/0 0/0/0 a 2 b");
    engine.run("AI.addPlacement Second 0/0/0 0/0/0 a 2 b");
    engine.run("AI.addPlacement Other 0/0/0 0/0/0 a 1 b");
    engine.expectSteps(
        {{"AI.spawnBot 2", "1"}, {"AI.spawnBot 2", "1"}, {"AI.spawnBot 1", "1"}, {"AI.spawnBot 2", "0"}});
    EXPECT_EQ(engine.run("AI.getAllBots"), "0 First\n1 Second\n2 Other\n");
    EXPECT_TRUE(printed("Echo: Second|0/0/0|0/0/0|a|2|1|b"));
}

}  // namespace
}  // namespace tarvos::test
