// The aiStrategy commands as a level's strategy script runs them in the running engine, on the real strategy
// manager and strategic areas: the strategy and condition commands found only while their element is active,
// a new strategy's values, the modifier tables and the words they refuse, prerequisites and conditions
// linked by name, the modifiers and area conditions completed over the areas, the forced strategies, the fast
// threshold through the console facade (the strategic AIs stand-ins), and AI.reset.
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeStrategicAI.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedSlot.h"

#include "game/ai/api/AIRegistries.h"
#include "game/ai/strategic/AIStrategicObjectManager.h"
#include "game/ai/strategic/StrategyManager.h"
#include "game/ai/util/AIWords.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;
using strategic::AIStrategicObjectManager;
using strategic::SCArea;
using strategic::SCConstant;
using strategic::SCHeterogeneous;
using strategic::SCHomogeneous;
using strategic::StrategyManager;
using SC = quor::gw::ai::StrategyCondition;

// Drives the aiStrategy commands through a running engine and compares each answer, then looks
// straight into the strategy and area managers for state the commands cannot print. Commands that
// work on an active strategy or condition answer with this text while none is active. The step
// lists are therefore order-dependent: a create or setActive line decides what the lines after it
// act on, and a failed one can leave nothing active. The managers outlive a test, so the fixture
// resets the AI on both sides of each one.
constexpr const char* kUnknown = "Unknown object or method!";

