// The settings report: the four header lines of fresh settings, and a vehicle type's block with a line per
// behaviour telling whether a plan generator is there.
#include "tests/fakes/FakeAIMainParts.h"
#include "tests/fakes/FakeBots.h"
#include "tests/support/ScopedSlot.h"

#include "game/ai/console/AISettingsReport.h"
#include "game/ai/behaviour/BotBehaviourManager.h"
#include "game/ai/settings/AISettings.h"

#include <gtest/gtest.h>

namespace tarvos::test::ai_settings_report {
namespace {

using namespace quor::gw::ai;
using quor::tal2::SmartPtr;

// Each object is declared above the slot that points at it. Members are built in declaration order
// and destroyed in reverse, so a slot goes away before its object does.
class AISettingsReport : public ::testing::Test {
protected:
    SmartPtr<AISettings> settings{new AISettings()};
    ScopedSlot<IAISettings*> settingsSlot{aiSettings, settings.get()};
    SmartPtr<BotBehaviourManager> names{new BotBehaviourManager()};
    ScopedSlot<IBotBehaviourManager*> namesSlot{botBehaviourManager, names.get()};
};

TEST_F(AISettingsReport, FreshSettingsGiveTheHeaderAlone) {
    EXPECT_EQ(aiSettingsReport(),
        "Number of vehicle types: -1\n"
        "Maximum number of bots: -1\n"
        "Number of behaviours: -1\n"
        "World size (x,z): (0, 0)\n");
    // The settings object still exists here. Only the global pointer is null, and the report is
    // then an empty string, without even the header.
    settingsSlot.set(nullptr);
    EXPECT_EQ(aiSettingsReport(), "");
}

TEST_F(AISettingsReport, EachVehicleTypeOpensABlockWithALinePerBehaviour) {
    // The maximum number of bots is left unset, so its line below still reads -1.
    settings->setNVehiclesTypes(2);
    settings->setVehicle(0, "tank");
    settings->setVehicle(1, "plane boat");
    settings->setNBehaviours(2);
    // A whole number is printed without a decimal point and a fraction keeps its own: 2048 and
    // 1024.5.
    settings->setWorldMapSize(2048.0f, 1024.5f);
    names->setBehaviourName(0, "Attack");
    names->setBehaviourName(1, "Hide");
    // The vehicle type comes first, then the behaviour: (1, 0) gives TRUE at 'Attack' of 'plane
    // boat'. Swapped indices would show up at 'Hide' of 'tank' instead.
    settings->addGenerator(1, 0, new FakeGenerator("generator"));
    EXPECT_EQ(aiSettingsReport(),
        "Number of vehicle types: 2\n"
        "Maximum number of bots: -1\n"
        "Number of behaviours: 2\n"
        "World size (x,z): (2048, 1024.5)\n"
        "Vehicle 'tank'\n"
        "{\n"
        "  Attack, HasGenerator=FALSE\n"
        "  Hide, HasGenerator=FALSE\n"
        "Vehicle 'plane boat'\n"
        "{\n"
        "  Attack, HasGenerator=TRUE\n"
        "  Hide, HasGenerator=FALSE\n");
}

}  // namespace
}  // namespace tarvos::test::ai_settings_report
