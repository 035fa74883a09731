// The medic's generator over real records: the healing tool through the weapon choice and its selection, the
// heal loop for oneself, the approach and the loop for another (a point behind a patient reached without path
// finding), the keep test on the patient, and a medic without a tool, a patient or a part.
#include "game/ai/api/InformationType.h"
#include "game/ai/generator/BBPMedicAssist.h"
#include "game/ai/plan/BAPAMoveToFinding.h"
#include "game/ai/plan/BAPAMoveToObjectFinding.h"
#include "game/ai/plan/BAPATrigger.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/templates/WeaponTemplateImpl.h"
#include "game/ai/world/AIObjectPlugIn.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/behaviour/ChangeWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test::medic_assist_generator {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos2;
using quor::tal2::Pos3;

// Counts the refreshes of the object it is a part of.
struct RefreshCount : AIObjectPlugIn {
    using AIObjectPlugIn::AIObjectPlugIn;
    // The counter takes the id of the cover part, so an object carrying it has no room under that
    // id for a real one.
    int getId() const override { return AIOFCover; }
    // Null means that the counter adds no part to the records made for the object.
    InformationPlugIn* createInformationPlugIn(unsigned int, bool) override { return nullptr; }
    void init() override {}
    void update() override { ++refreshes; }
    int refreshes = 0;
};

// Sets up a medic of side 1 and patients as real AI objects and reads the generated plan step by
// step. medic() must run before a plan is asked for, as it gives the bot its equipment and creates
// the refresh counter.
class MedicAssistGenerator : public ChangeWorld {
protected:
    MedicAssistGenerator() {
        controls->setDriveTurnControl(quor::tal2::io::PIYaw);
        controls->setLookHorizontalControl(quor::tal2::io::PIMouseLookX);
        // Rifle and tool fire with different inputs, 8 and 9, so a heal press shows which weapon
        // the plan uses.
        rifleKind->setWeaponFire(8);
        toolKind->setHealing(true);
        toolKind->setMaxRange(2.0f);
        toolKind->setWeaponFire(9);
        // Both kinds get the same strength against all six types, so strength can't decide between
        // them; the healing flag is what sets the tool apart.
        for (WeaponTemplateImpl* kind : {rifleKind.get(), toolKind.get()})
            for (int type = 0; type < 6; ++type)
                kind->setStrength(type, 5);
    }
    // The bot's medic carrying the weapons, with a counter of its refreshes.
    void medic(std::vector<IWeapon*> kit) {
        VehicleSetup setup;
        setup.types = 1u << ITSoldier;
        setup.guns = std::move(kit);
        // Path map 4 and speed 3 show up again in the tests, as the vehicle of the path trace and
        // the first speed of the approach.
        setup.mobile = mobile(4, 3.0f);
        setup.control = controls.get();
        AIObject* ai = vehicle(setup);
        // The counter is created after the object is built and then added to it; the fixture keeps
        // a plain pointer to read the count.
        refresh = new RefreshCount(ai);
        ai->addPlugIn(refresh);
        bot.equipment = seenBy(ai, 1);
    }
    unsigned int patient(const Pos3& at, bool noPath = false) {
        VehicleSetup setup;
        setup.at = at;
        // Half health gives the medic something to heal.
        setup.health = 0.5f;
        setup.unitTemplate = unitTemplate(14, noPath);
        return seenBy(vehicle(setup), 1);
    }
    static const std::vector<BAPStatement*>& steps(BotScript* plan) {
        // The empty list is static so that a reference to it stays valid after the return. A plan
        // of another shape thus reads as zero steps and fails the size check, while a real list
        // lives only as long as its plan.
        static const std::vector<BAPStatement*> none;
        auto* wrapper = dynamic_cast<BAPIWFire*>(plan);
        auto* serial = wrapper ? dynamic_cast<BAPCombiner*>(wrapper->getStatement()) : nullptr;
        return serial ? serial->getStatements() : none;
    }
    float reachOf(unsigned int handle) {
        // Nine tenths of the tool's range plus the target's radius: with a range of 2 that is 1.8
        // plus the radius.
        return 0.9f * toolKind->getMaxRange() +
               static_cast<IPIPhysical*>(record(handle)->getPlugIn(IPTPhysical))->getRadius();
    }

