// The AI object's commands for the AI as a whole, as scripts run them in the running engine: what is found
// before AI.init, after it and after AI.reset and AI.kill, the time split, the displays and the path
// finder's counts on the real AI main object and path finder.
#include "tests/support/DebugCapture.h"
#include "tests/support/RunningEngine.h"

#include "game/ai/api/IAIMain.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;

// Runs one script session in which each step builds on those before it. Before AI.init some
// commands are unknown, while others answer with -1, 0 or a message, and a count of engines
// written then is dropped: it still reads 0.
TEST(AIBotCommands, BeforeInitOnlyTheFacadeAnswersAndInitMakesOneMainObject) {
    RunningEngine engine;
    engine.expectSteps({
        {"AI.getBotCount", "Unknown object or method!"},
        {"AI.aiSystemQuotient", "Unknown object or method!"},
        {"AI.showBotSense", "Unknown object or method!"},
        {"AI.addBot Bot1 1 default Standard NoEquipment", "-1"},
        {"AI.addUnspawnedBot Bot1 1 default Standard", "-1"},
        {"AI.killBotId 0", "No active BotManager found."},
        {"AI.killBotName Bot1", "No active BotManager found."},
        {"AI.killAllBots", ""},
        {"AI.debug", ""},
        {"AI.numAStarResources", "0"},
        {"AI.numAStarResources 4", ""},
        {"AI.numAStarResources", "0"},
        {"AI.getNSearchMaps", "0"},
        {"AI.getNSearchTypes", "0"},
        {"AI.getNVehicles", "0"},
        {"AI.getRendCameraPosition", "0/0/0"},
        {"AI.getRendCameraRotation", "0/0/0"},
        {"AI.init 7", ""},
    });
    // Made by the AI.init 7 that ends the steps above, and kept to compare with after the second
    // AI.init.
    IAIMain* first = aiMain;
    ASSERT_NE(first, nullptr);
    // With a main object the kill commands reach a bot manager, so the answer changes from no
    // manager to no such bot. An id of -1 is read as a number and simply not found.
    engine.expectSteps({
        {"AI.init 0", ""},
        {"AI.getBotCount", "0"},
        {"AI.getNumberOfActiveBots", "0"},
        {"AI.getNumberOfDeactivedBots", "0"},
        {"AI.killBotId 5", "Failed to find bot with id: 5."},
        {"AI.killBotId -1", "Failed to find bot with id: -1."},
        {"AI.killBotName bot1", "Failed to find bot with name: bot1. Check caps."},
        {"AI.deactivateBot 3", "0"},
    });
    // The second AI.init, though given another argument, neither replaced nor remade the object.
    EXPECT_EQ(aiMain, first);
}

// The order of the steps matters, since most values are written, read back and then compared again
// after AI.reset.
TEST(AIBotCommands, TheMainObjectsSettingsStartAsDocumentedAndKeepWhatIsWritten) {
    RunningEngine engine;
    // The two component quotients are shares of their sum: 3 and 1 give 3 / 4 = 0.75 and 1 / 4 =
    // 0.25, and 0 and 0, which have no shares, leave them as they were. A system quotient of 1.5
    // is ignored, while an update speed of -2 is stored as 2. AI.reset removes the main object but
    // leaves AI.init usable; after AI.kill even AI.init is unknown.
    engine.expectSteps({
        {"AI.init 0", ""},
        {"AI.getBotManagerQuotient", "0.875"},
        {"AI.getSAIQuotient", "0.125"},
        {"AI.setAISystemComponentsQuotient 3 1", ""},
        {"AI.getBotManagerQuotient", "0.75"},
        {"AI.getSAIQuotient", "0.25"},
        {"AI.setAISystemComponentsQuotient 0 0", ""},
        {"AI.getBotManagerQuotient", "0.75"},
        {"AI.getSAIQuotient", "0.25"},
        {"AI.aiSystemQuotient", "0.2"},
        {"AI.aiSystemQuotient 1.5", ""},
        {"AI.aiSystemQuotient", "0.2"},
        {"AI.aiSystemQuotient 0.5", ""},
        {"AI.aiSystemQuotient", "0.5"},
        {"AI.botStatisticUpdateSpeed", "3"},
        {"AI.botStatisticUpdateSpeed -2", ""},
        {"AI.botStatisticUpdateSpeed", "2"},
        {"AI.saiEnable", "0"},
        {"AI.saiEnable 1", ""},
        {"AI.saiEnable", "1"},
        {"AI.saiMapXDimension", "32"},
        {"AI.saiMapYDimension 16", ""},
        {"AI.saiMapYDimension", "16"},
        {"AI.renderSide", "1"},
        {"AI.renderSide 2", ""},
        {"AI.renderSide", "2"},
        {"AI.snoopBot", "0"},
        {"AI.snoopBot 4", ""},
        {"AI.snoopBot", "4"},
        {"AI.validateDataStructuresEnabled", "0"},
        {"AI.validateDataStructuresEnabled 1", ""},
        {"AI.validateDataStructuresEnabled", "1"},
        {"AI.createSAI", ""},
        {"AI.addSAIStrategy 1 NoSuchStrategy", ""},
        {"AI.addSAIStrategy 7 NoSuchStrategy", ""},
        // A new AI main object starts again from the initial settings.
        {"AI.reset", "AI reseted."},
        {"AI.getBotCount", "Unknown object or method!"},
        {"AI.addBot Bot1 1 default Standard NoEquipment", "-1"},
        {"AI.init 0", ""},
        {"AI.getBotManagerQuotient", "0.875"},
        {"AI.aiSystemQuotient", "0.2"},
        {"AI.botStatisticUpdateSpeed", "3"},
        {"AI.renderSide", "1"},
        {"AI.kill", "AI shut down."},
        {"AI.init 0", "Unknown object or method!"},
        {"AI.debug", "Unknown object or method!"},
        {"AI.numAStarResources", "Unknown object or method!"},
    });
}

