// The aircraft fire generator's plans as the plan printer shows them: the pursuit, the strafing and bombing
// runs, and the fixed gun's firing plan.
#include "game/ai/api/InformationType.h"
#include "game/ai/generator/BBPFire3d.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "tests/game/ai/generator/FireWorld.h"
#include "tests/game/ai/generator/client/PrintedPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test::aircraft_plan_trees {
namespace {

using namespace quor::gw::ai;

class AircraftPlanTrees : public FireWorld {
protected:
    AircraftPlanTrees() {
        settings.worldMapSizeX = 2048.0f;
        settings.worldMapSizeZ = 1024.0f;
    }
    // The printed lines, each indented by its depth.
    std::vector<std::string> printed(const GunSetup& gun, bool mobile, unsigned int types) {
        BBPFire3d generator(6);
        equipAircraft({gun}, mobile);
        const unsigned int t = target(Pos3(0, 0, 300), true, false, types);
        generator.init(&bot, t, 0, false, false);
        BotScript* root = generator.createPlan(&bot);
        EXPECT_NE(root, nullptr);
        std::vector<std::string> lines = printedPlan(root, &bot);
        delete root;
        return lines;
    }
};

// The firing plan: reset look and buttons, reload an empty magazine once, then aim and press when the
// predicted hit is close enough.
const std::vector<std::string> kFiring{
    "BAPSTSerial",
    "  BAPSTResetControls",
    "  BAPSTIf(If)",
    "    BAPSTTrigger NoTr StrtT ",
    "  BAPSTIf(Else)",
    "    ",
    "  BAPSTParallel",
    "    BAPSTAimAt",
    "    BAPSTTrigger NoTr StrtF ",
};

// The firing plan indented under its place in a body.
std::vector<std::string> nested(const std::string& indent) {
    std::vector<std::string> lines;
    for (const std::string& line : kFiring)
        lines.push_back(indent + line);
    return lines;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> lines;
    for (const std::vector<std::string>& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

TEST_F(AircraftPlanTrees, APursuitChasesUntilInReachAndFiresInsideTheBattleZone) {
    const std::vector<std::string> expected = joined({{"BAPSTWhile", "  BAPSTIf(If)", "    BAPSTIf(If)"},
        nested("      "), {"    BAPSTIf(Else)", "      BAPSTMoveToObject", "  BAPSTIf(Else)", "    BAPSTMoveTo"}});
    EXPECT_EQ(printed(GunSetup{}, true, 1u << ITAir), expected);
}

// Strafing and bombing build the same statements; their fire conditions differ.
TEST_F(AircraftPlanTrees, AttackRunsAlternateALockedAttackLegWithARepositioning) {
    const std::vector<std::string> expected =
        joined({{"BAPSTSerial", "  BAPSTWhile", "    BAPSTIf(If)", "      BAPSTIf(If)", "        BAPSTParallel",
                    "          BAPSTICTurnLock"},
            nested("          "),
            {"      BAPSTIf(Else)", "        BAPSTParallel", "          BAPSTICTurnLock", "          BAPSTSerial",
                "            BAPSTMoveToDirection", "            BAPSTMoveToObject", "    BAPSTIf(Else)",
                "      BAPSTMoveTo", "  BAPSTICTurnLock"}});
    EXPECT_EQ(printed(GunSetup{}, true, 1u << ITGround), expected) << "strafing";
    EXPECT_EQ(printed(GunSetup{.indirect = true}, true, 1u << ITGround), expected) << "bombing";
}

TEST_F(AircraftPlanTrees, AFixedGunGetsTheFiringPlanAlone) {
    EXPECT_EQ(printed(GunSetup{}, false, 1u << ITGround), kFiring);
    const std::vector<std::string> selecting{"BAPSTSerial", "  BAPSTParallel", "    BAPSTResetControls",
        "    BAPSTTrigger NoTr StrtT ", "  BAPSTParallel", "    BAPSTAimAt", "    BAPSTTriggerContinously NoTr StrtF "};
    EXPECT_EQ(printed(GunSetup{.burst = true, .autoReload = true, .activate = 14}, false, 1u << ITGround), selecting)
        << "an activation input pressed with the reset, no reload, a burst weapon held";
}

}  // namespace
}  // namespace tarvos::test::aircraft_plan_trees