    quor::tal2::SmartPtr<AITemplateControlInfo> controls{new AITemplateControlInfo()};
    quor::tal2::SmartPtr<WeaponTemplateImpl> rifleKind{new WeaponTemplateImpl(6)}, toolKind{new WeaponTemplateImpl(6)};
    // The weapons are built on plain pointers to the kinds, so the kinds must be declared first;
    // they are then also destroyed last.
    quor::tal2::SmartPtr<FakeBallisticWeapon> rifle{new FakeBallisticWeapon(rifleKind.get())};
    quor::tal2::SmartPtr<FakeBallisticWeapon> tool{new FakeBallisticWeapon(toolKind.get())};
    RefreshCount* refresh = nullptr;
    BBPMedicAssist generator{8};
};

TEST_F(MedicAssistGenerator, AKitWithARifleAndAHealingToolSelectsTheToolAndApproachesAlongAPath) {
    medic({rifle.get(), tool.get()});
    const unsigned int hurt = patient(Pos3(20.0f, 0.0f, 0.0f));
    struct Case {
        int select;
        BAPStatementType first;
    };
    // With 55 the plan begins with a plain reset of the controls, with 15 it begins with a
    // parallel that also presses the selecting input.
    for (const Case& c : {Case{55, BAPSTResetControls}, Case{15, BAPSTParallel}}) {
        toolKind->setWeaponActivate(c.select);
        // The bot is shared by both cases, so the count starts again to make one reset per build
        // visible.
        bot.controlResets = 0;
        generator.init(hurt, 0, &bot);
        // The bot is never handed this plan, so the test owns it and frees it at the end of each
        // case.
        std::unique_ptr<BotScript> plan(generator.createPlan(&bot));
        auto* wrapper = dynamic_cast<BAPIWFire*>(plan.get());
        ASSERT_NE(wrapper, nullptr) << c.select;
        EXPECT_EQ(wrapper->getParent(), static_cast<void*>(&generator));
        EXPECT_EQ(wrapper->getTarget(), hurt);
        // The rifle is first in the kit, so the tool has index 1; a choice that took the first
        // weapon would give 0.
        EXPECT_EQ(wrapper->getWeaponKind(), 1) << "the tool's index";
        EXPECT_TRUE(wrapper->getFirstFlag()) << "a unit nobody occupies";
        EXPECT_EQ(bot.controlResets, 1) << "all controls at once";
        const auto& serial = steps(plan.get());
        ASSERT_EQ(serial.size(), 4u);
        EXPECT_EQ(serial[0]->getId(), c.first) << c.select;
        // Entered for input 15 alone. The id was compared just before, so a parallel that is
        // missing there has already been reported.
        if (auto* parallel = dynamic_cast<BAPCombiner*>(serial[0])) {
            auto* select = dynamic_cast<BAPATrigger*>(parallel->getStatements().at(1));
            ASSERT_NE(select, nullptr);
            EXPECT_EQ(select->getInput(), 15);
            // The mask has a bit for each control, and only bit 15 is set, so the press claims no
            // other control.
            EXPECT_EQ(select->getControls(), std::uint64_t(1) << 15);
        }
        auto* approach = dynamic_cast<BAPAMoveToObjectFinding*>(serial[1]);
        ASSERT_NE(approach, nullptr);
        EXPECT_EQ(approach->getSpeed1(), 3.0f);
        EXPECT_NE(approach->getReplanCondition(), nullptr) << "the patient moved by half the reach";
        EXPECT_EQ(serial[2]->getId(), BAPSTResetControls);
        EXPECT_EQ(serial[3]->getId(), BAPSTWhile);
        // Two in the second case as well: variables of the earlier build must not pile up in the
        // bot's context.
        ASSERT_EQ(bot.context.getVariables().size(), 2u);
        // The variables are found by their place, so the order in which the generator creates them
        // matters here; the second is an int that starts at 2.
        auto* rounds = dynamic_cast<BAPVariable<int>*>(bot.context.getVariables()[1]);
        ASSERT_NE(rounds, nullptr);
        EXPECT_EQ(rounds->value, 2);
    }
}

