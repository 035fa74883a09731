// The behaviour manager: behaviour names and ids, the parameter lists of masks, the named urge curves, and the
// rows that make a behaviour with its generator by type and generator name.
#include "game/ai/behaviour/BBBailOut.h"
#include "game/ai/behaviour/BBCreateFunction.h"
#include "game/ai/behaviour/BBMoveTo.h"
#include "game/ai/behaviour/BotBehaviourManager.h"
#include "game/ai/behaviour/UrgeCurve.h"
#include "game/ai/generator/BBPBailOut.h"
#include "game/ai/generator/BBPGotoWaypoint2d.h"
#include "game/ai/generator/BBPGotoWaypointSoldier.h"
#include "game/ai/generator/BBPMedicAssist.h"
#include "game/ai/behaviour/BBChange.h"
#include "game/ai/behaviour/BBChangeLandingCraft.h"
#include "game/ai/behaviour/BBChangeTeleport.h"
#include "game/ai/behaviour/BBFireInfantery.h"
#include "game/ai/behaviour/BBFireUnarmed.h"
#include "game/ai/behaviour/BBMedicAssist.h"
#include "game/ai/generator/BBPChange.h"
#include "game/ai/generator/BBPChangeLandingCraft.h"
#include "game/ai/generator/BBPChangeTeleport.h"
#include "game/ai/generator/BBPFireInfantery.h"
#include "game/ai/settings/AISettings.h"
#include "tests/fakes/FakeBotPlans.h"
#include "tests/support/ScopedSlot.h"

#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test::behaviour_manager {
namespace {

using namespace quor::gw::ai;
using quor::tal2::SmartPtr;

// A behaviour the manager made, with its generator: the test is their owner.
struct Made {
    // The parameter hides the member of the same name, so the generator is read from the raw
    // pointer. A null behaviour gives a null generator. The generator is declared last and is
    // therefore deleted first, before its behaviour.
    explicit Made(BotBehaviour* behaviour)
        : behaviour(behaviour), generator(behaviour ? behaviour->getGenerator() : nullptr) {}
    std::unique_ptr<BotBehaviour> behaviour;
    std::unique_ptr<PlanGenerator> generator;
};

// Puts a generator maker under the class name for as long as it lives.
class GeneratorMakerSlot {
public:
    // The earlier maker is copied before the entry is overwritten, and mHad tells a replaced entry
    // from a newly added one.
    GeneratorMakerSlot(const std::string& className, PlanGeneratorMaker maker) : mName(className) {
        auto found = planGeneratorMakers().find(className);
        if (found != planGeneratorMakers().end())
            mSaved = found->second, mHad = true;
        planGeneratorMakers()[className] = maker;
    }
    // Puts the earlier maker back, or removes the entry if there was none, so that later tests
    // find the table as it was.
    ~GeneratorMakerSlot() {
        if (mHad)
            planGeneratorMakers()[mName] = mSaved;
        else
            planGeneratorMakers().erase(mName);
    }

private:
    std::string mName;
    PlanGeneratorMaker mSaved = nullptr;
    bool mHad = false;
};

// The settings are declared before the slot that publishes them and before the manager, so the
// manager goes first, then the global pointer is put back, and the settings go last.
class BehaviourManager : public ::testing::Test {
protected:
    BehaviourManager() {
        settings->setMaxNBots(4);
        // Six behaviours give the ids 0 to 5. The manager is already built at this point, and its
        // check of ids goes by this number.
        settings->setNBehaviours(6);
    }
    // Asks for the behaviour named "Roam" each time, so a test has to name it first; the id given
    // to that name is the one the behaviour and its generator carry. An unknown generator or curve
    // name is no error, only a null pointer in the result.
    Made make(const std::string& type, const std::string& generatorName, int mask = 0, const std::string& curve = "",
        int group = 0) {
        std::string error;
        Made made(manager->create("Roam", type, generatorName, group, mask, curve, weights, error));
        EXPECT_EQ(error, "") << type;
        return made;
    }
    // Expects that nothing is made and hands back the error text for the caller to compare.
    std::string refusal(const std::string& behaviour, const std::string& type) {
        std::string error;
        EXPECT_EQ(manager->create(behaviour, type, "", 0, 0, "", weights, error), nullptr);
        return error;
    }

