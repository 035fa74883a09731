// The medic's plans as the plan printer shows them: healing oneself, another along a path, and another
// reached without path finding from behind.
#include "game/ai/api/InformationType.h"
#include "game/ai/generator/BBPMedicAssist.h"
#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/templates/WeaponTemplateImpl.h"
#include "tests/game/ai/behaviour/ChangeWorld.h"
#include "tests/game/ai/generator/client/PlanText.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test::medic_plan_trees {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;

// A soldier with a healing tool, and one generator that is initialised anew for every plan.
// Statements must carry behaviour 8, the id the generator is constructed with.
class MedicPlanTrees : public ChangeWorld {
protected:
    // The members declared below are already built when this body runs, so the tool and the
    // controls can be handed to the vehicle. The strength is set for types 0 to 5.
    MedicPlanTrees() {
        toolKind->setHealing(true);
        toolKind->setMaxRange(2.0f);
        toolKind->setWeaponActivate(15);
        toolKind->setWeaponFire(9);
        for (int type = 0; type < 6; ++type)
            toolKind->setStrength(type, 5);
        VehicleSetup setup;
        setup.types = 1u << ITSoldier;
        setup.guns = {tool.get()};
        setup.mobile = mobile(4, 3.0f);
        setup.control = controls.get();
        bot.equipment = seenBy(vehicle(setup), 1);
    }
    // At half health and 20 m away, far beyond the tool's range of 2, so the plan needs a move
    // before the treatment. noPath goes into the unit template and decides which kind of move is
    // expected.
    unsigned int patient(bool noPath) {
        VehicleSetup setup;
        setup.at = Pos3(20.0f, 0.0f, 0.0f);
        setup.health = 0.5f;
        setup.unitTemplate = unitTemplate(14, noPath);
        return seenBy(vehicle(setup), 1);
    }
    // Passing the bot's own equipment as the treated id asks for the self-healing plan.
    std::string plan(unsigned int treated) {
        generator.init(treated, 0, &bot);
        std::unique_ptr<BotScript> root(generator.createPlan(&bot));
        EXPECT_TRUE(allOfBehaviour(dynamic_cast<BAPStatement*>(root.get()), 8));
        return planText(root.get(), &bot);
    }
    quor::tal2::SmartPtr<AITemplateControlInfo> controls{new AITemplateControlInfo()};
    // Declared before tool, whose initialiser takes this pointer; members are built in declaration
    // order.
    quor::tal2::SmartPtr<WeaponTemplateImpl> toolKind{new WeaponTemplateImpl(6)};
    quor::tal2::SmartPtr<FakeBallisticWeapon> tool{new FakeBallisticWeapon(toolKind.get())};
    BBPMedicAssist generator{8};
};

TEST_F(MedicPlanTrees, MedicPlans) {
    // Select the tool beside releasing the steering and buttons; the heal loop has no else-statement.
    constexpr const char* kSelect =
        "wrapper 0\nBAPSTSerial\n  BAPSTParallel\n    BAPSTResetControls\n"
        "    BAPSTTrigger NoTr StrtT \n";
    // Follows the move: release the drive, then loop, looking at the patient with or without
    // pressing the trigger.
    constexpr const char* kTreat =
        "  BAPSTResetControls\n  BAPSTWhile\n    BAPSTIf(If)\n      BAPSTParallel\n"
        "        BAPSTLookAt\n        BAPSTTrigger NoTr StrtT \n    BAPSTIf(Else)\n"
        "      BAPSTLookAt\n";
    // Healing oneself needs neither a move nor a look. The empty else branch still prints a line,
    // which holds only the six blanks of its depth 3.
    EXPECT_EQ(plan(bot.equipment),
        std::string(kSelect) +
            "  BAPSTWhile\n    BAPSTIf(If)\n      BAPSTTrigger NoTr StrtT \n    BAPSTIf(Else)\n"
            "      \n")
        << "self";
    EXPECT_EQ(plan(patient(false)), std::string(kSelect) + "  BAPSTMoveToObject\n" + kTreat) << "another";
    EXPECT_EQ(plan(patient(true)), std::string(kSelect) + "  BAPSTMoveTo\n" + kTreat)
        << "behind a patient without path finding";
}

}  // namespace
}  // namespace tarvos::test::medic_plan_trees
