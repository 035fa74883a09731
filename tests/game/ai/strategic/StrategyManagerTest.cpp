// The registry a level's strategy script fills: strategies, prerequisites and conditions by name with their
// active items, the commands on the active items, object modifiers and area conditions completed over real
// areas, forced strategies per side, and the reset between levels.
#include "game/ai/strategic/AIStrategicObjectManager.h"
#include "game/ai/strategic/StrategyManager.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace strategy_manager_test {

using quor::gw::ai::StatusMap;
using quor::gw::ai::strategic::AIStrategicObjectManager;
using quor::gw::ai::aiStrategicObjectManagerImpl;
using quor::gw::ai::strategic::SCArea;
using quor::gw::ai::strategic::StrategyManager;
using quor::gw::ai::strategyManagerImpl;
using quor::tal2::Pos2;
using SC = quor::gw::ai::StrategyCondition;

// Length of the per-side statistic arrays passed to calculatePrerequisite and compare. They are
// indexed with the SC::SC... values, so a shorter array would be read past its end.
constexpr int kStatistics = quor::gw::ai::strategic::kConditionStatistics;

// Constructing a second manager must leave the global slot on strategyManagerImpl(). The other
// tests rely on this when they build local managers, which would otherwise replace the program's
// instance and then dangle.
TEST(StrategyManagerTest, TheProgramsInstanceFillsTheSlot) {
    EXPECT_EQ(quor::gw::ai::strategyManager, strategyManagerImpl());
    StrategyManager another;
    EXPECT_EQ(quor::gw::ai::strategyManager, strategyManagerImpl());
}

// Creating a strategy also makes it the active one, so after three creations the last name, "C",
// is active. Commands that act on the active strategy therefore depend on the order of the script.
TEST(StrategyManagerTest, StrategiesByNameWithTheActiveOne) {
    StrategyManager manager;
    EXPECT_EQ(manager.getActiveStrategy(), nullptr);
    EXPECT_TRUE(manager.createStrategy("b"));
    EXPECT_TRUE(manager.createStrategy("a"));
    EXPECT_TRUE(manager.createStrategy("C"));
    EXPECT_EQ(manager.getActiveStrategyName(), "C");
    EXPECT_EQ(manager.getActiveStrategy(), manager.getStrategy("C"));
    // The list is sorted by character code and not by creation order: "b", "a", "C" comes out as
    // C, a, b because capitals sort before small letters. Each name ends with a newline, the last
    // one too.
    EXPECT_EQ(manager.listStrategies(), "C\na\nb\n");

    quor::gw::ai::Strategy* first = manager.getStrategy("a");
    ASSERT_NE(first, nullptr);
    // A taken name fails and also leaves no strategy active, so commands that follow do not land
    // on the older strategy by accident. The object registered first is kept, and pointers to it
    // remain good.
    EXPECT_FALSE(manager.createStrategy("a"));
    EXPECT_EQ(manager.getActiveStrategyName(), "NULL");
    EXPECT_EQ(manager.getActiveStrategy(), nullptr);
    EXPECT_EQ(manager.getStrategy("a"), first) << "the first strategy stays";

    EXPECT_EQ(manager.setActiveStrategy("b"), manager.getStrategy("b"));
    EXPECT_EQ(manager.getActiveStrategyName(), "b");
    // Choosing an unknown name returns null and drops the previous choice "b" instead of keeping
    // it.
    EXPECT_EQ(manager.setActiveStrategy("d"), nullptr);
    EXPECT_EQ(manager.getActiveStrategyName(), "NULL");
    EXPECT_EQ(manager.getStrategy("d"), nullptr);
    EXPECT_TRUE(manager.createStrategy("hold the bridge/north")) << "names are taken whole";
    EXPECT_EQ(manager.getActiveStrategy()->getName(), "hold the bridge/north");
}

