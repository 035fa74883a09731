// AIBotManager as scripts run it in the running engine, on the bot manager that the AI main object makes:
// found only while a bot manager exists, its defaults, each setter read back through its getters, the
// quotients' zero sums, arguments that do not read refused, and nothing carried over to the next bot
// manager. The plan debugger switch runs on a bot manager over fake bots.
#include "tests/game/ai/manager/ManagerFixture.h"
#include "tests/support/RunningEngine.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/bindings/AICommandTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test {
namespace {

// The nineteen getters in table order with what a new bot manager answers.
const std::vector<RunningEngine::Step> kDefaults{
    {"AIBotManager.getLodLevelFullTicks", "3"},
    {"AIBotManager.getLodLevelMediumTicks", "2"},
    {"AIBotManager.getLodLevelLightTicks", "1"},
    {"AIBotManager.getLodLevelFullPriority", "3"},
    {"AIBotManager.getLodLevelMediumPriority", "2"},
    {"AIBotManager.getLodLevelLightPriority", "1"},
    {"AIBotManager.getPlannedDecisionMakingThresholdFull", "0.5"},
    {"AIBotManager.getPlannedDecisionMakingThresholdMedium", "1"},
    {"AIBotManager.getPlannedDecisionMakingThresholdLight", "3"},
    {"AIBotManager.getUnplannedDecisionMakingThresholdFull", "0.3"},
    {"AIBotManager.getUnplannedDecisionMakingThresholdMedium", "0.8"},
    {"AIBotManager.getUnplannedDecisionMakingThresholdLight", "2"},
    {"AIBotManager.getPlannedDecisionMakingInterleave", "2"},
    {"AIBotManager.getUnplannedDecisionMakingInterleave", "2"},
    {"AIBotManager.getSensingQuotient", "0.5"},
    {"AIBotManager.getMemoryUpdateQuotient", "0.5"},
    {"AIBotManager.getSystemDecisionMakingQuotient", "0.2"},
    {"AIBotManager.getSystemPathfindingQuotient", "0.4"},
    {"AIBotManager.getSystemSensingQuotient", "0.4"},
};

// googletest builds a new fixture, and with it a new engine, for each test. The AI is not started
// in the fixture, so a test can first look at the engine without a bot manager and call startAI
// when it needs one.
class AIBotManagerCommandsTest : public ::testing::Test {
protected:
    void startAI() {
        EXPECT_EQ(engine.run("AI.init 0"), "");
        // ASSERT_NE returns from startAI only, not from the test that called it. After a failure
        // here the test's own steps still run and fail as well, so read this failure first.
        ASSERT_NE(quor::gw::ai::botManagerModifier, nullptr);
    }

