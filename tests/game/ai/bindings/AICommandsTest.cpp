// AI.kill and AI.reset as scripts run them in the running engine: the AI shut down and started over, the
// commands of what is gone not found, and the module's own two commands found at any time.
#include "tests/support/RunningEngine.h"

#include "game/ai/api/AISingletons.h"
#include "game/ai/api/IAISettings.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;

TEST(AICommands, KillShutsTheAIDownAndResetStartsItAfresh) {
    RunningEngine engine;
    ASSERT_NE(aiSettings, nullptr);
    engine.expectSteps({
        {"aiSettings.setSAIUpdateFrequency 7", ""},
        {"aiSettings.setMaxNBots 8", ""},
        {"AI.kill", "AI shut down."},
        {"AI.kill", "AI shut down."},
        {"aiSettings.getViewDistance", "Unknown object or method!"},
        {"aiSettings.getSAIUpdateFrequency", "Unknown object or method!"},
        {"aiSettings.createBehaviourModifiers W", "Unknown object or method!"},
        {"ai.reset", "AI reseted."},
        {"aiSettings.getSAIUpdateFrequency", "35"},
        {"aiSettings.showAISettings",
            "Number of vehicle types: -1\nMaximum number of bots: -1\nNumber of behaviours: -1\n"
            "World size (x,z): (0, 0)\n"},
        {"aiSettings.setSAIUpdateFrequency 7", ""},
        {"AI.reset", "AI reseted."},
        {"aiSettings.getSAIUpdateFrequency", "35"},
        {"aI.Kill", "AI shut down."},
        {"AI.reset", "AI reseted."},
        {"aiSettings.getViewDistance", "600"},
    });
    EXPECT_NE(aiSettings, nullptr);
    EXPECT_NE(aiConsole, nullptr);
}

}  // namespace
}  // namespace tarvos::test