// The commands reach a strategy through the active slot, so "before" is created first and "rated"
// last. Swapping them would attach the prerequisite and both preceding sets to the wrong strategy.
TEST(StrategyManagerTest, TheActiveStrategyTakesPrerequisiteAndPrecedingStrategies) {
    StrategyManager manager;
    EXPECT_FALSE(manager.setPrerequisite("p")) << "no active strategy";
    EXPECT_FALSE(manager.addRequiredPrecedingStrategy("x"));
    EXPECT_FALSE(manager.addProhibitedPrecedingStrategy("x"));

    manager.createStrategy("before");
    manager.createPrerequisite("p");
    // The new condition is not attached to "p" by its creation. That takes the addCondition call
    // below, which looks it up by name and adds it to the active prerequisite with weight 2.
    manager.createConstantCondition("lots of air", SC::Fuzzy, SC::EqualGreater, SC::Friendly, SC::SCAir, 1.0f);
    manager.addCondition("lots of air", 2.0f);
    manager.createStrategy("rated");
    EXPECT_TRUE(manager.setPrerequisite("p"));
    EXPECT_TRUE(manager.addRequiredPrecedingStrategy("before"));
    // The preceding sets hold a strategy once, so false here means a duplicate, while for
    // "unknown" below it means that no such strategy exists.
    EXPECT_FALSE(manager.addRequiredPrecedingStrategy("before")) << "already there";
    EXPECT_FALSE(manager.addProhibitedPrecedingStrategy("unknown"));
    // A strategy may prohibit itself, which bars it from following itself. The rating with rated
    // as the previous strategy shows the effect.
    EXPECT_TRUE(manager.addProhibitedPrecedingStrategy("rated"));

    auto* rated = manager.getActiveStrategy();
    float friendly[kStatistics] = {};
    float enemy[kStatistics] = {};
    friendly[SC::SCAir] = 4.0f;
    // The friendly air value 4 exceeds the constant 1 by 3, and the condition's weight 2 makes
    // that 6. The previous strategy "before" is in the required set, so the rating is let through.
    EXPECT_FLOAT_EQ(rated->calculatePrerequisite(friendly, enemy, manager.getStrategy("before"), 1), 6.0f);
    // The same statistics now rate 0, because the previous strategy is in the prohibited set.
    EXPECT_FLOAT_EQ(rated->calculatePrerequisite(friendly, enemy, rated, 1), 0.0f);
    // The result tells only that a strategy was active, not that the name was found: an unknown
    // name still answers true and replaces the former prerequisite with null.
    EXPECT_TRUE(manager.setPrerequisite("unknown"));
    EXPECT_EQ(rated->getPrerequisite(), nullptr);
}

TEST(StrategyManagerTest, PrerequisitesKeepTheirActiveOneAndTakeConditions) {
    StrategyManager manager;
    // With no prerequisite active the call has to be harmless, whether or not the condition
    // exists.
    manager.addCondition("any");  // without a prerequisite: nothing
    EXPECT_TRUE(manager.createPrerequisite("p"));
    auto* first = manager.getActivePrerequisite();
    EXPECT_TRUE(manager.createPrerequisite("q"));
    // Unlike strategies and conditions, a failed creation here does not clear the active item: "q"
    // stays active, and conditions added next would go to it.
    EXPECT_FALSE(manager.createPrerequisite("p"));
    EXPECT_EQ(manager.getActivePrerequisiteName(), "q") << "a taken name leaves the active one";
    EXPECT_EQ(manager.getPrerequisite("p"), first);
    EXPECT_EQ(manager.listPrerequisites(), "p\nq\n");
    EXPECT_EQ(manager.setActivePrerequisite("p"), first);
    // An unknown name does clear the active prerequisite, and its name then reads as an empty
    // string, where strategies answer "NULL".
    EXPECT_EQ(manager.setActivePrerequisite("r"), nullptr);
    EXPECT_EQ(manager.getActivePrerequisiteName(), "");

    manager.createHomogenousCondition("h", SC::Crisp, SC::Equal, SC::SCAir);
    manager.addCondition("h");  // no active prerequisite
    manager.setActivePrerequisite("p");
    manager.addCondition("h");
    // The same condition may be added more than once, each time as its own entry with its own
    // weight. An omitted weight means 1, so the list holds h at 1 and h at 0.5, while the unknown
    // name adds nothing.
    manager.addCondition("h", 0.5f);
    manager.addCondition("unknown", 3.0f);
    ASSERT_EQ(first->getConditions().size(), 2u);
    EXPECT_EQ(first->getConditions()[0].first, manager.getCondition("h"));
    EXPECT_FLOAT_EQ(first->getConditions()[0].second, 1.0f);
    EXPECT_FLOAT_EQ(first->getConditions()[1].second, 0.5f);
    // The additions went to "p" alone, although "q" was created later.
    EXPECT_TRUE(manager.getPrerequisite("q")->getConditions().empty());
}