// Gets the word from the enum's own stream operator, so the loops below build their commands from
// the words the program itself prints. A value without a word comes back as an empty string, which
// the caller has to check for.
template <class E>
std::string wordOf(E value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Members are built in declaration order, so the engine is running before the two managers are
// fetched, and the constructor's reset comes after all three. Keep the engine first among them.
class AIStrategyCommandsTest : public ::testing::Test {
protected:
    // The manager and the areas live for the whole program: each test starts from a reset AI and leaves one.
    AIStrategyCommandsTest() { engine.run("AI.reset"); }
    // A destructor's body runs before the members are destroyed, so the engine is still there to
    // carry out this reset.
    ~AIStrategyCommandsTest() override { engine.run("AI.reset"); }

    // The cast is unchecked and callers use the result at once, so the name must be that of an
    // existing strategy, in its exact case. AI.reset deletes the strategies, so a pointer from
    // here must not be kept across one.
    strategic::Strategy* strategy(const std::string& name) {
        return static_cast<strategic::Strategy*>(manager.getStrategy(name));
    }
    // Answers -1 for a name without an area, the same value an area condition holds while its area
    // has not been found.
    int areaId(const std::string& name) {
        strategic::AIStrategicArea* area = areas.getStrategicArea(name);
        return area ? area->getId() : -1;
    }

    // Kept per test, unlike the two managers below, which are references to objects shared by the
    // whole program.
    RunningEngine engine;
    StrategyManager& manager = *strategyManagerImpl();
    AIStrategicObjectManager& areas = *aiStrategicObjectManagerImpl();
};

// Creating S a second time is refused and also leaves no strategy active, yet S keeps its values:
// 0.75, 30, 2, -1 and 3 all read back once it is made active again.
TEST_F(AIStrategyCommandsTest, ANewStrategyHasItsDefaultsAndTheStrategyCommandsFollowTheActiveOne) {
    // The active name has two empty answers: one text while there are no strategies at all, and
    // NULL when some exist but none is active. Command words ignore case, while strategy names do
    // not, so asking for "s" does not find S. The listing sorts capitals before small letters,
    // which puts "a b" last.
    engine.expectSteps({
        {"aiStrategy.listStrategies", ""},
        {"aiStrategy.getActiveStrategyName", "No Strategiws"},
        {"aiStrategy.aggression", kUnknown},
        {"aiStrategy.clearAllStrategicObjectsModifiers", kUnknown},
        {"aiStrategy.createStrategy S", ""},
        {"AISTRATEGY.GETACTIVESTRATEGYNAME", "S"},
        {"aiStrategy.aggression", "0.5"},
        {"aiStrategy.timeLimit", "1e+09"},
        {"aiStrategy.getPrerequisiteWeight", "1"},
        {"aiStrategy.numberOfAttacks", "0"},
        {"aiStrategy.numberOfDefences", "0"},
        {"aiStrategy.aggression 0.75", ""},
        {"aiStrategy.timeLimit 30", ""},
        {"aiStrategy.setPrerequisiteWeight 2", ""},
        {"aiStrategy.numberOfAttacks -1", ""},
        {"aiStrategy.numberOfDefences 3", ""},
        {"aiStrategy.createStrategy S", ""},
        {"aiStrategy.getActiveStrategyName", "NULL"},
        {"aiStrategy.aggression", kUnknown},
        {"aiStrategy.numberOfAttacks", kUnknown},
        {"aiStrategy.getTreeModifier TTNTop", kUnknown},
        {"aiStrategy.setActiveStrategy S", ""},
        {"aiStrategy.aggression", "0.75"},
        {"aiStrategy.timeLimit", "30"},
        {"aiStrategy.getPrerequisiteWeight", "2"},
        {"aiStrategy.numberOfAttacks", "-1"},
        {"aiStrategy.numberOfDefences", "3"},
        {"aiStrategy.createStrategy B", ""},
        {"aiStrategy.createStrategy A", ""},
        {"aiStrategy.createStrategy \"a b\"", ""},
        {"aiStrategy.listStrategies", "A\nB\nS\na b\n"},
        {"aiStrategy.setActiveStrategy s", ""},
        {"aiStrategy.getActiveStrategyName", "NULL"},
        {"aiStrategy.timeLimit", kUnknown},
    });
    // The count is stored unsigned, so the script's -1 becomes 4294967295. The command prints it
    // as -1 again, which is why the stored value is checked directly.
    EXPECT_EQ(strategy("S")->getNumberOfAttacks(), 0xffffffffu);

    // The failed search for "s" left nothing active, and the modifier getters below need an active
    // strategy. A new one becomes active and still has its untouched tables.
    engine.run("aiStrategy.createStrategy Fresh");
    // The bound is inclusive: the loop covers every value from 0 to TTNSuppliesAmmunition. A node
    // added after that one would go untested until the bound moves.
    for (int node = 0; node <= TTNSuppliesAmmunition; ++node) {
        const std::string word = wordOf(static_cast<TemperatureTreeNode>(node));
        EXPECT_EQ(engine.run("aiStrategy.getTreeModifier " + word), "1") << word;
        EXPECT_EQ(engine.run("aiStrategy.getTreeModifierCombatStrength " + word + " CSTAir"), "1") << word;
    }
    for (int type = 0; type < strategic::kStrategicObjectTypes; ++type) {
        const std::string word = wordOf(static_cast<AIStrategicObject::StrategicObjectType>(type));
        // The command can only name a type by its word, so a type that has none cannot be asked
        // for.
        if (word.empty())
            continue;  // a type without a word
        // Without a status the answer fits the mean of the three statuses, here (1 + 1 + 1) / 3 =
        // 1. The next test tells the mean from a single value.
        EXPECT_EQ(engine.run("aiStrategy.getStrategicObjectsModifier " + word), "1") << word;
        for (const char* status : {"Owned", "Hostile", "Neutral"})
            EXPECT_EQ(engine.run("aiStrategy.getStrategicObjectsModifier " + word + " " + status), "1") << word;
    }
}

// Setters and getters treat unknown words differently. Setting an unknown tree node is silently
// ignored, while getting it is a wrong argument. For the combat strength type the setter takes an
// unknown word as every type, whereas the getter refuses even All. The strategic object commands
// refuse unknown words both ways.
TEST_F(AIStrategyCommandsTest, TreeAndObjectModifiersAndTheWordsTheyRefuse) {
    // Base set to 4 for Owned alone reads 2 without a status, as (4 + 1 + 1) / 3. Flank set
    // without a status gets 0.5 in all of them, so both of its readings are 0.5. The refused lines
    // in between must leave Base at 2. Clearing puts the object modifiers back to 1 but does not
    // touch the tree, where TTNRadar keeps its 3.
    engine.expectSteps({
        {"aiStrategy.createStrategy S", ""},
        {"aiStrategy.setTreeModifier TTNRadar 3", ""},
        {"aiStrategy.getTreeModifier TTNRadar", "3"},
        {"aiStrategy.setTreeModifier Nowhere 5", ""},  // no node: nothing changes
        {"aiStrategy.getTreeModifier TTNTop", "1"},
        {"aiStrategy.setTreeModifierCombatStrength TTNRadar All 2", ""},
        {"aiStrategy.setTreeModifierCombatStrength TTNTop CSTAir 4", ""},
        {"aiStrategy.getTreeModifierCombatStrength TTNTop CSTAir", "4"},
        {"aiStrategy.getTreeModifierCombatStrength TTNTop CSTInfantry", "1"},
        {"aiStrategy.setTreeModifierCombatStrength TTNTop Heavy 6", ""},  // an unknown type is all of them
        {"aiStrategy.setTreeModifierCombatStrength Nowhere All 5", ""},
        {"aiStrategy.getTreeModifier TTNRadar", "3"},
        {"aiStrategy.setTreeModifier TTNRadar x", "Wrong argument 2: \"x\" does not read as float!"},
        {"aiStrategy.getTreeModifier Nowhere", "Wrong argument 1: \"Nowhere\" does not read as TemperatureTreeNode!"},
        {"aiStrategy.getTreeModifierCombatStrength Nowhere CSTAir",
            "Wrong argument 1: \"Nowhere\" does not read as TemperatureTreeNode!"},
        {"aiStrategy.getTreeModifierCombatStrength TTNRadar All",
            "Wrong argument 2: \"All\" does not read as CombatStrengthType!"},
        {"aiStrategy.setStrategicObjectsModifier Base 4 Owned", ""},
        {"aiStrategy.getStrategicObjectsModifier Base", "2"},
        {"aiStrategy.getStrategicObjectsModifier Base Owned", "4"},
        {"aiStrategy.getStrategicObjectsModifier Base Neutral", "1"},
        {"aiStrategy.setStrategicObjectsModifier Flank 0.5", ""},
        {"aiStrategy.getStrategicObjectsModifier Flank Hostile", "0.5"},
        {"aiStrategy.getStrategicObjectsModifier Flank", "0.5"},
        {"aiStrategy.setStrategicObjectsModifier Castle 9",
            "Wrong argument 1: \"Castle\" does not read as AIStrategicObject::StrategicObjectType!"},
        {"aiStrategy.setStrategicObjectsModifier Base 9 Lost",
            "Wrong argument 3: \"Lost\" does not read as StatusMap::Status!"},
        {"aiStrategy.getStrategicObjectsModifier Castle",
            "Wrong argument 1: \"Castle\" does not read as AIStrategicObject::StrategicObjectType!"},
        {"aiStrategy.getStrategicObjectsModifier Base Lost",
            "Wrong argument 2: \"Lost\" does not read as StatusMap::Status!"},
        {"aiStrategy.getStrategicObjectsModifier Base", "2"},
        {"aiStrategy.setStrategicObjectsModifier Base", "Too few arguments, the min no of arguments is 2!"},
        {"aiStrategy.clearAllStrategicObjectsModifiers", ""},
        {"aiStrategy.getStrategicObjectsModifier Base Owned", "1"},
        {"aiStrategy.getStrategicObjectsModifier Flank", "1"},
        {"aiStrategy.getTreeModifier TTNRadar", "3"},
    });
    // The getter also takes the type as a number. Each one reads 2, which shows that All reached
    // them all and that the later line for the node Nowhere, with its 5, changed none.
    for (const char* type : {"0", "1", "2", "3", "4", "5"})
        EXPECT_EQ(engine.run(std::string("aiStrategy.getTreeModifierCombatStrength TTNRadar ") + type), "2") << type;
    // This was 4 until the line with the unknown type Heavy wrote 6 over every type of TTNTop.
    EXPECT_EQ(engine.run("aiStrategy.getTreeModifierCombatStrength TTNTop CSTAir"), "6");
    // Infantry is understood without its CST prefix. Its value was 1 before the Heavy line, so the
    // 6 can only have come from there.
    EXPECT_EQ(engine.run("aiStrategy.getTreeModifierCombatStrength TTNTop Infantry"), "6");
}

// A preceding strategy answers 1 when it is added and 0 when it is already there, when its name is
// unknown or when no strategy is active. A prerequisite name already taken keeps the active
// prerequisite, unlike a taken strategy name, which clears the active strategy. Choosing an
// unknown prerequisite does clear it.
TEST_F(AIStrategyCommandsTest, PrerequisitesAndPrecedingStrategiesLinkByName) {
    engine.expectSteps({
        // Without an active strategy or prerequisite nothing changes.
        {"aiStrategy.addRequiredPrecedingStrategy Nobody", "0"},
        {"aiStrategy.addProhibitedPrecedingStrategy Nobody", "0"},
        {"aiStrategy.setPrerequisite P", ""},
        {"aiStrategy.addCondition C", ""},
        {"aiStrategy.createPrerequisite P", ""},
        {"aiStrategy.getActivePrerequisiteName", "P"},
        {"aiStrategy.createPrerequisite Q", ""},
        {"aiStrategy.createPrerequisite P", ""},  // taken: Q stays active
        {"aiStrategy.getActivePrerequisiteName", "Q"},
        {"aiStrategy.listPrerequisites", "P\nQ\n"},
        {"aiStrategy.setActivePrerequisite R", ""},
        {"aiStrategy.getActivePrerequisiteName", ""},
        {"aiStrategy.addCondition C", ""},
        {"aiStrategy.createStrategy T", ""},
        {"aiStrategy.addRequiredPrecedingStrategy T", "1"},  // a strategy may name itself
        {"aiStrategy.createStrategy S", ""},
        {"aiStrategy.addRequiredPrecedingStrategy T", "1"},
        {"aiStrategy.addRequiredPrecedingStrategy T", "0"},
        {"aiStrategy.addRequiredPrecedingStrategy Nobody", "0"},
        {"aiStrategy.addProhibitedPrecedingStrategy S", "1"},
        {"aiStrategy.addProhibitedPrecedingStrategy S", "0"},
        {"aiStrategy.setPrerequisite Q", ""},
    });
    // S was the active strategy when Q was set, so it holds the manager's own Q object and T,
    // created earlier, still has none.
    EXPECT_EQ(strategy("S")->getPrerequisite(), manager.getPrerequisite("Q"));
    EXPECT_EQ(strategy("T")->getPrerequisite(), nullptr);
    // An unknown name is not ignored here: it removes the prerequisite the active strategy had.
    engine.run("aiStrategy.setPrerequisite Nobody");
    EXPECT_EQ(strategy("S")->getPrerequisite(), nullptr);

    // The prerequisite weighs its conditions in the order they were added, the same one twice.
    engine.expectSteps({
        {"aiStrategy.createHomogenousCondition H Crisp Equal Ticket", "1"},
        {"aiStrategy.createHomogenousCondition C Crisp Equal Ticket", "1"},
        {"aiStrategy.setActivePrerequisite P", ""},
        {"aiStrategy.addCondition C", ""},
        {"aiStrategy.addCondition H 0.5", ""},
        {"aiStrategy.addCondition C", ""},
        {"aiStrategy.addCondition Nobody 3", ""},
        {"aiStrategy.addCondition H heavy", "Wrong argument 2: \"heavy\" does not read as float!"},
    });
    const auto& listed = manager.getPrerequisite("P")->getConditions();
    // A condition added without a weight gets 1. The unknown name Nobody and the unreadable weight
    // "heavy" add nothing, so five lines leave three entries. Both weights are exact in a float,
    // so comparing with equality is sound.
    const std::vector<std::pair<strategic::StrategyCondition*, float>> expected{{manager.getCondition("C"), 1.0f},
        {manager.getCondition("H"), 0.5f}, {manager.getCondition("C"), 1.0f}};
    EXPECT_EQ(listed, expected);
    // Q was never active while a condition was being added: the early attempts had no active
    // prerequisite, and the later ones went to P.
    EXPECT_TRUE(manager.getPrerequisite("Q")->getConditions().empty());
}

// All kinds of condition share one set of names, so the constant condition Hold is refused because
// an area condition already has that name. The refusal also leaves no condition active, and the
// next lines answer as unknown.
TEST_F(AIStrategyCommandsTest, ConditionsOfEachKindTakeTheirArgumentsInOrder) {
    // A line with an unreadable argument creates nothing, so L is missing from the listing, and
    // "yes" leaves the abort flag at 1. The strength behaves otherwise: the unknown word Strong is
    // accepted without a message, and the strength then reads back as an empty word in place of
    // AdvisoryNegative.
    engine.expectSteps({
        {"aiStrategy.targetValue", kUnknown},
        {"aiStrategy.createConstantCondition K Fuzzy >= Enemy Ticket 5.5", "1"},
        {"aiStrategy.getActiveConditionName", "K"},
        {"aiStrategy.targetValue", "0"},
        {"aiStrategy.getConditionStrength", "Required"},
        {"aiStrategy.isAbortCondition", "0"},
        {"aiStrategy.targetValue 2.5", ""},
        {"aiStrategy.setConditionStrength AdvisoryNegative", ""},
        {"aiStrategy.setIsAbortCondition 1", ""},
        {"aiStrategy.setIsAbortCondition yes", "Wrong argument 1: \"yes\" does not read as bool!"},
        {"aiStrategy.createHomogenousCondition H FuzzySqr QuotientSmaller Air", "1"},
        {"aiStrategy.createHeterogeneousCondition X Crisp Difference Both Naval Bomber", "1"},
        {"aiStrategy.createAreaCondition Hold North Hostile", "1"},
        {"aiStrategy.createConstantCondition Hold Crisp Equal Friendly Ticket 1", "0"},
        {"aiStrategy.getActiveConditionName", ""},
        {"aiStrategy.targetValue", kUnknown},
        {"aiStrategy.getConditionStrength", kUnknown},
        {"aiStrategy.createConstantCondition L Crisp Equal Friendly Ticket lots",
            "Wrong argument 6: \"lots\" does not read as float!"},
        {"aiStrategy.listConditions", "H\nHold\nK\nX\n"},
        {"aiStrategy.setActiveCondition K", ""},
        {"aiStrategy.targetValue", "2.5"},
        {"aiStrategy.getConditionStrength", "AdvisoryNegative"},
        {"aiStrategy.isAbortCondition", "1"},
        {"aiStrategy.setConditionStrength Strong", ""},
        {"aiStrategy.getConditionStrength", ""},
        {"aiStrategy.setActiveCondition k", ""},
        {"aiStrategy.isAbortCondition", kUnknown},
    });
    // The dynamic cast proves which kind the command built, and the assertion stops the test
    // before a null pointer is used.
    const auto* constant = dynamic_cast<SCConstant*>(manager.getCondition("K"));
    ASSERT_NE(constant, nullptr);
    EXPECT_EQ(constant->getCompareType(), SC::Fuzzy);
    // The sign >= in the command is read as this value, so a comparison may be written as a sign
    // as well as a word.
    EXPECT_EQ(constant->getCompare(), SC::EqualGreater);
    EXPECT_EQ(constant->getConditionSide(), SC::Enemy);
    EXPECT_EQ(constant->getConditional(), SC::SCTicket);
    // This is the sixth argument, kept apart from targetValue: that one began at 0 and was set to
    // 2.5 without changing the 5.5.
    EXPECT_EQ(constant->getConstant(), 5.5f);
    const auto* homogeneous = dynamic_cast<SCHomogeneous*>(manager.getCondition("H"));
    ASSERT_NE(homogeneous, nullptr);
    EXPECT_EQ(homogeneous->getCompareType(), SC::FuzzySqr);
    EXPECT_EQ(homogeneous->getCompare(), SC::QuotientSmaller);
    // This command takes no side argument, so the condition has to come out as applying to both.
    EXPECT_EQ(homogeneous->getConditionSide(), SC::Both);
    EXPECT_EQ(homogeneous->getConditional(), SC::SCAir);
    const auto* heterogeneous = dynamic_cast<SCHeterogeneous*>(manager.getCondition("X"));
    ASSERT_NE(heterogeneous, nullptr);
    EXPECT_EQ(heterogeneous->getCompare(), SC::Difference);
    EXPECT_EQ(heterogeneous->getConditionSide(), SC::Both);
    // The two conditionals keep the order of the command, Naval first and Bomber second. Swapping
    // them would go unnoticed if only one were checked.
    EXPECT_EQ(heterogeneous->getConditional(), SC::SCNaval);
    EXPECT_EQ(heterogeneous->getSecondConditional(), SC::SCBomber);
    // Still an area condition, so the refused constant condition of the same name did not replace
    // it.
    const auto* area = dynamic_cast<SCArea*>(manager.getCondition("Hold"));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getAreaName(), "North");
    EXPECT_EQ(area->getStatus(), StatusMap::Hostile);
    // Creating the condition stores only the area's name. The id stays -1 until completeConditions
    // looks the name up, as the next test does.
    EXPECT_EQ(area->getAreaId(), -1);
}

