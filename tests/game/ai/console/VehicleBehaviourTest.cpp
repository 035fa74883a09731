// Behaviours entered per vehicle type through the console with the real behaviour manager: the settings get
// the behaviour and its generator (the report shows it), a later entry replaces both, and the AI's reset and
// kill free behaviours, curves and generators once each.
#include "tests/support/ScopedSlot.h"

#include "core/ClassManager.h"
#include "game/api/GameModules.h"
#include "game/ai/AILifetime.h"
#include "game/ai/behaviour/BBBailOut.h"
#include "game/ai/behaviour/BotBehaviourManager.h"
#include "game/ai/console/AIConsole.h"
#include "game/ai/console/AISettingsReport.h"
#include "game/ai/console/SmartFunctionContainer.h"
#include "game/ai/generator/BBPBailOut.h"
#include "game/ai/settings/AISettings.h"

#include <gtest/gtest.h>

namespace tarvos::test::vehicle_behaviour {
namespace {

using namespace quor::gw::ai;
using quor::tal2::SmartPtr;

// Three behaviours, the vehicle type "jeep", four bots and the modifier set "calm".
void configure(AIConsole& console) {
    aiSettingsModifier->setNBehaviours(3);
    aiSettingsModifier->setNVehiclesTypes(1);
    aiSettingsModifier->setVehicle(0, "jeep");
    aiSettingsModifier->setMaxNBots(4);
    console.setBehaviour(0, "Idle");
    console.setBehaviour(1, "BailOut");
    console.setBehaviour(2, "MoveTo");
    console.createBehaviourModifiers("calm");
}

class VehicleBehaviour : public ::testing::Test {
protected:
    VehicleBehaviour() { configure(*console); }
    SmartPtr<AISettings> settings{new AISettings()};
    ScopedSlot<IAISettings*> settingsSlot{aiSettings, settings.get()};
    SmartPtr<BotBehaviourManager> manager{new BotBehaviourManager()};
    ScopedSlot<IBotBehaviourManager*> managerSlot{botBehaviourManager, manager.get()};
    SmartPtr<AIConsole> console{new AIConsole()};
};

TEST_F(VehicleBehaviour, TheNewBehavioursGeneratorLandsInTheSettingsTable) {
    console->setVehicleBehaviour("jeep", "BailOut", "BBBailOut", "BBPBailOut", 0, 0, "", "calm");
    auto* bail = dynamic_cast<BBBailOut*>(settings->getBehaviour(0, 1));
    ASSERT_NE(bail, nullptr);
    ASSERT_NE(dynamic_cast<BBPBailOut*>(bail->getGenerator()), nullptr);
    EXPECT_EQ(settings->getPlanGenerator(0, 1), bail->getGenerator());
    console->setVehicleBehaviour("jeep", "MoveTo", "BBMoveTo", "BBPIdle2d", 0, 0, "", "calm");
    EXPECT_NE(settings->getBehaviour(0, 2), nullptr);
    EXPECT_EQ(settings->getPlanGenerator(0, 2), nullptr) << "a generator the row does not make leaves the slot empty";
    EXPECT_EQ(aiSettingsReport(),
        "Number of vehicle types: 1\n"
        "Maximum number of bots: 4\n"
        "Number of behaviours: 3\n"
        "World size (x,z): (0, 0)\n"
        "Vehicle 'jeep'\n{\n"
        "  Idle, HasGenerator=FALSE\n"
        "  BailOut, HasGenerator=TRUE\n"
        "  MoveTo, HasGenerator=FALSE\n");

    // A later entry replaces behaviour and generator together; "NULL" of a registered name empties the
    // behaviour slot. The sanitizers see each freed once.
    console->setVehicleBehaviour("jeep", "BailOut", "BBBailOut", "BBPBailOut", 0, 0, "", "calm");
    EXPECT_NE(settings->getBehaviour(0, 1), bail);
    EXPECT_EQ(settings->getPlanGenerator(0, 1), settings->getBehaviour(0, 1)->getGenerator());
    console->setBehaviour(1, "NULL");
    console->setVehicleBehaviour("jeep", "NULL", "", "", 0, 0, "", "calm");
    EXPECT_EQ(settings->getBehaviour(0, 1), nullptr);
    console->setVehicleBehaviour("jeep", "Missing", "BBBailOut", "BBPBailOut", 0, 0, "", "calm");
    console->setVehicleBehaviour("jeep", "MoveTo", "BBFireGuided", "BBPFireGuided", 0, 0, "", "calm");
    EXPECT_NE(settings->getBehaviour(0, 2), nullptr) << "failed entries change nothing";
}

// The module's reset makes the registries through the class registry; kill frees what the scripts made.
TEST(VehicleBehaviourModule, ResetAndKillFreeBehavioursCurvesAndGeneratorsOnce) {
    SmartPtr<quor::tal2::IModule> module{newAIModule()};
    SmartPtr<quor::tal2::ClassManager> classes(new quor::tal2::ClassManager());
    ScopedSlot<quor::tal2::IClassManager*> classSlot{quor::tal2::classManager, classes.get()};
    classes->registerServer(module.get());
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(resetAI(aiSingletons()), "AI reseted.");
        ASSERT_NE(botBehaviourManager, nullptr);
        auto* console = dynamic_cast<AIConsole*>(aiConsole);
        ASSERT_NE(console, nullptr);
        configure(*console);
        botBehaviourManager->createUCLinear("tired", -1.0f, 2.0f);
        botBehaviourManager->createUCLinear("tired", -2.0f, 2.0f);
        console->setVehicleBehaviour("jeep", "BailOut", "BBBailOut", "BBPBailOut", 0, 0, "tired", "calm");
        console->setVehicleBehaviour("jeep", "Idle", "BBIdle", "BBPIdle2d", 0, 0, "tired", "calm");
        ASSERT_NE(aiSettings->getPlanGenerator(0, 1), nullptr);
    }
    EXPECT_EQ(killAI(), "AI shut down.");
    EXPECT_EQ(botBehaviourManager, nullptr);
    EXPECT_EQ(aiSettings, nullptr);
    safeRelease(smartFunctionContainer);
    classes->unregisterServer(module.get());
}

}  // namespace
}  // namespace tarvos::test::vehicle_behaviour