TEST(AIBotCommands, DisplaySwitchesAndTheirGroups) {
    RunningEngine engine;
    // Defaults are read first, then each group. The spawn coordinate display is switched on before
    // AI.showAll 0 and stays on, so it is outside that group. AI.showStrategic covers strategies,
    // SAI statistics and areas, AI.showBot covers urgencies and bot statistics, and a single
    // switch can still be changed after its group. With no bot added, the camera request is
    // dropped and reads 0.
    engine.expectSteps({
        {"AI.init 0", ""},
        {"AI.showBotUrgencies", "0"},
        {"AI.showStrategies", "1"},
        {"AI.showSAIStats", "0"},
        {"AI.showBotStats", "1"},
        {"AI.showStrategicAreas", "1"},
        {"AI.showBotSpawnCoord", "0"},
        {"AI.showBotSense", "0"},
        {"AI.showBotSense 1", ""},
        {"AI.showBotSense", "1"},
        {"AI.showBotSpawnCoord 1", ""},
        {"AI.showAll 0", ""},
        {"AI.showBotUrgencies", "0"},
        {"AI.showStrategies", "0"},
        {"AI.showSAIStats", "0"},
        {"AI.showBotStats", "0"},
        {"AI.showStrategicAreas", "0"},
        {"AI.showBotSpawnCoord", "1"},
        {"AI.showStrategic 1", ""},
        {"AI.showStrategies", "1"},
        {"AI.showSAIStats", "1"},
        {"AI.showStrategicAreas", "1"},
        {"AI.showBotUrgencies", "0"},
        {"AI.showBotStats", "0"},
        {"AI.showBot 1", ""},
        {"AI.showBotUrgencies", "1"},
        {"AI.showBotStats", "1"},
        {"AI.showBotUrgencies 0", ""},
        {"AI.showBotUrgencies", "0"},
        // The camera needs a bot to attach to.
        {"AI.attachCamera 1", ""},
        {"AI.attachCamera", "0"},
        {"AI.attachCameraCycle", ""},
        {"AI.attachCamera", "0"},
    });
}

// Each A* engine holds its own search buffers: a count past the bound (a script's -1 among them) is refused
// with an error and the engines stay.
TEST(AIBotCommands, TheNumberOfAStarEnginesIsBounded) {
    RunningEngine engine;
    // Starts from 3 so that a refused count can be told from one that was taken or cleared to 0.
    engine.expectSteps({{"AI.init 0", ""}, {"AI.numAStarResources 3", ""}, {"AI.numAStarResources", "3"}});
    // One value below the range and one above it.
    for (const char* line : {"AI.numAStarResources -1", "AI.numAStarResources 300"}) {
        // A new capture for each command, so the count of one error belongs to that command alone.
        DebugCapture capture;
        // The script gets an empty answer; the refusal shows only in the captured errors.
        EXPECT_EQ(engine.run(line), "") << line;
        EXPECT_EQ(capture.errors().size(), 1u) << line;
        EXPECT_EQ(engine.run("AI.numAStarResources"), "3") << line;
    }
    // 256 is still accepted, and so is 0, which leaves no engines.
    engine.expectSteps({{"AI.numAStarResources 256", ""}, {"AI.numAStarResources", "256"},
        {"AI.numAStarResources 0", ""}, {"AI.numAStarResources", "0"}});
}

// An argument that does not read refuses the command, which changes nothing.
TEST(AIBotCommands, ArgumentsThatDoNotReadChangeNothing) {
    RunningEngine engine;
    // Arguments are read before anything is applied: the valid 3 in front of the x does not change
    // the quotient, which still reads 0.875. The whole word has to read, so 2b is refused despite
    // its leading digit. The message counts arguments from 1 and names the expected type. The four
    // reads at the end find the initial values, which shows that no refused command had an effect.
    engine.expectSteps({
        {"AI.init 0", ""},
        {"AI.aiSystemQuotient half", "Wrong argument 1: \"half\" does not read as double!"},
        {"AI.setAISystemComponentsQuotient 3 x", "Wrong argument 2: \"x\" does not read as tal2::uint!"},
        {"AI.renderSide 2b", "Wrong argument 1: \"2b\" does not read as int!"},
        {"AI.showAll maybe", "Wrong argument 1: \"maybe\" does not read as bool!"},
        {"AI.aiSystemQuotient", "0.2"},
        {"AI.getBotManagerQuotient", "0.875"},
        {"AI.renderSide", "1"},
        {"AI.showStrategies", "1"},
    });
}

}  // namespace
}  // namespace tarvos::test
