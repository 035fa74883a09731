// A strategy's weights and its rating: the defaults, the temperature-tree and object-type modifiers with
// their bounds, the specific modifiers by object id, the preceding strategies and the prerequisite's weight.
#include "game/ai/strategic/Strategy.h"
#include "game/ai/strategic/StrategyCondition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace strategy_test {

using quor::gw::ai::CombatStrengthType;
using quor::gw::ai::StatusMap;
using quor::gw::ai::TemperatureTreeNode;
using quor::gw::ai::strategic::SCConstant;
using quor::gw::ai::strategic::Strategy;
using quor::gw::ai::strategic::StrategyPrerequisite;
using SC = quor::gw::ai::StrategyCondition;
using SOT = quor::gw::ai::AIStrategicObject;

// The tests also read this node's row directly as index 7, so the two must change together.
constexpr auto kNode = static_cast<TemperatureTreeNode>(7);
constexpr int kStatistics = quor::gw::ai::strategic::kConditionStatistics;

// The modifiers are factors, so neutral means 1 throughout: a strategy the script leaves alone
// scales nothing.
TEST(StrategyTest, AFreshStrategyIsNeutral) {
    Strategy strategy("hold");
    EXPECT_EQ(strategy.getName(), "hold");
    EXPECT_FLOAT_EQ(strategy.getAggression(), 0.5f);
    EXPECT_FLOAT_EQ(strategy.getPrerequisiteWeight(), 1.0f);
    EXPECT_FLOAT_EQ(strategy.getTimeLimit(), 1e9f);
    EXPECT_EQ(strategy.getNumberOfAttacks(), 0u);
    EXPECT_EQ(strategy.getNumberOfDefences(), 0u);
    // Reading an id that was never set answers 1 without storing an entry, as the empty list on
    // the next line shows.
    EXPECT_FLOAT_EQ(strategy.getSpecificStrategicObjectModifier(5), 1.0f);
    EXPECT_TRUE(strategy.getSpecificStrategicObjectModifiers().empty());
    // The tree tables cover 41 nodes with six combat strength types each. The object modifiers
    // below have three status rows of 27 types.
    for (int node = 0; node < 41; ++node) {
        EXPECT_FLOAT_EQ(strategy.getTreeModifier(static_cast<TemperatureTreeNode>(node)), 1.0f);
        for (int type = 0; type < 6; ++type)
            EXPECT_FLOAT_EQ(strategy.getTreeModifierCombatStrength(
                                static_cast<TemperatureTreeNode>(node), static_cast<CombatStrengthType>(type)),
                1.0f);
    }
    for (int status = 0; status < 3; ++status)
        for (int type = 0; type < 27; ++type)
            EXPECT_FLOAT_EQ(strategy.getStrategicObjectsModifiers(status)[type], 1.0f);
    float stats[kStatistics] = {};
    // Without a prerequisite the rating is 0 and not the neutral 1, so such a strategy does not
    // rate well by default.
    EXPECT_FLOAT_EQ(strategy.calculatePrerequisite(stats, stats, nullptr, 1), 0.0f) << "no prerequisite";
}

TEST(StrategyTest, TheSettersAnswerTheValueSet) {
    Strategy strategy("rush");
    EXPECT_FLOAT_EQ(strategy.setAggression(0.9f), 0.9f);
    EXPECT_EQ(strategy.setNumberOfAttacks(3), 3u);
    EXPECT_EQ(strategy.setNumberOfDefences(2), 2u);
    EXPECT_FLOAT_EQ(strategy.setPrerequisiteWeight(2.5f), 2.5f);
    EXPECT_FLOAT_EQ(strategy.setTimeLimit(10.0f), 10.0f);
    EXPECT_FLOAT_EQ(strategy.getAggression(), 0.9f);
    EXPECT_EQ(strategy.getNumberOfAttacks(), 3u);
    EXPECT_EQ(strategy.getNumberOfDefences(), 2u);
    EXPECT_FLOAT_EQ(strategy.getTimeLimit(), 10.0f);
}