TEST_F(MedicAssistGenerator, WithoutAUsableToolTheMedicIsRefreshedAndHasNoPlan) {
    medic({rifle.get()});
    const unsigned int hurt = patient(Pos3(10.0f, 0.0f, 0.0f));
    generator.init(hurt, 0, &bot);
    // The bot needs an old plan first, or the null checked below would prove nothing.
    bot.givePlan(new BAPCombinerSerial(3));
    EXPECT_EQ(generator.createPlan(&bot), nullptr);
    EXPECT_EQ(bot.getPlan(), nullptr) << "the previous plan gone";
    // The medic's object is updated exactly once by the failed build, and the controls stay
    // untouched.
    EXPECT_EQ(refresh->refreshes, 1);
    EXPECT_EQ(bot.controlResets, 0);
}

TEST_F(MedicAssistGenerator, AMedicThatIsItsOwnPatientOnlyHeals) {
    medic({tool.get()});
    // The bot's own equipment is given as the patient, which makes healer and patient the same
    // record.
    generator.init(bot.equipment, -1, &bot);
    std::unique_ptr<BotScript> plan(generator.createPlan(&bot));
    auto* wrapper = dynamic_cast<BAPIWFire*>(plan.get());
    ASSERT_NE(wrapper, nullptr);
    EXPECT_FALSE(wrapper->getFirstFlag());
    const auto& serial = steps(plan.get());
    // Another patient takes four steps. Here the approach and the reset after it fall away, so the
    // loop moves from index 3 to index 1.
    ASSERT_EQ(serial.size(), 2u) << "no approach, no look";
    auto* loop = dynamic_cast<BAPFlowCWhile*>(serial[1]);
    ASSERT_NE(loop, nullptr);
    auto* once = dynamic_cast<BAPFlowCIf*>(loop->getLoopStatement());
    ASSERT_NE(once, nullptr);
    auto* heal = dynamic_cast<BAPATrigger*>(once->getTrueStatement());
    ASSERT_NE(heal, nullptr);
    EXPECT_EQ(heal->getInput(), 9);
    // No statement for the false case: when the condition doesn't hold, that round of the loop
    // presses nothing.
    EXPECT_EQ(once->getFalseStatement(), nullptr);
}

