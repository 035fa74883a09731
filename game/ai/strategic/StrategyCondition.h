#pragma once
// The conditions a strategy's prerequisite weighs: each compares values of the side's statistics (48 for the
// friends, 48 for the enemies) or the status of a strategic area, crisply (1 or -1) or fuzzily (by how much),
// and the prerequisite sums them by weight, with required conditions able to veto the whole.
#include "game/ai/api/AIEnums.h"

#include <string>
#include <utility>
#include <vector>

namespace quor::gw::ai::strategic {

inline constexpr int kConditionStatistics = ai::StrategyCondition::SCNone;

class StrategyCondition : public ai::StrategyCondition {
public:
    StrategyCondition(const std::string& name, float targetValue, Compare compare, ConditionSide conditionSide,
        CompareType compareType, Conditional conditional);
    virtual ~StrategyCondition() = default;
    StrategyCondition(const StrategyCondition&) = delete;
    StrategyCondition& operator=(const StrategyCondition&) = delete;

    virtual int getType() const { return 4; }
    virtual float compare(float* friendly, float* enemy, int side) const = 0;

    const std::string& getName() const { return name; }
    float getTargetValue() const { return targetValue; }
    float setTargetValue(float value) { return targetValue = value; }
    ConditionStrength getConditionStrength() const { return conditionStrength; }
    ConditionStrength setConditionStrength(ConditionStrength value) { return conditionStrength = value; }
    bool isAbortCondition() const { return abortCondition; }
    bool setIsAbortCondition(bool value) { return abortCondition = value; }
    Compare getCompare() const { return compareKind; }
    CompareType getCompareType() const { return compareType; }
    ConditionSide getConditionSide() const { return conditionSide; }
    Conditional getConditional() const { return conditional; }

    // By the compare type; an unknown compare or compare type answers 0.
    float internalCompare(float lhs, float rhs) const;
    float internalCompareCrisp(float lhs, float rhs) const;
    float internalCompareFuzzy(float lhs, float rhs) const;

    // Whether the conditional indexes one of the 48 statistics.
    static bool isStatistic(Conditional conditional) { return conditional >= 0 && conditional < kConditionStatistics; }

protected:
    bool abortCondition = false;
    float targetValue;
    Compare compareKind;
    CompareType compareType;
    ConditionSide conditionSide;
    Conditional conditional;
    ConditionStrength conditionStrength = Required;
    std::string name;
};

// A statistic of the friends or the enemies against a constant.
class SCConstant : public StrategyCondition {
public:
    SCConstant(const std::string& name, CompareType compareType, Compare compare, ConditionSide conditionSide,
        Conditional conditional, float constant, float targetValue);
    int getType() const override { return 0; }
    float compare(float* friendly, float* enemy, int side) const override;
    float getConstant() const { return constant; }

private:
    float constant;
};

// A statistic of the friends against the same statistic of the enemies.
class SCHomogeneous : public StrategyCondition {
public:
    SCHomogeneous(
        const std::string& name, CompareType compareType, Compare compare, Conditional conditional, float targetValue);
    int getType() const override { return 1; }
    float compare(float* friendly, float* enemy, int side) const override;
};

// One statistic against another, of the friends, the enemies or one of each.
class SCHeterogeneous : public StrategyCondition {
public:
    SCHeterogeneous(const std::string& name, CompareType compareType, Compare compare, ConditionSide conditionSide,
        Conditional first, Conditional second, float targetValue);
    int getType() const override { return 2; }
    float compare(float* friendly, float* enemy, int side) const override;
    Conditional getSecondConditional() const { return secondConditional; }

private:
    Conditional secondConditional;
};

// Whether a named strategic area has a status for the side: 1 or -1, and -1 while no area of that name was
// found.
class SCArea : public StrategyCondition {
public:
    SCArea(const std::string& name, const std::string& areaName, int areaId, StatusMap::Status status);
    int getType() const override { return 3; }
    float compare(float* friendly, float* enemy, int side) const override;
    // Looks the area up by name in the strategic-object manager (which keeps it as its active area); its id,
    // or -1 when there is none.
    int updateArea();
    int getAreaId() const { return areaId; }
    const std::string& getAreaName() const { return areaName; }
    StatusMap::Status getStatus() const { return status; }

private:
    int areaId;
    std::string areaName;
    StatusMap::Status status;
};

// A weighted list of conditions (not owned) in the order they were added.
class StrategyPrerequisite {
public:
    explicit StrategyPrerequisite(const std::string& name) : name(name) {}

    const std::string& getName() const { return name; }
    // Null is ignored.
    void addCondition(StrategyCondition* condition, float weight);
    const std::vector<std::pair<StrategyCondition*, float>>& getConditions() const { return conditions; }
    // The weighted sum; abort conditions count only for the active strategy (isCurrent), and a required
    // condition that fails makes the whole 0.
    float evaluate(float* friendly, float* enemy, bool isCurrent, int side) const;

private:
    std::vector<std::pair<StrategyCondition*, float>> conditions;
    std::string name;
};

}  // namespace quor::gw::ai::strategic