TEST(StrategyTest, TreeModifiersStayInsideTheTree) {
    Strategy strategy("tree");
    EXPECT_FLOAT_EQ(strategy.setTreeModifier(kNode, 2.0f), 2.0f);
    EXPECT_FLOAT_EQ(strategy.getTreeModifier(kNode), 2.0f);
    EXPECT_FLOAT_EQ(strategy.getTemperatureTreeModifiers()->nodeModifiers[7], 2.0f);

    // CSTNumberOfTypes serves the setter as the word for all types. The single value set for
    // CSTAir afterwards replaces one of the six and leaves the rest at 0.5.
    EXPECT_FLOAT_EQ(strategy.setTreeModifierCombatStrength(kNode, quor::gw::ai::CSTNumberOfTypes, 0.5f), 0.5f);
    for (float modifier : strategy.getTemperatureTreeModifiers()->combatStrengthModifiers[7])
        EXPECT_FLOAT_EQ(modifier, 0.5f) << "All sets all six";
    strategy.setTreeModifierCombatStrength(kNode, quor::gw::ai::CSTAir, 3.0f);
    EXPECT_FLOAT_EQ(strategy.getTreeModifierCombatStrength(kNode, quor::gw::ai::CSTAir), 3.0f);
    EXPECT_FLOAT_EQ(strategy.getTreeModifierCombatStrength(kNode, quor::gw::ai::CSTInfantry), 0.5f);

    // Outside the tables: no write anywhere, and reads of 1.0.
    const auto before = *strategy.getTemperatureTreeModifiers();
    // The nearest indices on either side of the table. The setter still answers the 9 it was
    // given, so its result does not show whether anything was stored.
    for (int node : {-1, 41}) {
        const auto outside = static_cast<TemperatureTreeNode>(node);
        EXPECT_FLOAT_EQ(strategy.setTreeModifier(outside, 9.0f), 9.0f);
        strategy.setTreeModifierCombatStrength(outside, quor::gw::ai::CSTInfantry, 9.0f);
        strategy.setTreeModifierCombatStrength(outside, quor::gw::ai::CSTNumberOfTypes, 9.0f);
        EXPECT_FLOAT_EQ(strategy.getTreeModifier(outside), 1.0f) << node;
        EXPECT_FLOAT_EQ(strategy.getTreeModifierCombatStrength(outside, quor::gw::ai::CSTInfantry), 1.0f) << node;
    }
    // The upper value skips CSTNumberOfTypes, because the setter accepts that one and would fill
    // the whole row.
    for (int type : {-1, 7}) {
        const auto outside = static_cast<CombatStrengthType>(type);
        EXPECT_FLOAT_EQ(strategy.setTreeModifierCombatStrength(kNode, outside, 9.0f), 9.0f);
        EXPECT_FLOAT_EQ(strategy.getTreeModifierCombatStrength(kNode, outside), 1.0f) << type;
    }
    // The word for all types works for writing only. Read back it is out of range and gives 1, not
    // the row's common value.
    EXPECT_FLOAT_EQ(strategy.getTreeModifierCombatStrength(kNode, quor::gw::ai::CSTNumberOfTypes), 1.0f);
    // This is a reference to the live tables, while before is a copy taken ahead of the bad
    // writes. Comparing the two finds a stray write in any cell.
    const auto& after = *strategy.getTemperatureTreeModifiers();
    for (int node = 0; node < 41; ++node) {
        EXPECT_EQ(after.nodeModifiers[node], before.nodeModifiers[node]) << node;
        for (int type = 0; type < 6; ++type)
            EXPECT_EQ(after.combatStrengthModifiers[node][type], before.combatStrengthModifiers[node][type]) << node;
    }
}

