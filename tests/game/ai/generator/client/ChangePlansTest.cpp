// The vehicle-change generators' trees as the bot info display prints them: a soldier near and far, a driver,
// a seat change and the teleport.
#include "game/ai/api/InformationType.h"
#include "game/ai/generator/BBPChange.h"
#include "game/ai/generator/BBPChangeTeleport.h"
#include "game/ai/plan/BAPStatement.h"
#include "game/ai/plan/client/PrettyPrinter.h"
#include "tests/game/ai/behaviour/ChangeWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test::change_plans {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;

// One line per statement, indented two spaces a level.
std::string printed(BotScript* root, Bot* bot) {
    const PrettyPrinter printer(dynamic_cast<BAPStatement*>(root), bot);
    std::vector<std::string> lines;
    std::vector<int> depths;
    // Lines and depths are parallel lists, one entry per statement, so a statement at depth 2 is
    // indented by four spaces. Trailing spaces of a line are kept, and the expected texts have to
    // include them.
    printer.getLineStrings(lines);
    printer.getLineDepths(depths);
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += std::string(2 * static_cast<std::size_t>(depths[i]), ' ') + lines[i] + "\n";
    return text;
}

// Supplies targets and turns a generator's plan into text. The tree is deleted before the
// comparison, which needs only the string.
class ChangePlans : public ChangeWorld {
protected:
    unsigned int vehicleAt(const Pos3& at, unsigned int types = 1u << ITGround) {
        VehicleSetup setup;
        setup.at = at;
        // The shift binds tighter than the or, so the mobile bit is added to whatever types the
        // caller passes.
        setup.types = types | 1u << ITMobile;
        setup.unitTemplate = unitTemplate(15);
        setup.mobile = mobile(1, 20.0f);
        return seenBy(vehicle(setup), 1);
    }
    std::string plan(BBPChangePattern& generator, unsigned int target, bool seatChange) {
        // The generators are reused between cases, so each plan needs its own init with the new
        // target first.
        generator.init(target, seatChange, &bot);
        std::unique_ptr<BotScript> root(generator.createPlan(&bot));
        return printed(root.get(), &bot);
    }
};

TEST_F(ChangePlans, EachCaseBuildsItsTree) {
    BBPChange change(3);
    BBPChangeTeleport teleport(4);
    bot.equipment = seenBy(soldier(Pos3(0.0f, 0.0f, 0.0f)), 1);
    // At 12 units the soldier only triggers; at 13 the plan gains a move and the trigger prints
    // StrtF instead of StrtT. The limit therefore lies between the two.
    EXPECT_EQ(plan(change, vehicleAt(Pos3(12.0f, 0.0f, 0.0f)), false),
        "BAPSTParallel\n"
        "  BAPSTICChangeVehicle\n"
        "  BAPSTSerial\n"
        "    BAPSTParallel\n"
        "      BAPSTTrigger NoTr StrtT \n"
        "    BAPSTUpdateVehicle\n")
        << "a soldier within reach";
    EXPECT_EQ(plan(change, vehicleAt(Pos3(13.0f, 0.0f, 0.0f)), false),
        "BAPSTParallel\n"
        "  BAPSTICChangeVehicle\n"
        "  BAPSTSerial\n"
        "    BAPSTParallel\n"
        "      BAPSTMoveToObject\n"
        "      BAPSTTrigger NoTr StrtF \n"
        "    BAPSTUpdateVehicle\n")
        << "a soldier further away";
    // The target is well within reach, so it is the seat change flag, not the distance, that
    // leaves out the serial and the vehicle update.
    EXPECT_EQ(plan(change, vehicleAt(Pos3(1.0f, 0.0f, 0.0f)), true),
        "BAPSTParallel\n"
        "  BAPSTICChangeVehicle\n"
        "  BAPSTTrigger NoTr StrtT \n")
        << "a seat change";
    EXPECT_EQ(plan(teleport, vehicleAt(Pos3(1.0f, 0.0f, 0.0f)), false),
        "BAPSTParallel\n"
        "  BAPSTICChangeVehicle\n"
        "  BAPSTWait\n")
        << "the teleport";

    // From here on the bot sits in a vehicle. The driver's plan moves first and triggers
    // afterwards, between two turn lock statements, whereas the distant soldier does both in
    // parallel.
    bot.equipment = vehicleAt(Pos3(0.0f, 0.0f, 0.0f));
    // The target is 50 units away, from 30 and 40 along the two axes.
    EXPECT_EQ(plan(change, vehicleAt(Pos3(30.0f, 0.0f, 40.0f)), false),
        "BAPSTParallel\n"
        "  BAPSTICChangeVehicle\n"
        "  BAPSTSerial\n"
        "    BAPSTMoveToObject\n"
        "    BAPSTICTurnLock\n"
        "    BAPSTTrigger NoTr StrtT \n"
        "    BAPSTUpdateVehicle\n"
        "    BAPSTICTurnLock\n")
        << "a driver";
    EXPECT_EQ(plan(change, vehicleAt(Pos3(30.0f, 0.0f, 40.0f), 1u << ITAir), false),
        plan(change, vehicleAt(Pos3(30.0f, 0.0f, 40.0f)), false))
        << "the target's kind does not matter, the driver's does";
}

}  // namespace
}  // namespace tarvos::test::change_plans