// A modifier command only records the active strategy, the area name and the value.
// completeStrategies later walks the records and writes them into the strategies, so the areas
// need to exist by then.
TEST_F(AIStrategyCommandsTest, ModifiersAndAreaConditionsAreCompletedOverTheAreasThatExist) {
    ASSERT_TRUE(areas.create("South", quor::tal2::Pos2(0.0f, 0.0f), quor::tal2::Pos2(4.0f, 4.0f), 1.0f, ""));
    ASSERT_TRUE(areas.create("North", quor::tal2::Pos2(10.0f, 0.0f), quor::tal2::Pos2(14.0f, 4.0f), 1.0f, ""));
    const int north = areaId("North"), south = areaId("South");
    // The ids pick the modifiers checked below. An id of -1 would mean the area was not found, and
    // equal ids would let one area's value pass for the other's.
    ASSERT_GE(north, 0);
    ASSERT_NE(north, south);
    // The command answers 1 even when it has no effect, as with no active strategy or an area
    // called Nowhere, so the answers alone do not show what was applied. Only the checks after
    // completion do.
    engine.expectSteps({
        {"aiStrategy.addSpecificObjectModifier North 9", "1"},  // no strategy active: skipped
        {"aiStrategy.createStrategy S", ""},
        {"aiStrategy.addSpecificObjectModifier Nowhere 3", "1"},
        {"aiStrategy.addSpecificObjectModifier North 2.7", "1"},
        {"aiStrategy.createStrategy T", ""},
        {"aiStrategy.addSpecificObjectModifier South -1.5", "1"},
        {"aiStrategy.addSpecificObjectModifier North x", "Wrong argument 2: \"x\" does not read as float!"},
        {"aiStrategy.setActiveStrategy S", ""},
        {"aiStrategy.addSpecificObjectModifier North 2.7", "1"},
        {"aiStrategy.completeStrategies", ""},
    });
    // The fraction is dropped towards zero: 2.7 becomes 2, and South's -1.5 becomes -1 where
    // rounding down would give -2.
    EXPECT_EQ(strategy("S")->getSpecificStrategicObjectModifier(north), 2.0f);
    EXPECT_EQ(strategy("T")->getSpecificStrategicObjectModifier(south), -1.0f);
    // T named only South, and its line for North had an unreadable value, so this stays at the
    // default of 1.
    EXPECT_EQ(strategy("T")->getSpecificStrategicObjectModifier(north), 1.0f);
    // The walk makes each area active as it looks it up and does not restore the earlier one. The
    // last record is for North, so North is left active.
    EXPECT_EQ(areas.getActive(), "North");
    // The records stay: a second walk applies them again.
    strategy("S")->setSpecificStrategicObjectModifier(north, 7.0f);
    // The 7 was written past the commands, so only the record for North can bring the 2 back.
    engine.run("aiStrategy.completeStrategies");
    EXPECT_EQ(strategy("S")->getSpecificStrategicObjectModifier(north), 2.0f);

    engine.expectSteps({
        {"aiStrategy.createAreaCondition HoldSouth South Owned", "1"},
        {"aiStrategy.createAreaCondition HoldNowhere Nowhere Owned", "1"},
        {"aiStrategy.completeConditions", ""},
    });
    // The static cast relies on the two create lines above having answered 1, which means both
    // names belong to area conditions.
    EXPECT_EQ(static_cast<SCArea*>(manager.getCondition("HoldSouth"))->getAreaId(), south);
    EXPECT_EQ(static_cast<SCArea*>(manager.getCondition("HoldNowhere"))->getAreaId(), -1);
    EXPECT_EQ(areas.getActiveStrategicArea(), nullptr) << "the last condition names no area";

    // A reset deletes what the records name; completing afterwards touches nothing of it.
    engine.expectSteps({
        {"AI.reset", "AI reseted."},
        {"aiStrategy.completeStrategies", ""},
        {"aiStrategy.completeConditions", ""},
    });
}