TEST(StrategyManagerTest, ConditionsOfEveryKindAndTheActiveOne) {
    StrategyManager manager;
    EXPECT_EQ(manager.getActiveCondition(), nullptr);
    EXPECT_EQ(manager.getActiveConditionName(), "");
    // The trailing 2.5 is the constant compared against and not the target value, which stays 0 as
    // the loop below checks.
    EXPECT_TRUE(manager.createConstantCondition("k", SC::Fuzzy, SC::Quotient, SC::Enemy, SC::SCTicket, 2.5f));
    EXPECT_TRUE(manager.createHomogenousCondition("h", SC::Crisp, SC::Equal, SC::SCAir));
    EXPECT_TRUE(manager.createHeterogeneousCondition("x", SC::FuzzySqr, SC::Difference, SC::Both, SC::SCAir,
        SC::SCBomber));
    EXPECT_TRUE(manager.createAreaCondition("a", "hill", StatusMap::Hostile));
    EXPECT_EQ(manager.getActiveConditionName(), "a");
    EXPECT_EQ(manager.listConditions(), "a\nh\nk\nx\n");

    // The expected properties of one condition. The type numbers are 0 for constant, 1 for
    // homogenous, 2 for heterogeneous and 3 for area.
    struct Case {
        const char* name;
        int type;
        SC::CompareType compareType;
        SC::Compare compare;
        SC::ConditionSide side;
        SC::Conditional conditional;
    };
    // Where a creation call takes no such argument, the row shows the default: a homogenous
    // condition covers both sides, and an area condition is Crisp and Friendly with no comparison
    // and no statistic.
    const Case cases[] = {{"k", 0, SC::Fuzzy, SC::Quotient, SC::Enemy, SC::SCTicket},
        {"h", 1, SC::Crisp, SC::Equal, SC::Both, SC::SCAir},
        {"x", 2, SC::FuzzySqr, SC::Difference, SC::Both, SC::SCAir},
        {"a", 3, SC::Crisp, SC::CompareNone, SC::Friendly, SC::SCNone}};
    for (const Case& c : cases) {
        const auto* condition = manager.getCondition(c.name);
        ASSERT_NE(condition, nullptr) << c.name;
        EXPECT_EQ(condition->getName(), c.name);
        EXPECT_EQ(condition->getType(), c.type) << c.name;
        EXPECT_EQ(condition->getCompareType(), c.compareType) << c.name;
        EXPECT_EQ(condition->getCompare(), c.compare) << c.name;
        EXPECT_EQ(condition->getConditionSide(), c.side) << c.name;
        EXPECT_EQ(condition->getConditional(), c.conditional) << c.name;
        EXPECT_FLOAT_EQ(condition->getTargetValue(), 0.0f) << c.name;
        EXPECT_EQ(condition->getConditionStrength(), SC::Required) << c.name;
    }
    // getCondition answers the common base, so the constant and the area's own data are reached
    // through a checked cast. A wrong kind would give null and stop the test at the assertion.
    const auto* constant = dynamic_cast<const quor::gw::ai::strategic::SCConstant*>(manager.getCondition("k"));
    ASSERT_NE(constant, nullptr);
    EXPECT_FLOAT_EQ(constant->getConstant(), 2.5f);
    const auto* area = dynamic_cast<const SCArea*>(manager.getCondition("a"));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getAreaName(), "hill");
    // The area is stored by name and its id stays -1 until completeConditions looks it up, so a
    // script may name an area before that area exists.
    EXPECT_EQ(area->getAreaId(), -1);
    EXPECT_EQ(area->getStatus(), StatusMap::Hostile);

    EXPECT_EQ(manager.setActiveCondition("h"), manager.getCondition("h"));
    EXPECT_EQ(manager.getActiveConditionName(), "h");
    // Names are shared by all kinds of condition: an area condition cannot take the name of a
    // constant one. As with strategies, the failure clears the active item.
    EXPECT_FALSE(manager.createAreaCondition("k", "hill", StatusMap::Owned));
    EXPECT_EQ(manager.getActiveCondition(), nullptr) << "a taken name leaves none active";
    EXPECT_EQ(manager.getCondition("k")->getType(), 0) << "the first condition stays";
    manager.setActiveCondition("h");
    EXPECT_EQ(manager.setActiveCondition("y"), nullptr);
    EXPECT_EQ(manager.getActiveConditionName(), "");
}

