// The infantry fire plans as the plan printer shows them: closing in while firing (A), closing in and then
// firing (B), walking to a position and then firing (C), and firing where the soldier stands (D).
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
    static State firing(int shots) {
        State s;
        s.weaponIndex = 0;
        s.shotCount = shots;
        s.movePosition = Vec3(50, 0, 50);
        return s;
    }
};

TEST_F(InfantryPlanTrees, PrintThem) {
    State a = firing(3);
    a.mayCloseIn = true;
    a.separateControls = true;
    for (const std::string& line : printed(a))
        std::printf("%s\n", line.c_str());
}

}  // namespace
}  // namespace tarvos::test::infantry_plan_trees
