// The infantry fire plans as the plan printer shows them: closing in while firing (A), closing in and then
// firing (B), walking to a position and then firing (C), and firing where the soldier stands (D), or nothing.
#include "game/ai/generator/BBPFireInfantery.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/plan/client/PrettyPrinter.h"
#include "tests/game/ai/generator/InfantryWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test::infantry_plan_trees {
namespace {

using namespace quor::gw::ai;

class InfantryPlanTrees : public InfantryWorld {
protected:
    // The printed lines of the plan of the state, each indented by its depth; empty for no plan.
    std::vector<std::string> printed(State s, bool walking = true, Arms arms = {}) {
        equip({arms}, walking);
        s.target = target(Pos3(30, 0, 0));
        BBPFireInfantery generator(6);
        generator.init(&bot, s.target, 0, false, false);
        generator.setFiringState(&bot, s);
        BotScript* root = generator.createPlanInternal(&bot, false);
        std::vector<std::string> lines;
        auto* statement = dynamic_cast<BAPStatement*>(root);
        if (!statement)
            return lines;
        PrettyPrinter printer(statement, &bot);
        std::vector<int> depths;
        printer.getLineStrings(lines);
        printer.getLineDepths(depths);
        for (std::size_t i = 0; i < lines.size(); ++i)
            lines[i] = std::string(2 * static_cast<std::size_t>(depths[i]), ' ') + lines[i];
        delete root;
        return lines;
    }
};

// The lines shifted right by the depth.
std::vector<std::string> at(int depth, std::vector<std::string> lines) {
    for (std::string& line : lines)
        line = std::string(2 * static_cast<std::size_t>(depth), ' ') + line;
    return lines;
}

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> whole;
    for (const std::vector<std::string>& part : parts)
        whole.insert(whole.end(), part.begin(), part.end());
    return whole;
}

// The firing sequence of a counted burst with a weapon reloaded by hand: while shots are left and the target
// lives, pass after pass either wait (reload, release the trigger, look) or shoot (read the magazine, aim,
// press when precise, count the shot), else end the plan.
const std::vector<std::string> kFire{
    "BAPSTParallel",
    "  BAPSTIf(If)",
    "    BAPSTWhile",
    "      BAPSTIf(If)",
    "        BAPSTParallel",
    "          BAPSTIf(If)",
    "            BAPSTTrigger NoTr StrtT ",
    "          BAPSTIf(Else)",
    "            ",
    "          BAPSTResetControls",
    "          BAPSTLookAt",
    "      BAPSTIf(Else)",
    "        BAPSTSerial",
    "          BAPSTWeaponWrapper",
    "          BAPSTParallel",
    "            BAPSTFinishedWrapper",
    "            BAPSTAimAt",
    "            BAPSTTrigger NoTr StrtF ",
    "          BAPSTParallel",
    "            BAPSTIf(If)",
    "              BAPSTParallel",
    "                BAPSTNotifyBot",
    "                BAPSTEvaluate",
    "            BAPSTIf(Else)",
    "              ",
    "            BAPSTResetControls",
    "  BAPSTIf(Else)",
    "    BAPSTPlanEnd",
};

// Release the drive and the buttons and reload an empty magazine once.
const std::vector<std::string> kStart{
    "BAPSTSerial",
    "  BAPSTResetControls",
    "  BAPSTIf(If)",
    "    BAPSTTrigger NoTr StrtT ",
    "  BAPSTIf(Else)",
    "    ",
};

TEST_F(InfantryPlanTrees, CloseInWhileFiring) {
    State s = firing(3);
    s.mayCloseIn = true;
    s.separateControls = true;
    const std::vector<std::string> expected = join({kStart,
        at(1, {"BAPSTParallel", "  BAPSTAimingWrapper", "  BAPSTParallel", "    BAPSTIf(If)",
                  "      BAPSTResetControls", "    BAPSTIf(Else)", "      BAPSTIf(If)", "        BAPSTIf(If)",
                  "          BAPSTPlanEnd", "        BAPSTIf(Else)", "          BAPSTMoveTo", "      BAPSTIf(Else)",
                  "        BAPSTMoveToObject", "    BAPSTIf(If)", "      BAPSTLookAt", "    BAPSTIf(Else)"}),
        at(4, kFire)});
    EXPECT_EQ(printed(s), expected);
}

TEST_F(InfantryPlanTrees, CloseInThenFire) {
    State s = firing(3);
    s.mayCloseIn = true;
    const std::vector<std::string> expected = join({kStart,
        at(1, {"BAPSTIf(If)", "  BAPSTParallel", "    BAPSTIf(If)", "      BAPSTTrigger NoTr StrtT ",
                  "    BAPSTIf(Else)", "      BAPSTResetControls", "    BAPSTSerial", "      BAPSTMoveToObject",
                  "      BAPSTIf(If)", "        BAPSTLookAt", "      BAPSTIf(Else)", "        ", "BAPSTIf(Else)",
                  "  BAPSTParallel", "    BAPSTResetControls"}),
        at(3, kFire)});
    EXPECT_EQ(printed(s), expected);
}

TEST_F(InfantryPlanTrees, WalkToThePositionThenFire) {
    State s = firing(3);
    s.goToPosition = true;
    EXPECT_EQ(printed(s), join({kStart, at(1, {"BAPSTMoveTo"}), at(1, kFire)}));
}

TEST_F(InfantryPlanTrees, FireWhereItStandsAndNotAtAll) {
    EXPECT_EQ(printed(firing(3), false), join({kStart, at(1, kFire)}));
    EXPECT_TRUE(printed(firing(0), false).empty()) << "nothing to fire, nowhere to go";

    // Firing until the target is dead counts no shots.
    std::vector<std::string> untilDead = join({kStart, at(1, kFire)});
    untilDead.erase(untilDead.begin() + 6 + 22);
    EXPECT_EQ(printed(firing(-1), false), untilDead);
}

}  // namespace
}  // namespace tarvos::test::infantry_plan_trees
