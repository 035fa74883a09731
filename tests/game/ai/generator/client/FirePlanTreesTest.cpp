// The ground fire generator's plans as the plan printer shows them: the approach, direct and indirect fire,
// a burst weapon, and a weapon that reloads by itself.
#include "game/ai/generator/BBPFire2d.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "tests/game/ai/generator/FireWorld.h"
#include "tests/game/ai/generator/client/FiringPlanText.h"
#include "tests/game/ai/generator/client/PrintedPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test::fire_plan_trees {
namespace {

using namespace quor::gw::ai;

class FirePlanTrees : public FireWorld {
protected:
    // The printed lines, each indented by its depth.
    std::vector<std::string> printed(const GunSetup& gun, float distance, bool hidden, bool indirect) {
        BBPFire2d generator(6);
        equip({gun});
        const unsigned int t = target(Pos3(distance, 0, 0), true, hidden);
        fire.indirect = indirect;
        generator.init(&bot, t, 0, false, false);
        BotScript* root = generator.createPlan(&bot);
        EXPECT_NE(root, nullptr);
        std::vector<std::string> lines = printedPlan(root, &bot);
        delete root;
        return lines;
    }
};

TEST_F(FirePlanTrees, TheApproachDrivesAndLooks) {
    const std::vector<std::string> expected{"BAPSTParallel", "  BAPSTMoveToObject", "  BAPSTLookAt"};
    EXPECT_EQ(printed(GunSetup{}, 150.0f, false, false), expected);
}

// Direct fire aims and presses at the moment of precision, the drive's release beside it.
FiringPlanText direct(bool burst = false, bool autoReload = false, bool changesWeapon = false) {
    return {"BAPSTParallel", "BAPSTAimAt", "StrtF", burst, autoReload, changesWeapon};
}

TEST_F(FirePlanTrees, DirectAndIndirectFireWithASingleShotWeapon) {
    const std::vector<std::string> single = firingPlanLines(direct());
    EXPECT_EQ(printed(GunSetup{}, 50.0f, false, false), single);
    EXPECT_EQ(printed(GunSetup{}, 50.0f, true, true), single) << "indirect fire builds the same plan";
}

TEST_F(FirePlanTrees, ABurstWeaponHoldsTheTriggerAndAnAutomaticReloadNeedsNoReloadLoop) {
    EXPECT_EQ(printed(GunSetup{.burst = true}, 50.0f, false, false), firingPlanLines(direct(true)));
    EXPECT_EQ(printed(GunSetup{.autoReload = true}, 50.0f, false, false), firingPlanLines(direct(false, true)));
    EXPECT_EQ(printed(GunSetup{.activate = 14}, 50.0f, false, false), firingPlanLines(direct(false, false, true)));
}

}  // namespace
}  // namespace tarvos::test::fire_plan_trees