TEST(StrategyManagerTest, AConditionOnAnUnknownStatisticEntersWithAWarningAndAnswersZero) {
    StrategyManager manager;
    // The capture has to exist before the conditions do, because the warnings are issued while
    // they are being created.
    tarvos::test::DebugCapture capture;
    manager.createConstantCondition("k", SC::Crisp, SC::QuotientGreater, SC::Friendly, SC::SCNone, 0.0f);
    manager.createHomogenousCondition("h", SC::Crisp, SC::QuotientGreater, SC::SCNone);
    // One missing statistic out of two is enough for the warning and for the answer 0.
    manager.createHeterogeneousCondition("x", SC::Crisp, SC::QuotientGreater, SC::Both, SC::SCAir, SC::SCNone);
    manager.createHeterogeneousCondition("fine", SC::Crisp, SC::QuotientGreater, SC::Both, SC::SCAir, SC::SCAir);
    // An area condition has no statistic either, yet it must not warn, since it is answered from
    // the area's status.
    manager.createAreaCondition("a", "hill", StatusMap::Owned);
    std::vector<std::string> warnings;
    // Records of other types are passed over, so further debug output does not break the exact
    // comparison below.
    for (const auto& record : capture.records())
        if (record.type == quor::tal2::DebugType::Warning)
            warnings.push_back(record.text);
    EXPECT_EQ(warnings, (std::vector<std::string>{"AI::Condition k reads no side statistic and answers 0",
                            "AI::Condition h reads no side statistic and answers 0",
                            "AI::Condition x reads no side statistic and answers 0"}));
    float ones[kStatistics];
    std::fill(std::begin(ones), std::end(ones), 1.0f);
    for (const char* name : {"k", "h", "x"})
        EXPECT_FLOAT_EQ(manager.getCondition(name)->compare(ones, ones, 1), 0.0f) << name;
    // The control case: with the same ones on both sides a complete condition answers 1, so the
    // zeros above come from the missing statistic and not from the input.
    EXPECT_FLOAT_EQ(manager.getCondition("fine")->compare(ones, ones, 1), 1.0f);
}

TEST(StrategyManagerTest, ForcedStrategiesPerSide) {
    StrategyManager manager;
    manager.createStrategy("rush");
    manager.createStrategy("hold");
    // The result is a message for whoever gave the command, so failure shows in its text and not
    // in a flag. The exact wording is part of what is tested.
    EXPECT_EQ(manager.forceStrategy("rush", 1), "Strategy is activated : rush");
    EXPECT_EQ(manager.forceStrategy("hold", 2), "Strategy is activated : hold");
    EXPECT_EQ(manager.getForcedStrategy(1), manager.getStrategy("rush"));
    EXPECT_EQ(manager.getForcedStrategy(2), manager.getStrategy("hold"));
    // The side is checked before anything is stored, so 0 and 3 leave the strategies forced for
    // sides 1 and 2 as they were.
    EXPECT_EQ(manager.forceStrategy("hold", 3), "Side must be 1 or 2, current side: 3");
    EXPECT_EQ(manager.forceStrategy("hold", 0), "Side must be 1 or 2, current side: 0");
    EXPECT_EQ(manager.getForcedStrategy(1), manager.getStrategy("rush")) << "another side changes nothing";
    EXPECT_EQ(manager.getForcedStrategy(3), nullptr);
    EXPECT_EQ(manager.getForcedStrategy(0), nullptr);
    // An unknown name on a valid side is not ignored: it removes the strategy forced for that
    // side, while side 2 keeps its own.
    EXPECT_EQ(manager.forceStrategy("retreat", 1), "No active strategy chosen : retreat");
    EXPECT_EQ(manager.getForcedStrategy(1), nullptr);
    EXPECT_EQ(manager.getForcedStrategy(2), manager.getStrategy("hold"));
    EXPECT_TRUE(manager.setEnableDebug(true));
    EXPECT_TRUE(manager.getEnableDebug() && manager.isDebugEnabled());
}

// Uses real areas in the program's shared object manager together with a strategy manager local to
// each test.
class StrategyCompletionTest : public ::testing::Test {
protected:
    // The order of creation matters: "field" gets id 0 and "hill" id 1, and the tests below use
    // these numbers directly. The hill is marked hostile as seen by side 1.
    StrategyCompletionTest() {
        objects->create("field", Pos2(0.0f, 0.0f), Pos2(5.0f, 5.0f), 1.0f, "");
        objects->create("hill", Pos2(10.0f, 0.0f), Pos2(15.0f, 5.0f), 1.0f, "");
        objects->getStrategicArea("hill")->setStatus(1, StatusMap::Hostile);
    }
    // The object manager outlives the test, so the areas are removed here. Left behind, they would
    // still be present when the next test creates its own.
    ~StrategyCompletionTest() override { objects->reset(); }

    AIStrategicObjectManager* objects = aiStrategicObjectManagerImpl();
    StrategyManager manager;
};

