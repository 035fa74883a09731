// The bots' settings: the values at construction and after reset, the per-vehicle tables made once from the
// counts of their first use (and what lies outside them answered with null and an error), vehicle names and
// groups, the view distance passed to the bots and the level-of-detail manager, the sides it takes, and the
// radio and table contents it owns.
#include "tests/fakes/FakeAIMainParts.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include "core/SmartPtr.h"
#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/api/AIRegistries.h"
#include "game/ai/api/IAIRadio.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/plan/BAPInterpreter.h"
#include "game/ai/settings/AISettings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvos::test::ai_settings {
namespace {

using namespace quor::gw::ai;
using quor::tal2::SmartPtr;

class AISettingsTest : public ::testing::Test {
protected:
    int count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }

    std::vector<std::string> log;
    AIPartHooks hooks{log};
    SmartPtr<AISettings> settings{new AISettings()};
};

TEST_F(AISettingsTest, StartsWithItsDefaultsAndResetsToOthers) {
    EXPECT_EQ(aiSettingsModifier, static_cast<IAISettingsModifier*>(settings.get()));
    EXPECT_EQ(settings->getSAIUpdateFrequency(), 35.0f);
    EXPECT_EQ(settings->getMaxNBots(), -1);
    EXPECT_EQ(settings->getViewDistance(), 600.0f);
    EXPECT_EQ(settings->getStatsViewDistance(), 512.0f);
    EXPECT_EQ(settings->getBotSkill(), 0.75f);
    EXPECT_EQ(settings->getInformationGridDimension(), 32);
    EXPECT_EQ(settings->getArmourClassValue(3), 15.0f);

    settings->setRespawnAllowed(false);
    settings->createVehicleGroup("tanks");
    settings->setNVehiclesTypes(2);
    settings->setVehicle(1, "tank");
    settings->addVehicleToVehicleGroup(1, "tanks");
    settings->setViewDistance(250.0f);
    settings->setNSides(2);
    EXPECT_TRUE(settings->reset());
    EXPECT_EQ(settings->getSAIUpdateFrequency(), 2.0f);
    EXPECT_EQ(settings->getViewDistance(), 600.0f);
    EXPECT_EQ(settings->getNSides(), 0);
    EXPECT_EQ(settings->getNVehiclesTypes(), -1);
    EXPECT_EQ(settings->getVehicle("tank"), -1);
    // The respawn flag and the groups stay.
    EXPECT_FALSE(settings->isRespawnAllowed());
    EXPECT_EQ(settings->getVehicleGroup("tanks"), 0);
    EXPECT_EQ(settings->getVehicleGroup(1), 0);

    settings.reset();
    EXPECT_EQ(aiSettingsModifier, nullptr);

    // Its class factory makes one for the settings' interface only.
    SmartPtr<IAISettings> made(static_cast<IAISettings*>(AISettings::create(IAISettings::IID, nullptr)));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getSAIUpdateFrequency(), 35.0f);
    EXPECT_EQ(AISettings::create(12345, nullptr), nullptr);
}