TEST(StrategyTest, ObjectModifiersPerStatusAndTheirMean) {
    Strategy strategy("bridges");
    EXPECT_FLOAT_EQ(strategy.setStrategicObjectsModifier(SOT::SOTBridge, 2.0f, StatusMap::Owned), 2.0f);
    // Without a status the getter answers the mean of the three rows: one row at 2 and two at 1
    // give 4/3, about 1.33.
    EXPECT_FLOAT_EQ(strategy.getStrategicObjectsModifier(SOT::SOTBridge), (2.0f + 1.0f + 1.0f) / 3.0f);
    EXPECT_FLOAT_EQ(strategy.getStrategicObjectsModifier(SOT::SOTBridge, StatusMap::Owned), 2.0f);
    EXPECT_FLOAT_EQ(strategy.getStrategicObjectsModifier(SOT::SOTBridge, StatusMap::Hostile), 1.0f);
    EXPECT_FLOAT_EQ(strategy.getStrategicObjectsModifiers(StatusMap::Owned)[SOT::SOTBridge], 2.0f);

    // Without a status the setter writes all three rows, so the mean equals the value set.
    EXPECT_FLOAT_EQ(strategy.setStrategicObjectsModifier(SOT::SOTRoute, 3.0f), 3.0f);
    for (int status = 0; status < 3; ++status)
        EXPECT_FLOAT_EQ(strategy.getStrategicObjectsModifiers(status)[SOT::SOTRoute], 3.0f);
    EXPECT_FLOAT_EQ(strategy.getStrategicObjectsModifier(SOT::SOTRoute), 3.0f);

    strategy.setSpecificStrategicObjectModifier(1, 4.0f);
    strategy.clearAllStrategicObjectsModifiers();
    EXPECT_FLOAT_EQ(strategy.getStrategicObjectsModifier(SOT::SOTRoute), 1.0f);
    EXPECT_FLOAT_EQ(strategy.getStrategicObjectsModifier(SOT::SOTBridge, StatusMap::Owned), 1.0f);
    // Specific modifiers are kept apart by object id, so clearing the table by type does not touch
    // them.
    EXPECT_FLOAT_EQ(strategy.getSpecificStrategicObjectModifier(1), 4.0f) << "clearing keeps specific modifiers";
}

TEST(StrategyTest, ObjectModifiersOutsideTheTableChangeNothingAndReadOne) {
    struct Case {
        int type;
        int status;
    };
    // The unknown word's type 27, a negative type, the Unknown status and a negative one.
    const Case cases[] = {{27, 0}, {-1, 0}, {SOT::SOTBridge, 3}, {SOT::SOTBridge, -1}, {27, 3}};
    // Each case starts from a fresh strategy, so a stray write is blamed on the case that made it.
    for (const Case& c : cases) {
        Strategy strategy("bounds");
        const auto type = static_cast<SOT::StrategicObjectType>(c.type);
        const auto status = static_cast<StatusMap::Status>(c.status);
        EXPECT_FLOAT_EQ(strategy.setStrategicObjectsModifier(type, 5.0f, status), 5.0f);
        // The form without a status is tried only where the type is the bad part. With a valid
        // type such as SOTBridge it would rightly store 5, and the checks for 1 would fail.
        if (c.status == 0)
            strategy.setStrategicObjectsModifier(type, 5.0f);
        EXPECT_FLOAT_EQ(strategy.getStrategicObjectsModifier(type, status), 1.0f) << c.type << " " << c.status;
        EXPECT_FLOAT_EQ(strategy.getStrategicObjectsModifier(type), 1.0f) << c.type;
        for (int row = 0; row < 3; ++row)
            for (int t = 0; t < 27; ++t)
                EXPECT_FLOAT_EQ(strategy.getStrategicObjectsModifiers(row)[t], 1.0f) << c.type << " " << c.status;
    }
    Strategy strategy("rows");
    // A status without a row gives a null pointer and not a row of ones, so callers have to check
    // before indexing.
    EXPECT_EQ(strategy.getStrategicObjectsModifiers(StatusMap::Unknown), nullptr);
    EXPECT_EQ(strategy.getStrategicObjectsModifiers(-1), nullptr);
}