TEST_F(StrategyCompletionTest, ModifiersGoToTheNamedAreasOfTheirStrategies) {
    // The call is recorded even though no strategy is active. It makes up one of the four records
    // but gives its 9 to no strategy.
    manager.addSpecificObjectModifier("hill", 9.0f);  // no strategy was active
    manager.createStrategy("rush");
    EXPECT_TRUE(manager.addSpecificObjectModifier("hill", 3.0f));
    EXPECT_TRUE(manager.addSpecificObjectModifier("valley", 5.0f));
    manager.createStrategy("hold");
    manager.addSpecificObjectModifier("field", 2.0f);
    ASSERT_EQ(manager.getModifierRecords().size(), 4u);

    // Modifiers reach the strategies only here, when the recorded names are looked up among the
    // areas and turned into ids.
    manager.completeStrategies();
    EXPECT_FLOAT_EQ(manager.getStrategy("rush")->getSpecificStrategicObjectModifier(1), 3.0f);
    // The list is indexed by area id, so the hill's id 1 needs two entries, with the field's place
    // at 0 filled by 1. The valley has no id and adds none.
    EXPECT_EQ(manager.getStrategy("rush")->getSpecificStrategicObjectModifiers().size(), 2u)
        << "the unknown area is skipped";
    EXPECT_FLOAT_EQ(manager.getStrategy("hold")->getSpecificStrategicObjectModifier(0), 2.0f);
    // The list of "hold" ends at id 0, and an id past the end reads as the neutral 1.
    EXPECT_FLOAT_EQ(manager.getStrategy("hold")->getSpecificStrategicObjectModifier(1), 1.0f);
    // Completion selects each record's area as the active one and does not restore the earlier
    // choice. Code that runs afterwards must select its own area again.
    EXPECT_EQ(objects->getActive(), "field") << "the last record's area stays active";
    EXPECT_EQ(manager.getModifierRecords().size(), 4u) << "the records stay";

    manager.addSpecificObjectModifier("valley", 5.0f);
    // A second completion goes through the kept records again. The last one now names the unknown
    // valley, so no area is active at the end.
    manager.completeStrategies();
    EXPECT_EQ(objects->getActiveArea(), nullptr);
}

TEST_F(StrategyCompletionTest, AreaConditionsFindTheirAreas) {
    manager.createAreaCondition("hostile hill", "hill", StatusMap::Hostile);
    manager.createAreaCondition("lost", "valley", StatusMap::Owned);
    manager.completeConditions();
    const auto* hill = dynamic_cast<const SCArea*>(manager.getCondition("hostile hill"));
    ASSERT_NE(hill, nullptr);
    EXPECT_EQ(hill->getAreaId(), 1);
    // A name without an area leaves the id at -1 and does not stop the other conditions from being
    // completed.
    EXPECT_EQ(dynamic_cast<const SCArea*>(manager.getCondition("lost"))->getAreaId(), -1);
    float none[kStatistics] = {};
    // Both statistic arrays are zero, so the 1 comes from the area alone: side 1 sees the hill as
    // hostile, which is the status the condition asks for.
    EXPECT_FLOAT_EQ(hill->compare(none, none, 1), 1.0f);
}

TEST_F(StrategyCompletionTest, ResetDeletesEverythingTheScriptBuilt) {
    manager.createStrategy("rush");
    manager.createPrerequisite("p");
    manager.createAreaCondition("a", "hill", StatusMap::Owned);
    manager.addSpecificObjectModifier("hill", 3.0f);
    manager.forceStrategy("rush", 1);
    manager.setEnableDebug(true);
    manager.reset();

    // An empty registry answers a text of its own, different from the "NULL" given when strategies
    // exist but none is active.
    EXPECT_EQ(manager.getActiveStrategyName(), "No Strategiws");
    EXPECT_EQ(manager.getActivePrerequisiteName(), "No Prerequisites");
    EXPECT_EQ(manager.getActiveStrategy(), nullptr);
    EXPECT_EQ(manager.getActivePrerequisite(), nullptr);
    EXPECT_EQ(manager.getActiveCondition(), nullptr);
    EXPECT_EQ(manager.listStrategies(), "");
    EXPECT_EQ(manager.listPrerequisites(), "");
    EXPECT_EQ(manager.listConditions(), "");
    EXPECT_EQ(manager.getForcedStrategy(1), nullptr);
    EXPECT_FALSE(manager.isDebugEnabled());
    // The field is selected as a marker. A surviving modifier record for the hill would make the
    // hill active during completion.
    objects->setActive("field");
    manager.completeStrategies();
    manager.completeConditions();
    EXPECT_EQ(objects->getActive(), "field") << "nothing left to complete";
    // The name is free again, so the next level can register a strategy under it.
    EXPECT_TRUE(manager.createStrategy("rush"));
}

}  // namespace strategy_manager_test