// Forcing a strategy does not make it active: Other, created last, is still the active one after
// the forceStrategy lines.
TEST_F(AIStrategyCommandsTest, ForcedStrategiesDebugAndTheResetOfTheManager) {
    engine.expectSteps({
        {"aiStrategy.createStrategy S", ""},
        {"aiStrategy.createStrategy Other", ""},
        {"aiStrategy.forceStrategy S 3", "Side must be 1 or 2, current side: 3"},
        {"aiStrategy.forceStrategy S 0", "Side must be 1 or 2, current side: 0"},
        {"aiStrategy.forceStrategy S 1", "Strategy is activated : S"},
        {"aiStrategy.forceStrategy X 1", "No active strategy chosen : X"},
        {"aiStrategy.forceStrategy S 2", "Strategy is activated : S"},
        {"aiStrategy.forceStrategy Other two", "Wrong argument 2: \"two\" does not read as int!"},
        {"aiStrategy.getActiveStrategyName", "Other"},
        {"aiStrategy.enableDebug", "0"},
        {"aiStrategy.enableDebug 1", ""},
        {"aiStrategy.enableDebug", "1"},
        {"aiStrategy.enableDebug on", "Wrong argument 1: \"on\" does not read as bool!"},
        {"aiStrategy.createPrerequisite P", ""},
        {"aiStrategy.createConstantCondition C Crisp Equal Friendly Ticket 1", "1"},
    });
    // S was forced for side 1 first, but the line with the unknown name X then cleared that side.
    EXPECT_EQ(manager.getForcedStrategy(1), nullptr);
    // Each side has its own forced strategy, so clearing side 1 leaves S on side 2. The line with
    // the unreadable side "two" changed neither.
    EXPECT_EQ(manager.getForcedStrategy(2), manager.getStrategy("S"));
    // One strategy, prerequisite and condition at least exist at this point and debug is on, so
    // each empty or zero answer below is the work of the reset.
    engine.expectSteps({
        {"AI.reset", "AI reseted."},
        {"aiStrategy.listStrategies", ""},
        {"aiStrategy.listPrerequisites", ""},
        {"aiStrategy.listConditions", ""},
        {"aiStrategy.getActiveStrategyName", "No Strategiws"},
        {"aiStrategy.getActivePrerequisiteName", "No Prerequisites"},
        {"aiStrategy.getActiveConditionName", ""},
        {"aiStrategy.enableDebug", "0"},
        {"aiStrategy.aggression", kUnknown},
        {"aiStrategy.targetValue", kUnknown},
    });
    // The reset deletes S, so a pointer still held for side 2 would dangle.
    EXPECT_EQ(manager.getForcedStrategy(2), nullptr);
}

