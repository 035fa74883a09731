// The conditions of a strategy's prerequisite: the crisp and fuzzy compare table, which statistics each kind
// reads by side, conditionals outside the statistics, area conditions over real areas, and how a prerequisite
// weighs, vetoes and skips its conditions.
#include "game/ai/strategic/AIStrategicObjectManager.h"
#include "game/ai/strategic/StrategyCondition.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace strategy_condition_test {

using quor::gw::ai::StatusMap;
using quor::gw::ai::strategic::AIStrategicObjectManager;
using quor::gw::ai::aiStrategicObjectManagerImpl;
using quor::gw::ai::strategic::SCArea;
using quor::gw::ai::strategic::SCConstant;
using quor::gw::ai::strategic::SCHeterogeneous;
using quor::gw::ai::strategic::SCHomogeneous;
using quor::gw::ai::strategic::StrategyPrerequisite;
using quor::tal2::Pos2;
using SC = quor::gw::ai::StrategyCondition;

// Builds conditions with known operands and checks the number that compare returns, then combines
// such conditions in a prerequisite and checks the total. A condition picks its left and right
// values from a friendly and an enemy array of statistics, or from an area's status, and turns
// them into a score. The prerequisite multiplies each score by a weight, lets the condition's
// strength clip it or veto the whole, and adds up the rest. Area conditions depend on the
// process-wide object manager, so their fixture empties it before and after each test.
constexpr int kStatistics = quor::gw::ai::strategic::kConditionStatistics;

