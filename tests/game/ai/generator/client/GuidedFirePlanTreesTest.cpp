// The guided fire generator's plans as the plan printer shows them: the approach, the firing loop of a
// single-shot weapon, a burst weapon, a weapon that reloads by itself and one with an activation input.
#include "game/ai/generator/BBPFireGuided.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/world/IPIControlInfo.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/generator/FireWorld.h"
#include "tests/game/ai/generator/client/FiringPlanText.h"
#include "tests/game/ai/generator/client/PrintedPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test::guided_fire_plan_trees {
namespace {

using namespace quor::gw::ai;

class GuidedFirePlanTrees : public FireWorld {
protected:
    // The printed lines of the fire wrapper's body, each indented by its depth.
    std::vector<std::string> printed(const GunSetup& gun, float distance) {
        BBPFireGuided generator(6);
        equip({gun});
        Information* own = record(bot.equipment);
        own->addPlugIn(new IPIControlInfo(own));
        const unsigned int t = target(Pos3(distance, 0, 0));
        generator.init(&bot, t, 0, false, false);
        auto* root = dynamic_cast<BAPIWFire*>(generator.createPlan(&bot));
        EXPECT_NE(root, nullptr);
        std::vector<std::string> lines = printedPlan(root ? root->getWrappedStatement() : nullptr, &bot);
        delete root;
        return lines;
    }
};

TEST_F(GuidedFirePlanTrees, TheApproachDrivesAndLooks) {
    const std::vector<std::string> expected{"BAPSTParallel", "  BAPSTMoveToObject", "  BAPSTLookAt"};
    EXPECT_EQ(printed(GunSetup{}, 150.0f), expected);
}

// Engaging looks at the target within 2 degrees and presses at once, the drive released first.
FiringPlanText engage(bool burst = false, bool autoReload = false, bool changesWeapon = false) {
    return {"BAPSTSerial", "BAPSTLookAt", "StrtT", burst, autoReload, changesWeapon};
}

TEST_F(GuidedFirePlanTrees, TheFiringLoopOfEveryKindOfWeapon) {
    EXPECT_EQ(printed(GunSetup{}, 50.0f), firingPlanLines(engage()));
    EXPECT_EQ(printed(GunSetup{.burst = true}, 50.0f), firingPlanLines(engage(true)));
    EXPECT_EQ(printed(GunSetup{.autoReload = true}, 50.0f), firingPlanLines(engage(false, true)))
        << "the reload before the loop stays";
    EXPECT_EQ(printed(GunSetup{.activate = 14}, 50.0f), firingPlanLines(engage(false, false, true)));
}

}  // namespace
}  // namespace tarvos::test::guided_fire_plan_trees