TEST_F(MedicAssistGenerator, APatientReachedWithoutPathFindingIsApproachedFromBehindAtHeightZero) {
    medic({tool.get()});
    const unsigned int hurt = patient(Pos3(20.0f, 4.0f, 10.0f), true);
    // The trace works on the ground plane, so the second number is z: (21, 8) must come out as the
    // goal (21, 0, 8).
    paths.tracePoint = Pos2(21.0f, 8.0f);
    generator.init(hurt, 0, &bot);
    std::unique_ptr<BotScript> plan(generator.createPlan(&bot));
    const auto& serial = steps(plan.get());
    ASSERT_EQ(serial.size(), 4u);
    auto* move = dynamic_cast<BAPAMoveToFinding*>(serial[1]);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->getGoal(), Pos3(21.0f, 0.0f, 8.0f));
    ASSERT_EQ(paths.traces.size(), 1u);
    EXPECT_EQ(paths.traces[0].vehicle, 4) << "on the medic's path map";
    // The trace starts at the patient, with the height of 4 dropped and z 10 as the second
    // coordinate.
    EXPECT_EQ(paths.traces[0].from, Pos2(20.0f, 10.0f));
    // reachOf less 1.8 leaves the radius, so the distance is 2 + radius - 1. The patient faces
    // along positive z, hence a point behind it has a smaller z: 10 - (1 + radius).
    const float back = toolKind->getMaxRange() + (reachOf(hurt) - 0.9f * toolKind->getMaxRange()) - 1.0f;
    EXPECT_FLOAT_EQ(paths.traces[0].to.y, 10.0f - back) << "against its facing";

    paths.traced = false;
    // serial and move point into the plan freed here, so neither may be used until move is fetched
    // from the new plan.
    plan.reset();
    generator.init(patient(Pos3(-30.0f, 0.0f, 5.0f), true), 0, &bot);
    plan.reset(generator.createPlan(&bot));
    move = dynamic_cast<BAPAMoveToFinding*>(steps(plan.get()).at(1));
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->getGoal(), Pos3(-30.0f, 0.0f, 5.0f)) << "no passable point: the patient's own ground";
}

TEST_F(MedicAssistGenerator, ThePlanIsKeptForTheSamePatientAndRebuiltForAnother) {
    medic({tool.get()});
    const unsigned int first = patient(Pos3(10, 0, 0)), second = patient(Pos3(-10, 0, 0));
    generator.init(first, 0, &bot);
    BotScript* plan = generator.createPlan(&bot);
    ASSERT_NE(plan, nullptr);
    // From here the bot owns the plan, which is why it is held by a plain pointer; a unique_ptr
    // would free it a second time.
    bot.givePlan(plan);
    // The same pointer must come back, so the keep test has to find the plan in the bot. Without
    // givePlan there would be nothing to keep.
    EXPECT_EQ(generator.createPlan(&bot), plan);
    generator.init(second, 0, &bot);
    std::unique_ptr<BotScript> other(generator.createPlan(&bot));
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other.get(), plan);
    // The generator drops the old plan but doesn't store the new one; that is left to the caller,
    // here other.
    EXPECT_EQ(bot.getPlan(), nullptr) << "the old plan dropped";
    EXPECT_EQ(dynamic_cast<BAPIWFire*>(other.get())->getTarget(), second);
}

TEST_F(MedicAssistGenerator, AMissingMedicPatientOrPartGivesNoPlan) {
    medic({tool.get()});
    const unsigned int own = bot.equipment;
    generator.init(0x7FFF0001u, 0, &bot);
    EXPECT_EQ(generator.createPlan(&bot), nullptr) << "no patient";
    // still has neither a mobile part nor controls. uncontrolled gets the mobile part below and
    // lacks the controls, so the two fail for different parts.
    VehicleSetup still, uncontrolled;
    uncontrolled.mobile = mobile(4);
    const unsigned int hurt = patient(Pos3(10, 0, 0));
    generator.init(hurt, 0, &bot);
    // Three medics in turn: a handle without a record, one that can't move, and one without
    // control information.
    for (unsigned int equipment : {0x7FFF0001u, seenBy(vehicle(still), 1), seenBy(vehicle(uncontrolled), 1)}) {
        bot.equipment = equipment;
        // A new old plan for each round, since the round before has dropped its own.
        bot.givePlan(new BAPCombinerSerial(8));
        EXPECT_EQ(generator.createPlan(&bot), nullptr);
        EXPECT_EQ(bot.getPlan(), nullptr);
    }
    // The working medic is put back, so that the null after unInit comes from unInit and not from
    // a medic with a part missing.
    bot.equipment = own;
    generator.unInit(&bot);
    EXPECT_EQ(generator.createPlan(&bot), nullptr);
    EXPECT_EQ(generator.getPatient(&bot), hurt) << "the entries stay after unInit";
}

}  // namespace
}  // namespace tarvos::test::medic_assist_generator