TEST(StrategyConditionTest, CompareTable) {
    struct Case {
        SC::CompareType type;
        SC::Compare compare;
        float lhs, rhs, target, expected;
    };
    // Crisp answers 1 or -1, Fuzzy the distance by which the test is met or missed. Exact kinds
    // score at most 0: Difference of 2 and 5 with target 1 gives -|-3 - 1| = -4. EqualGreater of 5
    // and 2 with target 1 gives 3 - 1 = 2. FuzzySqr squares that but keeps the sign, so -2 becomes
    // -4. A divisor of 0 makes the quotient count as too large, with 1000 as the fuzzy size. An
    // unknown type or compare answers 0.
    const Case cases[] = {
        {SC::Crisp, SC::Equal, 3.0f, 3.0f, 0.0f, 1.0f},
        {SC::Crisp, SC::Equal, 3.0f, 2.0f, 0.0f, -1.0f},
        {SC::Crisp, SC::Difference, 5.0f, 2.0f, 3.0f, 1.0f},
        {SC::Crisp, SC::EqualGreater, 5.0f, 2.0f, 3.0f, 1.0f},
        {SC::Crisp, SC::DifferenceGreater, 5.0f, 2.0f, 3.5f, -1.0f},
        {SC::Crisp, SC::EqualSmaller, 5.0f, 2.0f, 3.0f, 1.0f},
        {SC::Crisp, SC::DifferenceSmaller, 5.0f, 2.0f, 2.5f, -1.0f},
        {SC::Crisp, SC::Quotient, 6.0f, 3.0f, 2.0f, 1.0f},
        {SC::Crisp, SC::Quotient, 6.0f, 0.0f, 2.0f, -1.0f},
        {SC::Crisp, SC::QuotientGreater, 6.0f, 0.0f, 2.0f, 1.0f},
        {SC::Crisp, SC::QuotientGreater, 6.0f, 4.0f, 2.0f, -1.0f},
        {SC::Crisp, SC::QuotientSmaller, 6.0f, 0.0f, 2.0f, -1.0f},
        {SC::Crisp, SC::QuotientSmaller, 6.0f, 4.0f, 2.0f, 1.0f},
        {SC::Crisp, SC::CompareNone, 1.0f, 1.0f, 0.0f, 0.0f},
        {SC::Fuzzy, SC::EqualGreater, 5.0f, 2.0f, 1.0f, 2.0f},
        {SC::FuzzySqr, SC::EqualGreater, 5.0f, 2.0f, 1.0f, 4.0f},
        {SC::FuzzySqr, SC::EqualSmaller, 5.0f, 2.0f, 1.0f, -4.0f},
        {SC::FuzzySqr, SC::Equal, 2.0f, 2.0f, 0.0f, 0.0f},
        {SC::Fuzzy, SC::Equal, 5.0f, 2.0f, 1.0f, -2.0f},
        {SC::Fuzzy, SC::Difference, 2.0f, 5.0f, 1.0f, -4.0f},
        {SC::Fuzzy, SC::DifferenceSmaller, 5.0f, 2.0f, 1.0f, -2.0f},
        {SC::Fuzzy, SC::Quotient, 6.0f, 0.0f, 2.0f, -1000.0f},
        {SC::Fuzzy, SC::Quotient, 6.0f, 4.0f, 2.0f, -0.5f},
        {SC::Fuzzy, SC::QuotientGreater, 6.0f, 0.0f, 2.0f, 1000.0f},
        {SC::Fuzzy, SC::QuotientGreater, 6.0f, 4.0f, 1.0f, 0.5f},
        {SC::Fuzzy, SC::QuotientSmaller, 6.0f, 0.0f, 2.0f, -1000.0f},
        {SC::Fuzzy, SC::QuotientSmaller, 6.0f, 4.0f, 2.0f, 0.5f},
        {SC::Fuzzy, SC::CompareNone, 6.0f, 4.0f, 2.0f, 0.0f},
        {SC::CTNone, SC::Equal, 1.0f, 1.0f, 0.0f, 0.0f},
        {static_cast<SC::CompareType>(-1), SC::Equal, 1.0f, 1.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCConstant condition("c", c.type, c.compare, SC::Friendly, SC::SCCarrier, c.rhs, c.target);
        // SCCarrier is the statistic at index 0, so initialising the first element alone supplies
        // the left value.
        float friendly[kStatistics] = {c.lhs};
        float enemy[kStatistics] = {};
        EXPECT_FLOAT_EQ(condition.compare(friendly, enemy, 1), c.expected)
            << "type " << c.type << " compare " << c.compare << " lhs " << c.lhs << " rhs " << c.rhs;
    }
}

// Friends hold 10 + i at statistic i, enemies 100 + i.
struct Statistics {
    // The two offsets make an operand's origin readable from the result: SCAir has index 7, so 17
    // is the friendly value and 107 the enemy one.
    Statistics() {
        for (int i = 0; i < kStatistics; ++i) {
            friendly[i] = 10.0f + static_cast<float>(i);
            enemy[i] = 100.0f + static_cast<float>(i);
        }
    }
    float friendly[kStatistics];
    float enemy[kStatistics];
};

TEST(StrategyConditionTest, EachKindReadsTheStatisticsOfItsSides) {
    Statistics s;
    // Fuzzy DifferenceGreater with target 0 answers lhs - rhs.
    EXPECT_FLOAT_EQ(SCConstant("c", SC::Fuzzy, SC::DifferenceGreater, SC::Friendly, SC::SCAir, 1.0f, 0.0f)
                        .compare(s.friendly, s.enemy, 1),
        17.0f - 1.0f);
    EXPECT_FLOAT_EQ(SCConstant("c", SC::Fuzzy, SC::DifferenceGreater, SC::Enemy, SC::SCAir, 1.0f, 0.0f)
                        .compare(s.friendly, s.enemy, 1),
        107.0f - 1.0f);
    const SCHomogeneous homogeneous("h", SC::Fuzzy, SC::DifferenceGreater, SC::SCAir, 0.0f);
    EXPECT_EQ(homogeneous.getConditionSide(), SC::Both);
    // A homogeneous condition compares one statistic across the sides, friendly on the left: 17 -
    // 107 = -90.
    EXPECT_FLOAT_EQ(homogeneous.compare(s.friendly, s.enemy, 1), 17.0f - 107.0f);

    struct Case {
        SC::ConditionSide side;
        float expected;
    };
    // Friendly and Enemy take both operands from that one side. Both takes the first from the
    // friends and the second from the enemies, 17 - 108 = -91. SideNone reads nothing and answers
    // 0.
    const Case cases[] = {{SC::Friendly, 17.0f - 18.0f}, {SC::Enemy, 107.0f - 108.0f},
        {SC::Both, 17.0f - 108.0f}, {SC::SideNone, 0.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SCHeterogeneous("x", SC::Fuzzy, SC::DifferenceGreater, c.side, SC::SCAir, SC::SCInfantry, 0.0f)
                            .compare(s.friendly, s.enemy, 1),
            c.expected)
            << c.side;

    EXPECT_EQ(SCConstant("c", SC::Crisp, SC::Equal, SC::Friendly, SC::SCAir, 0.0f, 0.0f).getType(), 0);
    EXPECT_EQ(homogeneous.getType(), 1);
    EXPECT_EQ(SCHeterogeneous("x", SC::Crisp, SC::Equal, SC::Both, SC::SCAir, SC::SCAir, 0.0f).getType(), 2);
    EXPECT_EQ(SCArea("a", "hill", -1, StatusMap::Owned).getType(), 3);
}

TEST(StrategyConditionTest, AConditionalOutsideTheStatisticsAnswersZero) {
    Statistics s;
    // QuotientGreater answers 1 on anything it could read, and 1000 against a zero.
    const auto compares = SC::QuotientGreater;
    // SCNone lies behind the last statistic and -1 before the first. Using either as an index
    // would read outside the arrays, so the condition has to answer before it looks anything up.
    for (auto outside : {SC::SCNone, static_cast<SC::Conditional>(-1)}) {
        EXPECT_FLOAT_EQ(SCConstant("c", SC::Crisp, compares, SC::Friendly, outside, 0.0f, 0.0f)
                            .compare(s.friendly, s.enemy, 1),
            0.0f);
        EXPECT_FLOAT_EQ(SCHomogeneous("h", SC::Crisp, compares, outside, 0.0f).compare(s.friendly, s.enemy, 1), 0.0f);
        // The heterogeneous kind has two conditionals, and each of them must be checked: first the
        // left one is outside, then the right one.
        EXPECT_FLOAT_EQ(SCHeterogeneous("x", SC::Crisp, compares, SC::Both, outside, SC::SCAir, 0.0f)
                            .compare(s.friendly, s.enemy, 1),
            0.0f);
        EXPECT_FLOAT_EQ(SCHeterogeneous("x", SC::Crisp, compares, SC::Both, SC::SCAir, outside, 0.0f)
                            .compare(s.friendly, s.enemy, 1),
            0.0f);
    }
    // The upper limit must not be one too strict. SCUnitConstant is still a valid index, and its
    // positive value against 0 gives 1.
    EXPECT_FLOAT_EQ(SCConstant("c", SC::Crisp, compares, SC::Friendly, SC::SCUnitConstant, 0.0f, 0.0f)
                        .compare(s.friendly, s.enemy, 1),
        1.0f)
        << "the last statistic is read";
}

class AreaConditionTest : public ::testing::Test {
protected:
    AreaConditionTest() {
        objects->reset();  // the manager lives for the whole process
        objects->create("field", Pos2(0.0f, 0.0f), Pos2(5.0f, 5.0f), 1.0f, "");
        objects->create("hill/top", Pos2(10.0f, 0.0f), Pos2(15.0f, 5.0f), 1.0f, "");
        objects->getStrategicArea("hill/top")->setStatus(1, StatusMap::Hostile);
        // Makes the other area the active one, so that the test can tell that looking up
        // "hill/top" changed it.
        objects->setActive("field");
    }
    ~AreaConditionTest() override { objects->reset(); }

    AIStrategicObjectManager* objects = aiStrategicObjectManagerImpl();
    // Area conditions read no statistics, so zeros are enough for both arrays.
    float none[kStatistics] = {};
};

TEST_F(AreaConditionTest, AnAreaAnswersByItsStatusForTheSide) {
    SCArea hostile("hostile hill", "hill/top", -1, StatusMap::Hostile);
    EXPECT_EQ(hostile.getConditional(), SC::SCNone) << "an area passes no statistic on purpose";
    // Creating the condition does not find its area. Until updateArea has run, compare answers -1
    // even though the status would match.
    EXPECT_FLOAT_EQ(hostile.compare(none, none, 1), -1.0f) << "before its area is looked up";
    EXPECT_EQ(hostile.updateArea(), 1);
    EXPECT_EQ(objects->getActive(), "hill/top") << "the looked-up area stays active";
    EXPECT_FLOAT_EQ(hostile.compare(none, none, 1), 1.0f);
    // An area keeps a status per side. Only side 1 was set to Hostile, so the same condition fails
    // for side 2.
    EXPECT_FLOAT_EQ(hostile.compare(none, none, 2), -1.0f) << "Neutral for side 2";

    SCArea missing("lost", "valley", 0, StatusMap::Neutral);
    EXPECT_EQ(missing.updateArea(), -1);
    // A failed lookup clears the active area instead of leaving "hill/top" in place.
    EXPECT_EQ(objects->getActiveArea(), nullptr);
    // Neutral is also what an area holds for a side that was never set, but a missing area does
    // not pass for a neutral one: the answer stays -1.
    EXPECT_FLOAT_EQ(missing.compare(none, none, 1), -1.0f);
}

// One condition answering friendly[0] (Fuzzy DifferenceGreater against 0) per strength.
struct Weighed {
    // Each call takes the next free slot of friendly and creates a condition that reads just that
    // slot, so its score is the value passed in. The reference stays valid when the vector grows,
    // because the conditions themselves are on the heap.
    SCConstant& add(float value, SC::ConditionStrength strength, float weight = 1.0f) {
        const auto at = static_cast<SC::Conditional>(count);
        friendly[count++] = value;
        conditions.push_back(
            std::make_unique<SCConstant>("w", SC::Fuzzy, SC::DifferenceGreater, SC::Friendly, at, 0.0f, 0.0f));
        conditions.back()->setConditionStrength(strength);
        prerequisite.addCondition(conditions.back().get(), weight);
        return *conditions.back();
    }
    float evaluate(bool isCurrent = false) { return prerequisite.evaluate(friendly, none, isCurrent, 1); }

    // Owns the conditions, while the prerequisite is handed plain pointers. Being declared first,
    // the vector is destroyed after the prerequisite.
    std::vector<std::unique_ptr<SCConstant>> conditions;
    StrategyPrerequisite prerequisite{"weighed"};
    float friendly[kStatistics] = {};
    float none[kStatistics] = {};
    int count = 0;
};

TEST(StrategyPrerequisiteTest, StrengthsVetoOrClipTheWeightedSum) {
    struct Case {
        SC::ConditionStrength strength;
        float value;
        float expected;  // with a first Advisory condition of 2
    };
    // Required and RequiredPositive veto the total to 0 on a negative score, RequiredNegative on a
    // positive one. An advisory strength never vetoes: AdvisoryPositive drops a negative score (2
    // + 0 = 2), and AdvisoryNegative drops a positive one. CSNone adds its score like Advisory, 2
    // - 3 = -1.
    const Case cases[] = {
        {SC::Required, -0.5f, 0.0f},
        {SC::Required, 0.5f, 2.5f},
        {SC::RequiredPositive, -0.5f, 0.0f},
        {SC::RequiredNegative, 0.5f, 0.0f},
        {SC::RequiredNegative, -0.5f, 1.5f},
        {SC::Advisory, -3.0f, -1.0f},
        {SC::AdvisoryPositive, -3.0f, 2.0f},
        {SC::AdvisoryPositive, 3.0f, 5.0f},
        {SC::AdvisoryNegative, 3.0f, 2.0f},
        {SC::AdvisoryNegative, -3.0f, -1.0f},
        {SC::CSNone, -3.0f, -1.0f},
    };
    for (const Case& c : cases) {
        Weighed weighed;
        weighed.add(2.0f, SC::Advisory);
        weighed.add(c.value, c.strength);
        // A condition of weight 0 must not change the total, whatever its score.
        weighed.add(1.0f, SC::Advisory, 0.0f);
        EXPECT_FLOAT_EQ(weighed.evaluate(), c.expected) << "strength " << c.strength << " value " << c.value;
    }
}

TEST(StrategyPrerequisiteTest, WeightsScaleBeforeTheVetoAndAbortConditionsNeedTheActiveStrategy) {
    Weighed weighed;
    weighed.add(2.0f, SC::Advisory, 1.5f);
    // The strength is applied to the weighted score, not the raw one: -1 x -2 = 2 passes Required,
    // and with 2 x 1.5 = 3 the total is 5.
    weighed.add(-1.0f, SC::Required, -2.0f);  // weighed to +2: no veto
    EXPECT_FLOAT_EQ(weighed.evaluate(), 5.0f);
    // An abort condition is looked at only when the strategy is the current one. Its -1 would veto
    // at once, so the total of 5 shows that it was passed over.
    weighed.add(-1.0f, SC::Required).setIsAbortCondition(true);
    EXPECT_FLOAT_EQ(weighed.evaluate(false), 5.0f) << "skipped for another strategy";
    EXPECT_FLOAT_EQ(weighed.evaluate(true), 0.0f);
    weighed.prerequisite.addCondition(nullptr, 1.0f);
    // A null condition is dropped when added, so the count stays at the three real ones.
    EXPECT_EQ(weighed.prerequisite.getConditions().size(), 3u);
}

}  // namespace strategy_condition_test