TEST_F(AISettingsTest, TablesKeepTheSizesOfTheirFirstUse) {
    settings->setNVehiclesTypes(2);
    settings->setNBehaviours(3);
    auto* walk = new FakeBehaviour("walk");
    settings->addBehaviour(1, 2, walk);
    EXPECT_EQ(settings->getBehaviour(1, 2), walk);
    EXPECT_EQ(settings->getDefaultBehaviour(1), nullptr);
    settings->setDefaultBehaviour(1, 2);
    EXPECT_EQ(settings->getDefaultBehaviour(1), walk);

    // Counts raised later do not grow the table: what lies beyond is null, with an error record.
    settings->setNVehiclesTypes(5);
    settings->setNBehaviours(9);
    DebugCapture capture;
    EXPECT_EQ(settings->getBehaviour(3, 0), nullptr);
    EXPECT_EQ(settings->getBehaviour(1, 5), nullptr);
    EXPECT_EQ(settings->getBehaviour(-1, 0), nullptr);
    EXPECT_EQ(settings->getDefaultBehaviour(4), nullptr);
    EXPECT_EQ(settings->getPlanInterpreter(0), nullptr);
    EXPECT_EQ(settings->getVehicleGroupName(7), "");
    EXPECT_EQ(capture.errors().size(), 6u);
    // Refused, as the table has no such row: the settings free it, as they would have owned it.
    settings->addBehaviour(4, 0, new FakeBehaviour("late"));
    EXPECT_EQ(count("late.end"), 1);

    // The generator and interpreter tables are made from the counts now.
    auto* plan = new FakeGenerator("plan");
    settings->addGenerator(4, 8, plan);
    EXPECT_EQ(settings->getPlanGenerator(4, 8), plan);
    settings->addGenerator(5, 0, new FakeGenerator("beyond"));
    EXPECT_EQ(count("beyond.end"), 1);
    // Real interpreters of 31 types, one per vehicle type; the settings pass on their answers.
    EXPECT_TRUE(settings->activateDefaultInterpreter(4, BAPSTMoveTo, BLLMedium));
    EXPECT_FALSE(settings->activateDefaultInterpreter(4, BAPSTNone, BLLFull));
    EXPECT_FALSE(settings->activateDefaultInterpreter(5, BAPSTMoveTo, BLLFull));
    const BAPInterpreter* interpreter = settings->getPlanInterpreter(4);
    ASSERT_NE(interpreter, nullptr);
    EXPECT_EQ(interpreter->getTypeCount(), 31);
    EXPECT_FALSE(interpreter->isEnabled(BAPSTMoveTo, BLLFull));
    EXPECT_TRUE(interpreter->isEnabled(BAPSTMoveTo, BLLMedium));
    EXPECT_TRUE(interpreter->isEnabled(BAPSTMoveTo, BLLLight));
    EXPECT_NE(settings->getPlanInterpreter(0), interpreter);

    // A replaced behaviour is freed; reset frees the rest.
    settings->addBehaviour(1, 2, new FakeBehaviour("run"));
    EXPECT_EQ(count("walk.end"), 1);
    settings->reset();
    EXPECT_EQ(count("run.end"), 1);
    EXPECT_EQ(count("plan.end"), 1);
    EXPECT_EQ(settings->getPlanInterpreter(4), nullptr);
}

TEST_F(AISettingsTest, VehicleNamesAndGroups) {
    settings->setVehicle(0, "early");  // no count yet: ignored
    EXPECT_EQ(settings->getVehicle("early"), -1);
    settings->setNVehiclesTypes(4);
    settings->setVehicle(3, "boat");
    settings->setVehicle(1, "jeep");
    settings->setVehicle(4, "beyond");
    EXPECT_EQ(settings->getVehicle(3), "boat");
    EXPECT_EQ(settings->getVehicle(1), "jeep");
    EXPECT_EQ(settings->getVehicle(2), "");
    EXPECT_EQ(settings->getVehicle("beyond"), -1);
    settings->setVehicle(1, "truck");
    EXPECT_EQ(settings->getVehicle(1), "truck");
    EXPECT_EQ(settings->getVehicle("jeep"), 1);

    settings->createVehicleGroup("land");
    settings->createVehicleGroup("sea");
    settings->createVehicleGroup("land");
    EXPECT_EQ(settings->getNumberOfVehicleGroups(), 2);
    EXPECT_EQ(settings->getVehicleGroup("land"), 0);
    EXPECT_EQ(settings->getVehicleGroupName(1), "sea");
    settings->addVehicleToVehicleGroup(3, "sea");
    EXPECT_EQ(settings->getVehicleGroup(3), 1);
    settings->addVehicleToVehicleGroup(3, "air");
    EXPECT_EQ(settings->getVehicleGroup(3), -1);
    EXPECT_EQ(settings->getVehicleGroup("air"), -1);
}

TEST_F(AISettingsTest, TheViewDistanceReachesTheBotsAndBoundsTheLevelOfDetail) {
    FakeLODManager lod(300.0f);
    ScopedSlot<IAILODManager*> lodSlot(aiLODManager, &lod);
    FakeBotManagerPart bots;
    bots.make(1);
    bots.make(2);
    bots.bots[1]->deactivated = true;
    settings->setViewDistance(100.0f);
    EXPECT_EQ(lod.basic, 100.0f);
    EXPECT_EQ(bots.bots[0]->player.view->viewDistances, std::vector<float>{100.0f});
    EXPECT_TRUE(bots.bots[1]->player.view->viewDistances.empty());
    settings->setViewDistance(900.0f);
    EXPECT_EQ(lod.basic, 300.0f);
    EXPECT_EQ(settings->getViewDistance(), 900.0f);
}