// The threshold reads -1 while there is no facade, and setting it then is accepted without a
// message but has no effect.
TEST_F(AIStrategyCommandsTest, TheFastThresholdNeedsTheFacadeAndBothSidesStrategicAIs) {
    engine.expectSteps({
        {"aiStrategy.thresholdSpeed", "-1"},
        {"aiStrategy.thresholdSpeed 5", ""},
        {"aiStrategy.thresholdSpeed", "-1"},
    });
    {
        SmartPtr<FakeAIMain> main{new FakeAIMain()};
        // Locals are destroyed in reverse order, so the slot goes before the facade it was pointed
        // at.
        ScopedSlot<IAIMain*> mainSlot{aiMain, main.get()};
        FakeStrategicSAI first, second;
        main->sais[0] = &first;
        // Side 1 could take the 7, but its map stays at 0: the command needs both strategic AIs
        // before it writes to either.
        engine.run("aiStrategy.thresholdSpeed 7");
        EXPECT_EQ(first.map.threshold, 0.0f) << "side 2 has no strategic AI";
        main->sais[1] = &second;
        engine.expectSteps({
            {"aiStrategy.thresholdSpeed 12.5", ""},
            {"aiStrategy.thresholdSpeed", "12.5"},
            {"aiStrategy.thresholdSpeed fast", "Wrong argument 1: \"fast\" does not read as float!"},
        });
        // The getter prints a single number, so side 2's map is read directly to show that the
        // value reached it too.
        EXPECT_EQ(second.map.threshold, 12.5f);
    }
    // After AI.kill the threshold command is no longer found, though the strategies can still be
    // listed. AI.reset brings it back, and it reads -1 because the facade from the block above is
    // gone.
    engine.expectSteps({
        {"AI.kill", "AI shut down."},
        {"aiStrategy.thresholdSpeed", kUnknown},
        {"aiStrategy.listStrategies", ""},
        {"AI.reset", "AI reseted."},
        {"aiStrategy.thresholdSpeed", "-1"},
    });
}

}  // namespace
}  // namespace tarvos::test