    SmartPtr<AISettings> settings{new AISettings()};
    ScopedSlot<IAISettings*> settingsSlot{aiSettings, settings.get()};
    SmartPtr<BotBehaviourManager> manager{new BotBehaviourManager()};
    // Behaviours keep this pointer rather than a copy, so the array has to outlive them; those the
    // tests make are locals, gone before the fixture.
    float weights[6] = {1, 1, 1, 1, 1, 1};
};

TEST_F(BehaviourManager, NamesGiveIdsAndANamedLowerIdEndsTheNameTable) {
    EXPECT_EQ(manager->getBehaviourId("Roam"), -1);
    manager->setBehaviourName(3, "Roam");
    // Naming id 1 after id 3 shortens the table from id to name, but not the lookup from name to
    // id. The two directions can therefore disagree, as the checks on 3 show.
    manager->setBehaviourName(1, "Idle");
    EXPECT_EQ(manager->getBehaviourName(0), "");
    EXPECT_EQ(manager->getBehaviourName(1), "Idle");
    EXPECT_EQ(manager->getBehaviourName(3), "") << "dropped from the table";
    EXPECT_EQ(manager->getBehaviourId("Roam"), 3) << "while the id stays known";
    // A negative index, and ids the settings have no slot for (six behaviours: 0 to 5), are ignored, and the
    // script is told why.
    for (int index : {-1, 6, 7}) {
        // A new capture for each index, so the list compared below holds the message of this call
        // alone.
        tarvos::test::DebugCapture capture;
        manager->setBehaviourName(index, "Odd");
        EXPECT_EQ(manager->getBehaviourId("Odd"), -1) << index;
        EXPECT_EQ(capture.errors(),
            std::vector<std::string>{"Behaviour " + std::to_string(index) +
                                     " (Odd) is not entered: aiSettings.setNBehaviours 6 gives ids 0 to 5"});
    }
    EXPECT_EQ(manager->getBehaviourName(-1), "");
    EXPECT_EQ(manager->getBehaviourName(2), "");
    // "Idle" had id 1 until now, and the lookup answers with the id entered last.
    manager->setBehaviourName(5, "Idle");
    EXPECT_EQ(manager->getBehaviourId("Idle"), 5) << "a name given again takes the later id";
}

TEST_F(BehaviourManager, RefusalsNameTheMissingBehaviourOrTheUnknownType) {
    EXPECT_EQ(refusal("Roam", "BBRoam"), "Error: Behaviour 'Roam' doesn't exist");
    manager->setBehaviourName(2, "Roam");
    // The name is checked before the type: only now that "Roam" exists does the unknown type
    // decide the error.
    EXPECT_EQ(refusal("Roam", "BBNothing"), "AIConsole::constructBehaviour, internal error");
    EXPECT_EQ(refusal("Roam", "bbroam"), "AIConsole::constructBehaviour, internal error") << "exact case";
    // A row whose behaviour class were not built would be refused the same way; every row has its class.
    for (const BBCreateRow& row : bbCreateRows())
        EXPECT_TRUE(row.function.hasMaker()) << row.typeName;
    // Takes the names away, so the same call fails on the name again, while the rows of types are
    // untouched by it.
    manager->reset();
    EXPECT_EQ(refusal("Roam", "BBRoam"), "Error: Behaviour 'Roam' doesn't exist");
    manager->setBehaviourName(2, "Roam");
    EXPECT_NE(make("BBRoam", "BBPRoam2d").behaviour, nullptr) << "the types stay registered";
}

TEST_F(BehaviourManager, MasksBecomeParameterListsOfBitNumbers) {
    manager->setBehaviourName(3, "Roam");
    struct Case {
        int mask;
        std::vector<unsigned short> list;
    };
    // Mask 5 is binary 101, hence bits 0 and 2. The last mask sets bits 1 and 31 and is negative
    // as an int, so it also shows that the sign bit is listed like the others.
    for (const Case& c : {Case{5, {0, 2}}, Case{0, {}}, Case{static_cast<int>(0x80000002u), {1, 31}}}) {
        Made made = make("BBMoveTo", "", c.mask);
        ASSERT_NE(made.behaviour, nullptr);
        EXPECT_EQ(made.behaviour->getParameterList(), c.list) << c.mask;
    }
    // 258 is 256 + 2, so one byte keeps only the 2.
    Made narrowed = make("BBMoveTo", "", 0, "", 258);
    EXPECT_EQ(narrowed.behaviour->getBehaviourId(), 3);
    EXPECT_EQ(narrowed.behaviour->getDecisionGroup(), 2) << "the group narrowed to a byte";
    // Compares addresses: the behaviour has the fixture's own array.
    EXPECT_EQ(narrowed.behaviour->getWeights(), weights);
}

TEST_F(BehaviourManager, TheLaterCurveOfANameIsTheOneBehavioursGet) {
    manager->setBehaviourName(0, "Roam");
    EXPECT_EQ(manager->createUCConstant("slow", 2.0f), "UCConstant created");
    // Takes over the name "slow" from the constant above.
    EXPECT_EQ(manager->createUCLinear("slow", -1.0f, 2.0f), "UCLinear created");
    EXPECT_EQ(manager->createUCXInverse("fast", 1.0f, 1.0f, 1.0f, 0.0f), "UCXInverse created");
    Made made = make("BBMoveTo", "", 0, "slow");
    ASSERT_NE(made.behaviour->getUrgeCurve(), nullptr);
    // The linear curve gives 2 - 1.5 = 0.5 where the replaced constant would give 2, so the value
    // tells which of them the behaviour got.
    EXPECT_FLOAT_EQ(made.behaviour->getUrgeCurve()->calculate(1.5f), 0.5f);
    EXPECT_EQ(make("BBMoveTo", "", 0, "none").behaviour->getUrgeCurve(), nullptr);
    // The replaced constant stays the manager's until this reset frees it with the others.
    manager->reset();
    EXPECT_EQ(manager->getUrgeCurve("slow"), nullptr);
}

TEST_F(BehaviourManager, EachRowMakesTheGeneratorOfItsOwnNamesOnly) {
    manager->setBehaviourName(4, "Roam");
    // Type and generator name have to match within one row. The checks further down change one of
    // the two at a time and still get a behaviour without an error, only no generator.
    Made bail = make("BBBailOut", "BBPBailOut");
    auto* generator = dynamic_cast<BBPBailOut*>(bail.generator.get());
    ASSERT_NE(generator, nullptr);
    // The generator carries the id of the behaviour's name, so its plans can be told by it.
    EXPECT_EQ(generator->getBehaviourIdOfPlans(), 4);
    EXPECT_NE(dynamic_cast<BBBailOut*>(bail.behaviour.get()), nullptr);

    EXPECT_EQ(make("BBMoveToFixed", "BBPBailOut").generator, nullptr) << "the row takes no generator";
    EXPECT_EQ(make("BBBailOut", "BBPIdle2d").generator, nullptr) << "another row's name";
    EXPECT_EQ(make("BBBailOut", "bbpbailout").generator, nullptr);
    // The row's name for this generator differs from the name of the class it makes.
    EXPECT_NE(dynamic_cast<BBPGotoWaypointSoldier*>(make("BBMoveTo", "BBPGotoWaypointInfantery").generator.get()),
        nullptr)
        << "created under the row's name, made by its class";

    // Static, so that the lambda can write it without a capture.
    static int asked = -1;
    // Registered under the class name, although the row is asked for by its own name below. That
    // the maker is called shows that the row looks in this table when it creates, not just once at
    // the start.
    GeneratorMakerSlot soldier("BBPGotoWaypointSoldier", [](int id) -> PlanGenerator* {
        asked = id;
        return new BBPGotoWaypoint2d(id);
    });
    Made moving = make("BBMoveTo", "BBPGotoWaypointInfantery");
    EXPECT_EQ(asked, 4);
    EXPECT_NE(dynamic_cast<BBPGotoWaypoint2d*>(moving.generator.get()), nullptr) << "made by the slot's maker";
}

TEST_F(BehaviourManager, AResetManagerStillCreatesAndTheInstanceGoesWithIt) {
    manager->setBehaviourName(1, "Roam");
    manager->createUCConstant("c", 1.0f);
    manager->reset();
    manager->setBehaviourName(1, "Roam");
    EXPECT_NE(make("BBIdle", "").behaviour, nullptr);
    // With a dot this is the smart pointer's reset, which drops the fixture's reference; the arrow
    // above calls the manager's own, which only empties it.
    manager.reset();
}

TEST_F(BehaviourManager, TheVehicleChangeAndMedicRowsMakeTheirBehavioursAndGenerators) {
    manager->setBehaviourName(5, "Roam");
    Made change = make("BBChange", "BBPChange");
    EXPECT_NE(dynamic_cast<BBChange*>(change.behaviour.get()), nullptr);
    // Asserted rather than expected, because the static_cast after it relies on the type.
    ASSERT_NE(dynamic_cast<BBPChange*>(change.generator.get()), nullptr);
    EXPECT_EQ(static_cast<BBPChange*>(change.generator.get())->getBehaviourIdOfPlans(), 5);
    Made landing = make("BBChangeLandingCraft", "BBPChangeLandingCraft");
    EXPECT_NE(dynamic_cast<BBChangeLandingCraft*>(landing.behaviour.get()), nullptr);
    EXPECT_NE(dynamic_cast<BBPChangeLandingCraft*>(landing.generator.get()), nullptr);
    Made teleport = make("BBChangeTeleport", "BBPChangeTeleport");
    EXPECT_NE(dynamic_cast<BBChangeTeleport*>(teleport.behaviour.get()), nullptr);
    EXPECT_NE(dynamic_cast<BBPChangeTeleport*>(teleport.generator.get()), nullptr);
    EXPECT_EQ(make("BBChange", "BBPChangeTeleport").generator, nullptr) << "another row's name";

    Made soldier = make("BBFireInfantery", "BBPFireInfantery");
    auto* infantry = dynamic_cast<BBPFireInfantery*>(soldier.generator.get());
    ASSERT_NE(infantry, nullptr);
    EXPECT_EQ(infantry->getBehaviourIdOfPlans(), 5);
    ASSERT_NE(dynamic_cast<BBFireInfantery*>(soldier.behaviour.get()), nullptr);
    // The behaviour's infantry generator is the same object as its general one, not a second one
    // to be deleted.
    EXPECT_EQ(static_cast<BBFireInfantery*>(soldier.behaviour.get())->getInfantryGenerator(), infantry);
    // A generator name may belong to several rows: BBFire takes this one too.
    EXPECT_NE(dynamic_cast<BBPFireInfantery*>(make("BBFire", "BBPFireInfantery").generator.get()), nullptr);
    Made unarmed = make("BBFireUnarmed", "BBPFireInfantery");
    EXPECT_NE(dynamic_cast<BBFireUnarmed*>(unarmed.behaviour.get()), nullptr);
    EXPECT_EQ(unarmed.generator, nullptr) << "the unarmed behaviour takes no generator";

    // The bare name is enough here as well: one row gives both the behaviour and its generator.
    Made medic = make("BBMedicAssist", "BBPMedicAssist");
    EXPECT_NE(dynamic_cast<BBMedicAssist*>(medic.behaviour.get()), nullptr);
    EXPECT_NE(dynamic_cast<BBPMedicAssist*>(medic.generator.get()), nullptr);
}

}  // namespace
}  // namespace tarvos::test::behaviour_manager