TEST_F(AISettingsTest, TakesTwoSidesAtMost) {
    DebugCapture capture;
    settings->setNSides(2);
    settings->setNSides(3);
    settings->setNSides(-1);
    EXPECT_EQ(settings->getNSides(), 2);
    EXPECT_EQ(capture.errors().size(), 2u);

    // A side's personality and moral admin are kept for sides 1 and 2 only; any other side is refused with an
    // error and leaves both sides' values as they were.
    float weights[2][2] = {};
    char admins[2] = {};
    auto admin = [&](int side) { return reinterpret_cast<BotMoralAdmin*>(&admins[side - 1]); };
    for (int side : {1, 2}) {
        EXPECT_TRUE(settings->setStandardPersonality(weights[side - 1], side));
        EXPECT_TRUE(settings->setStandardMoralAdmin(admin(side), side));
    }
    capture.clear();
    for (int side : {0, 3, -1}) {
        SCOPED_TRACE(side);
        EXPECT_FALSE(settings->setStandardPersonality(weights[0], side));
        EXPECT_FALSE(settings->setStandardMoralAdmin(admin(1), side));
        EXPECT_EQ(settings->getStandardPersonality(side), nullptr);
        EXPECT_EQ(settings->getStandardMoralAdmin(side), nullptr);
    }
    EXPECT_EQ(capture.errors().size(), 6u);
    for (int side : {1, 2}) {
        EXPECT_EQ(settings->getStandardPersonality(side), weights[side - 1]);
        EXPECT_EQ(settings->getStandardMoralAdmin(side), admin(side));
    }
}

// Indexes from scripts outside the vehicle types' group table or the six armour classes answer -1 and 0 with
// an error record; the group table follows the vehicle count.
TEST_F(AISettingsTest, GroupAndArmourIndexesOutsideTheirTablesAreRefused) {
    const float armour[6] = {1.0f, 3.0f, 8.0f, 15.0f, 1.0f, 6.0f};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(settings->getArmourClassValue(i), armour[i]) << i;
    settings->createVehicleGroup("land");
    settings->createVehicleGroup("sea");
    settings->setNVehiclesTypes(2);
    settings->addVehicleToVehicleGroup(1, "sea");
    EXPECT_EQ(settings->getVehicleGroup(0), 0);
    EXPECT_EQ(settings->getVehicleGroup(1), 1);

    DebugCapture capture;
    EXPECT_EQ(settings->getVehicleGroup(2), -1);
    EXPECT_EQ(settings->getVehicleGroup(-1), -1);
    EXPECT_EQ(settings->getArmourClassValue(6), 0.0f);
    EXPECT_EQ(settings->getArmourClassValue(-1), 0.0f);
    EXPECT_EQ(capture.errors().size(), 4u);

    settings->setNVehiclesTypes(3);
    EXPECT_EQ(settings->getVehicleGroup(2), 0) << "a newly counted type starts in group 0";
    EXPECT_EQ(settings->getVehicleGroup(1), 1);
    settings->setNVehiclesTypes(1);
    EXPECT_EQ(settings->getVehicleGroup(1), -1);
}

TEST_F(AISettingsTest, ALaterBotMaximumReplacesAndFreesTheRadio) {
    const int before = FakeRadio::made();
    settings->setMaxNBots(8);
    IAIRadio* first = aiRadio;
    ASSERT_NE(first, nullptr);
    settings->setMaxNBots(16);
    EXPECT_NE(aiRadio, nullptr);
    EXPECT_EQ(FakeRadio::made(), before + 1);
    EXPECT_EQ(settings->getMaxNBots(), 16);
    settings->reset();
    EXPECT_EQ(count("radio.reset"), 1);
    settings.reset();
    EXPECT_EQ(FakeRadio::made(), before);
    EXPECT_EQ(aiRadio, nullptr);
}

}  // namespace
}  // namespace tarvos::test::ai_settings