    RunningEngine engine;
};

TEST_F(AIBotManagerCommandsTest, FoundOnlyWhileABotManagerExistsAndEachStartsFromTheDefaults) {
    // The slot is a global that outlives the fixture, so a bot manager left by an earlier test in
    // the same process has to be ruled out before the two commands below are expected to be
    // unknown.
    ASSERT_EQ(quor::gw::ai::botManagerModifier, nullptr);
    EXPECT_EQ(engine.run("AIBotManager.getLodLevelFullTicks"), "Unknown object or method!");
    EXPECT_EQ(engine.run("AIBotManager.setLodLevelTicks 6 4 2"), "Unknown object or method!");
    startAI();
    engine.expectSteps(kDefaults);
    // These values differ from the defaults, 6 ticks against 3 and a sensing share of 2/4 = 0.5
    // against 0.4, so anything kept across AI.reset would show in the second pass over kDefaults.
    // The getter being unknown after the reset shows that the old bot manager is gone before the
    // next one is made.
    engine.expectSteps({
        {"AIBotManager.setLodLevelTicks 6 4 2", ""},
        {"AIBotManager.setSystemQuotient 1 1 2", ""},
        {"AI.reset", "AI reseted."},
        {"AIBotManager.getLodLevelFullTicks", "Unknown object or method!"},
    });
    startAI();
    engine.expectSteps(kDefaults);
}

TEST_F(AIBotManagerCommandsTest, SettersAreReadBackThroughTheirGetters) {
    startAI();
    // Within each call the stored values differ from one another and from the default at their
    // position, so a setter that swapped two arguments, or stored none, fails at a getter. With 9
    // 8 7, for example, full must read 9 and light 7, where the defaults are 3 and 1.
    engine.expectSteps({
        {"AIBotManager.setLodLevelTicks 6 4 2", ""},
        {"AIBotManager.getLodLevelFullTicks", "6"},
        {"AIBotManager.getLodLevelMediumTicks", "4"},
        {"AIBotManager.getLodLevelLightTicks", "2"},
        {"AIBotManager.setLodLevelPriority 9 8 7", ""},
        {"AIBotManager.getLodLevelFullPriority", "9"},
        {"AIBotManager.getLodLevelMediumPriority", "8"},
        {"AIBotManager.getLodLevelLightPriority", "7"},
        // Negative thresholds are stored as their absolute values.
        {"AIBotManager.setPlannedDecisionMakingThreshold -1 2 -3.5", ""},
        {"AIBotManager.getPlannedDecisionMakingThresholdFull", "1"},
        {"AIBotManager.getPlannedDecisionMakingThresholdMedium", "2"},
        {"AIBotManager.getPlannedDecisionMakingThresholdLight", "3.5"},
        {"AIBotManager.setUnplannedDecisionMakingThreshold 0.25 -4 6", ""},
        {"AIBotManager.getUnplannedDecisionMakingThresholdFull", "0.25"},
        {"AIBotManager.getUnplannedDecisionMakingThresholdMedium", "4"},
        {"AIBotManager.getUnplannedDecisionMakingThresholdLight", "6"},
        {"AIBotManager.setDecisionMakingInterleave 5 7", ""},
        {"AIBotManager.getPlannedDecisionMakingInterleave", "5"},
        {"AIBotManager.getUnplannedDecisionMakingInterleave", "7"},
        // Names compare without regard to case.
        {"aIBotManager.GETLODLEVELFULLTICKS", "6"},
        {"aibotmanager.getPlannedDecisionMakingInterleave", "5"},
    });
}

TEST_F(AIBotManagerCommandsTest, QuotientsAreSharesOfTheWeightsAndAZeroSumKeepsThem) {
    startAI();
    // Each share is its weight divided by the sum: 3 and 1 give 3/4 and 1/4. A single zero weight
    // is valid, so 0 0 5 gives 0, 0 and 1; only a sum of zero leaves the earlier shares standing.
    // In the large case a 32-bit sum of 4294967295 and 1 would wrap to 0 and count as a zero sum,
    // leaving 0.75. The wider sum gives 4294967295/4294967296, printed as 1, and 1/4294967296,
    // printed as 2.32831e-10.
    engine.expectSteps({
        {"AIBotManager.setSensingQuotient 3 1", ""},
        {"AIBotManager.getSensingQuotient", "0.75"},
        {"AIBotManager.getMemoryUpdateQuotient", "0.25"},
        {"AIBotManager.setSensingQuotient 0 0", ""},
        {"AIBotManager.getSensingQuotient", "0.75"},
        {"AIBotManager.getMemoryUpdateQuotient", "0.25"},
        {"AIBotManager.setSystemQuotient 1 1 2", ""},
        {"AIBotManager.getSystemDecisionMakingQuotient", "0.25"},
        {"AIBotManager.getSystemPathfindingQuotient", "0.25"},
        {"AIBotManager.getSystemSensingQuotient", "0.5"},
        {"AIBotManager.setSystemQuotient 0 0 5", ""},
        {"AIBotManager.getSystemDecisionMakingQuotient", "0"},
        {"AIBotManager.getSystemPathfindingQuotient", "0"},
        {"AIBotManager.getSystemSensingQuotient", "1"},
        {"AIBotManager.setSystemQuotient 1 3 0", ""},
        {"AIBotManager.setSystemQuotient 0 0 0", ""},
        {"AIBotManager.getSystemDecisionMakingQuotient", "0.25"},
        {"AIBotManager.getSystemPathfindingQuotient", "0.75"},
        {"AIBotManager.getSystemSensingQuotient", "0"},
        // The weights add up without wrapping around, so the shares stay between 0 and 1.
        {"AIBotManager.setSensingQuotient 4294967295 1", ""},
        {"AIBotManager.getSensingQuotient", "1"},
        {"AIBotManager.getMemoryUpdateQuotient", "2.32831e-10"},
        {"AIBotManager.setSystemQuotient 4294967295 1 0", ""},
        {"AIBotManager.getSystemPathfindingQuotient", "2.32831e-10"},
    });
}

TEST_F(AIBotManagerCommandsTest, ArgumentsThatDoNotReadRefuseTheCommand) {
    startAI();
    // A refused command stores nothing, not even the arguments that did read. The first step sets
    // 6 4 2; after the refusals of 7 -1 3 and 7 5 3x, full is still 6 and light still 2. In the
    // same way the threshold keeps its default 0.5 although its first argument, 1, is valid, and a
    // wrong number of arguments leaves the defaults 0.2 and 2. The steps share one bot manager, so
    // their order matters.
    engine.expectSteps({
        {"AIBotManager.setLodLevelTicks 6 4 2", ""},
        {"AIBotManager.setLodLevelTicks 7 -1 3", "Wrong argument 2: \"-1\" does not read as tal2::uint!"},
        {"AIBotManager.setLodLevelTicks 7 5 3x", "Wrong argument 3: \"3x\" does not read as tal2::uint!"},
        {"AIBotManager.getLodLevelFullTicks", "6"},
        {"AIBotManager.getLodLevelLightTicks", "2"},
        {"AIBotManager.setPlannedDecisionMakingThreshold 1 x 2", "Wrong argument 2: \"x\" does not read as double!"},
        {"AIBotManager.getPlannedDecisionMakingThresholdFull", "0.5"},
        {"AIBotManager.setSystemQuotient 1 1", "Too few arguments, the min no of arguments is 3!"},
        {"AIBotManager.setDecisionMakingInterleave 1 1 1", "Too many arguments, the max no of arguments is 2!"},
        {"AIBotManager.getSensingQuotient 1", "Too many arguments, the max no of arguments is 0!"},
        {"AIBotManager.getSystemDecisionMakingQuotient", "0.2"},
        {"AIBotManager.getPlannedDecisionMakingInterleave", "2"},
    });
}

// The switch on a bot manager over fake bots, each of which notes what it is given.
class AIBotManagerDebuggerTest : public ManagerFixture {
protected:
    // Finds the command by name in the binding table and executes it directly, without going
    // through the engine's command line. The argument is passed as an array of one string, which
    // is why the count is 1.
    std::string run(const std::string& argument) {
        for (quor::tal2::ConsoleObject* binding : quor::gw::ai::aiBotManagerCommands().objects())
            if (std::string(binding->getFunctionName()) == "enableBotScriptDebugger") {
                EXPECT_TRUE(binding->isActive());
                // Result and error text are joined so that one comparison covers both: an empty
                // string means that the command ran, returned nothing and reported no error.
                return binding->execute(&argument, 1) + binding->getExecuteError();
            }
        // The empty string returned below would look like a successful run, so the failure has to
        // be recorded here. ADD_FAILURE is used because googletest's fatal assertions only compile
        // in functions that return void.
        ADD_FAILURE() << "no enableBotScriptDebugger row";
        return {};
    }
};

TEST_F(AIBotManagerDebuggerTest, TheValueReachesEveryBotInTableOrder) {
    EXPECT_EQ(run("1"), "") << "no bot: nothing to switch";
    EXPECT_TRUE(log.empty());
    addedBot(1);
    addedBot(2, 2);
    // Drops whatever was noted while the bots were added, so the comparison below sees only the
    // switch. Each entry is the bot's id followed by the value, and both bots get 1 before either
    // gets 0.
    log.clear();
    EXPECT_EQ(run("1"), "");
    EXPECT_EQ(run("0"), "");
    EXPECT_EQ(log, (std::vector<std::string>{"0 debugger 1", "1 debugger 1", "0 debugger 0", "1 debugger 0"}));
    // Emptied again so that a single entry after the refused call would show that the switch had
    // reached a bot.
    log.clear();
    // "true" is no bool: refused, where the value left in the holder would have run.
    EXPECT_EQ(run("true"), "Wrong argument 1: \"true\" does not read as bool!");
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace tarvos::test
