/*
 * Rates a strategy by comparing statistics of the two sides, or the status of an area, and summing
 * the weighted answers. Each condition picks a left and a right value and hands them to the shared
 * comparison, which answers with a crisp 1 or -1 or with a signed margin. The prerequisite then
 * multiplies by the weight and lets the condition's strength decide whether the answer is added,
 * clamped or ends the evaluation with 0. Conditions that cannot be compared mostly answer 0, which
 * neither helps nor fails a requirement.
 */
#include "game/ai/strategic/StrategyCondition.h"

#include "game/ai/strategic/AIStrategicObjectManager.h"

#include <cmath>

namespace quor::gw::ai::strategic {

namespace {

// A condition that does not hold gives -1, not 0, so it lowers the sum and can fail a requirement.
float crispAnswer(bool holds) { return holds ? 1.0f : -1.0f; }

float signOf(float value) { return value > 0.0f ? 1.0f : value < 0.0f ? -1.0f : 0.0f; }

// The (lhs, rhs) arrays a side names: friends with friends, enemies with enemies, or friends with enemies.
bool chooseStatistics(StrategyCondition::ConditionSide side, float* friendly, float* enemy, float*& lhs, float*& rhs) {
    switch (side) {
    case StrategyCondition::Friendly:
        lhs = rhs = friendly;
        return true;
    case StrategyCondition::Enemy:
        lhs = rhs = enemy;
        return true;
    case StrategyCondition::Both:
        lhs = friendly;
        rhs = enemy;
        return true;
    // An unknown side leaves both pointers as they were, so callers must check the result before
    // reading through them.
    default:
        return false;
    }
}

}  // namespace

StrategyCondition::StrategyCondition(const std::string& name, float targetValue, Compare compare,
    ConditionSide conditionSide, CompareType compareType, Conditional conditional)
    : targetValue(targetValue), compareKind(compare), compareType(compareType), conditionSide(conditionSide),
      conditional(conditional), name(name) {}

float StrategyCondition::internalCompare(float lhs, float rhs) const {
    switch (compareType) {
    case Crisp:
        return internalCompareCrisp(lhs, rhs);
    case Fuzzy:
        return internalCompareFuzzy(lhs, rhs);
    case FuzzySqr: {
        // Squaring loses the sign, so it is put back: 3 becomes 9 and -3 becomes -9. Margins below
        // 1 shrink, larger ones grow.
        const float r = internalCompareFuzzy(lhs, rhs);
        return r * r * signOf(r);
    }
    default:
        return 0.0f;
    }
}

// The plain and the Difference kinds are the same test, on lhs - rhs against the target. Equal
// thus means equality only with a target of 0; with 2 it holds for 5 and 3. The match is exact,
// without a tolerance.
float StrategyCondition::internalCompareCrisp(float lhs, float rhs) const {
    const float t = targetValue;
    const float d = lhs - rhs;
    switch (compareKind) {
    case Equal:
    case Difference:
        return crispAnswer(d == t);
    case EqualGreater:
    case DifferenceGreater:
        return crispAnswer(d >= t);
    case EqualSmaller:
    case DifferenceSmaller:
        return crispAnswer(d <= t);
    case Quotient:
        return crispAnswer(rhs != 0.0f && lhs / rhs == t);
    case QuotientGreater:
        // A zero divisor counts as an unlimited quotient, whatever lhs is: it passes every lower
        // bound and fails the other two quotient tests.
        return crispAnswer(rhs == 0.0f || lhs / rhs >= t);
    case QuotientSmaller:
        return crispAnswer(rhs != 0.0f && lhs / rhs <= t);
    default:
        return 0.0f;
    }
}

// The answer is the distance by which the test is passed or missed. For a difference of 5 and a
// target of 2, greater gives 3, while smaller and equal give -3. The equal kinds never rise above
// 0, which they reach only on an exact match.
float StrategyCondition::internalCompareFuzzy(float lhs, float rhs) const {
    const float t = targetValue;
    const float d = lhs - rhs;
    switch (compareKind) {
    case Equal:
    case Difference:
        return -std::fabs(d - t);
    case EqualGreater:
    case DifferenceGreater:
        return d - t;
    case EqualSmaller:
    case DifferenceSmaller:
        return t - d;
    case Quotient:
        // A fixed large miss avoids the division by zero. FuzzySqr turns it into -1000000, so it
        // can outweigh the other conditions.
        return rhs == 0.0f ? -1000.0f : -std::fabs(lhs / rhs - t);
    case QuotientGreater:
        return rhs == 0.0f ? 1000.0f : lhs / rhs - t;
    case QuotientSmaller:
        return rhs == 0.0f ? -1000.0f : t - lhs / rhs;
    default:
        return 0.0f;
    }
}

SCConstant::SCConstant(const std::string& name, CompareType compareType, Compare compare,
    ConditionSide conditionSide, Conditional conditional, float constant, float targetValue)
    : StrategyCondition(name, targetValue, compare, conditionSide, compareType, conditional), constant(constant) {}

float SCConstant::compare(float* friendly, float* enemy, int) const {
    // Checked first because the conditional is used as an array index below.
    if (!isStatistic(conditional))
        return 0.0f;
    // Any side other than Friendly, Both included, reads the enemy's statistics.
    const float* statistics = conditionSide == Friendly ? friendly : enemy;
    return internalCompare(statistics[conditional], constant);
}

// The side is fixed to Both, so the comparison is the friendly value against the enemy's value of
// the same statistic.
SCHomogeneous::SCHomogeneous(
    const std::string& name, CompareType compareType, Compare compare, Conditional conditional, float targetValue)
    : StrategyCondition(name, targetValue, compare, Both, compareType, conditional) {}

float SCHomogeneous::compare(float* friendly, float* enemy, int) const {
    float* lhs = nullptr;
    float* rhs = nullptr;
    if (!isStatistic(conditional) || !chooseStatistics(conditionSide, friendly, enemy, lhs, rhs))
        return 0.0f;
    return internalCompare(lhs[conditional], rhs[conditional]);
}

SCHeterogeneous::SCHeterogeneous(const std::string& name, CompareType compareType, Compare compare,
    ConditionSide conditionSide, Conditional first, Conditional second, float targetValue)
    : StrategyCondition(name, targetValue, compare, conditionSide, compareType, first), secondConditional(second) {}

float SCHeterogeneous::compare(float* friendly, float* enemy, int) const {
    float* lhs = nullptr;
    float* rhs = nullptr;
    if (!isStatistic(conditional) || !isStatistic(secondConditional) ||
        !chooseStatistics(conditionSide, friendly, enemy, lhs, rhs))
        return 0.0f;
    // With Friendly or Enemy both statistics come from the same side; with Both the first is the
    // friends' and the second the enemies'.
    return internalCompare(lhs[conditional], rhs[secondConditional]);
}

// The base compares nothing for an area: no compare, no statistic.
SCArea::SCArea(const std::string& name, const std::string& areaName, int areaId, StatusMap::Status status)
    : StrategyCondition(name, 0.0f, CompareNone, Friendly, Crisp, SCNone), areaId(areaId), areaName(areaName),
      status(status) {}

float SCArea::compare(float*, float*, int side) const {
    AIStrategicObject* object = aiStrategicObjectManagerImpl()->getStrategicObject(areaId);
    // A missing object or one of another type counts as a condition that does not hold, whichever
    // status is asked for.
    if (!object || object->getType() != 0)
        return -1.0f;
    return object->getStatus(side) == status ? 1.0f : -1.0f;
}

// Finds the id through the manager's active selection, so a call can change what other code sees
// as active. compare uses the stored id, so this must run again if the name should lead to another
// area.
int SCArea::updateArea() {
    AIStrategicObjectManager* objects = aiStrategicObjectManagerImpl();
    objects->setActive(areaName);
    AIStrategicArea* area = objects->getActiveStrategicArea();
    areaId = area ? area->getId() : -1;
    return areaId;
}

// The condition is kept by pointer and must outlive its use here. One added twice counts twice.
void StrategyPrerequisite::addCondition(StrategyCondition* condition, float weight) {
    if (condition)
        conditions.emplace_back(condition, weight);
}

float StrategyPrerequisite::evaluate(float* friendly, float* enemy, bool isCurrent, int side) const {
    float sum = 0.0f;
    for (const auto& [condition, weight] : conditions) {
        // Skipped before compare, so an abort condition can neither block nor favour a strategy
        // that is not running.
        if (condition->isAbortCondition() && !isCurrent)
            continue;
        // The tests below see the weighted value, so a negative weight reverses which answers
        // pass. An answer of 1 with weight 2 adds 2; an AdvisoryPositive answer of -1 with weight
        // 3 is raised from -3 to 0, and the sum stays 2.
        float v = condition->compare(friendly, enemy, side) * weight;
        switch (condition->getConditionStrength()) {
        case StrategyCondition::Required:
        case StrategyCondition::RequiredPositive:
            // Drops what has been summed so far. A value of exactly 0 passes.
            if (v < 0.0f)
                return 0.0f;
            break;
        case StrategyCondition::RequiredNegative:
            if (v > 0.0f)
                return 0.0f;
            break;
        case StrategyCondition::AdvisoryPositive:
            if (v < 0.0f)
                v = 0.0f;
            break;
        case StrategyCondition::AdvisoryNegative:
            if (v > 0.0f)
                v = 0.0f;
            break;
        // Other strengths add their value unchanged, whatever its sign.
        default:
            break;
        }
        sum += v;
    }
    // An empty prerequisite also gives 0, so the caller cannot tell it from a failed requirement.
    return sum;
}

}  // namespace quor::gw::ai::strategic