TEST(StrategyTest, SpecificModifiersGrowWithOnesAndKeepWholeNumbers) {
    Strategy strategy("specific");
    strategy.setSpecificStrategicObjectModifier(3, 2.7f);
    // Setting id 3 on an empty list grows it to four entries and fills the gap with the neutral 1.
    // The values are held as int, so 2.7 is kept as 2.
    EXPECT_EQ(strategy.getSpecificStrategicObjectModifiers(), (std::vector<int>{1, 1, 1, 2}));
    EXPECT_FLOAT_EQ(strategy.getSpecificStrategicObjectModifier(3), 2.0f);
    strategy.setSpecificStrategicObjectModifier(1, -1.9f);
    EXPECT_FLOAT_EQ(strategy.getSpecificStrategicObjectModifier(1), -1.0f) << "toward zero";
    strategy.setSpecificStrategicObjectModifier(-1, 5.0f);
    // A plain conversion of 1e20 or NaN to int is undefined in C++. The setter has to handle both:
    // the first is held near the int limit and the second becomes 0.
    strategy.setSpecificStrategicObjectModifier(2, 1e20f);
    strategy.setSpecificStrategicObjectModifier(0, std::nanf(""));
    // The ids 2 and 0 were already inside the list, so the size stays 4. The id -1 must neither
    // write nor grow it.
    EXPECT_EQ(strategy.getSpecificStrategicObjectModifiers().size(), 4u) << "a negative id is ignored";
    EXPECT_FLOAT_EQ(strategy.getSpecificStrategicObjectModifier(-1), 1.0f);
    // Id 4 lies just past the end and reads as 1.
    EXPECT_FLOAT_EQ(strategy.getSpecificStrategicObjectModifier(4), 1.0f);
    EXPECT_GT(strategy.getSpecificStrategicObjectModifier(2), 2e9f) << "saturates";
    EXPECT_FLOAT_EQ(strategy.getSpecificStrategicObjectModifier(0), 0.0f);
}

// A prerequisite whose one condition answers the statistic 0 of the friends.
struct Rated {
    Rated() {
        condition.setConditionStrength(SC::Advisory);
        prerequisite.addCondition(&condition, 1.0f);
        strategy.setPrerequisite(&prerequisite);
    }
    // The caller picks the previous strategy, while the statistics and side 1 stay fixed, so a
    // changed rating comes from the gates, the weight or the condition's settings.
    float rate(Strategy* previous) { return strategy.calculatePrerequisite(friendly, enemy, previous, 1); }

    // With the constant at 0 the fuzzy comparison yields the statistic itself, here 4, which keeps
    // the expected ratings easy to follow.
    SCConstant condition{"value", SC::Fuzzy, SC::EqualGreater, SC::Friendly, SC::SCCarrier, 0.0f, 0.0f};
    StrategyPrerequisite prerequisite{"value"};
    Strategy strategy{"rated"};
    // The initializer sets element 0 and leaves the remaining elements at zero.
    float friendly[kStatistics] = {4.0f};
    float enemy[kStatistics] = {};
};

TEST(StrategyTest, PrecedingStrategiesGateTheWeightedPrerequisite) {
    Rated rated;
    Strategy before("before"), other("other");
    EXPECT_FLOAT_EQ(rated.rate(nullptr), 4.0f) << "an empty required set admits every previous strategy";
    rated.strategy.setPrerequisiteWeight(0.5f);
    // The prerequisite's 4 is multiplied by the strategy's weight 0.5, giving 2.
    EXPECT_FLOAT_EQ(rated.rate(&other), 2.0f);

    EXPECT_FALSE(rated.strategy.addRequiredPrecedingStrategy(nullptr));
    EXPECT_TRUE(rated.strategy.addRequiredPrecedingStrategy(&before));
    EXPECT_FALSE(rated.strategy.addRequiredPrecedingStrategy(&before));
    // Once the required set has an entry, any previous strategy outside it rates 0, and so does
    // having none at all.
    EXPECT_FLOAT_EQ(rated.rate(&other), 0.0f);
    EXPECT_FLOAT_EQ(rated.rate(nullptr), 0.0f);
    EXPECT_FLOAT_EQ(rated.rate(&before), 2.0f);

    EXPECT_FALSE(rated.strategy.addProhibitedPrecedingStrategy(nullptr));
    EXPECT_TRUE(rated.strategy.addProhibitedPrecedingStrategy(&before));
    EXPECT_FALSE(rated.strategy.addProhibitedPrecedingStrategy(&before));
    // "before" is now both required and prohibited, and the prohibition wins.
    EXPECT_FLOAT_EQ(rated.rate(&before), 0.0f);
}

TEST(StrategyTest, AnAbortConditionCountsOnlyForTheActiveStrategy) {
    Rated rated;
    rated.condition.setIsAbortCondition(true);
    Strategy other("other");
    // An abort condition asks whether a running strategy should go on, so it adds nothing while
    // another strategy is the previous one. When the strategy follows itself, the same 4 counts in
    // full.
    EXPECT_FLOAT_EQ(rated.rate(&other), 0.0f);
    EXPECT_FLOAT_EQ(rated.rate(&rated.strategy), 4.0f);
}

}  // namespace strategy_test
