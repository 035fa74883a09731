// The ground fire generator's plans as the plan printer shows them: the approach, direct and indirect fire,
// a burst weapon, and a weapon that reloads by itself.
#include "game/ai/generator/BBPFire2d.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "tests/game/ai/generator/FireWorld.h"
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

// Direct fire with a weapon that has no activation input, no automatic reload and no heat: release the
// drive, reload an empty magazine once, then while the target lives and the magazine holds: reload in the
// loop, cool down, read the magazine, aim and press at the moment of precision, and count the shot.
const std::vector<std::string> kDirect{
    "BAPSTParallel",
    "  BAPSTResetControls",
    "  BAPSTSerial",
    "    BAPSTIf(If)",
    "      BAPSTTrigger NoTr StrtT ",
    "    BAPSTIf(Else)",
    "      ",
    "    BAPSTWhile",
    "      BAPSTSerial",
    "        BAPSTWhile",
    "          BAPSTTrigger NoTr StrtT ",
    "        BAPSTIf(If)",
    "          BAPSTSerial",
    "            BAPSTLookAt",
    "            BAPSTResetControls",
    "        BAPSTIf(Else)",
    "          ",
    "        BAPSTWeaponWrapper",
    "        BAPSTParallel",
    "          BAPSTAimAt",
    "          BAPSTWeaponWrapper",
    "          BAPSTWhile",
    "            BAPSTTrigger NoTr StrtF ",
    "        BAPSTNotifyBot",
};

TEST_F(FirePlanTrees, DirectAndIndirectFireWithASingleShotWeapon) {
    EXPECT_EQ(printed(GunSetup{}, 50.0f, false, false), kDirect);
    EXPECT_EQ(printed(GunSetup{}, 50.0f, true, true), kDirect) << "indirect fire builds the same plan";
}

TEST_F(FirePlanTrees, ABurstWeaponHoldsTheTriggerAndAnAutomaticReloadNeedsNoReloadLoop) {
    std::vector<std::string> burst = kDirect;
    burst.erase(burst.begin() + 21, burst.begin() + 23);
    burst.insert(burst.begin() + 21, "          BAPSTTriggerContinously NoTr StrtF ");
    EXPECT_EQ(printed(GunSetup{.burst = true}, 50.0f, false, false), burst);

    std::vector<std::string> selfLoading = kDirect;
    selfLoading.erase(selfLoading.begin() + 9, selfLoading.begin() + 11);
    EXPECT_EQ(printed(GunSetup{.autoReload = true}, 50.0f, false, false), selfLoading);

    std::vector<std::string> changing = kDirect;
    changing.insert(changing.begin() + 3, "    BAPSTChangeWeapon");
    EXPECT_EQ(printed(GunSetup{.activate = 14}, 50.0f, false, false), changing);
}

}  // namespace
}  // namespace tarvos::test::fire_plan_trees
