#pragma once
// The one registry of what a level's strategy script builds: strategies, prerequisites and conditions by
// name, each kind with an active item that the script's next commands change, the per-area modifiers and area
// conditions resolved once the areas exist, and a forced strategy per side. One instance, made with the
// program's statics, fills the strategyManager slot; AI.kill resets it between levels.
#include "game/ai/api/AIRegistries.h"
#include "game/ai/strategic/Strategy.h"
#include "game/ai/strategic/StrategyCondition.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quor::gw::ai::strategic {

class StrategyManager : public IStrategyManager {
public:
    using Status = StatusMap::Status;
    using CompareType = StrategyCondition::CompareType;
    using Compare = StrategyCondition::Compare;
    using ConditionSide = StrategyCondition::ConditionSide;
    using Conditional = StrategyCondition::Conditional;

    // A modifier for the area of that name, for the strategy that was active when it was added.
    struct ObjectStrategyModifierTuple {
        std::string areaName;
        Strategy* strategy;
        float value;
    };

    StrategyManager();
    virtual ~StrategyManager();
    StrategyManager(const StrategyManager&) = delete;
    StrategyManager& operator=(const StrategyManager&) = delete;

    // Strategies. A taken name is refused and leaves no strategy active ("NULL").
    bool createStrategy(std::string name);
    Strategy* getActiveStrategy() const { return activeStrategy; }
    std::string getActiveStrategyName() const { return activeStrategyName; }
    Strategy* setActiveStrategy(std::string name);
    Strategy* getStrategy(const std::string& name) override;
    // Each name followed by a line break, in byte order.
    std::string listStrategies() const;
    // On the active strategy; false without one. Unknown names pass null on.
    bool setPrerequisite(std::string prerequisiteName);
    bool addRequiredPrecedingStrategy(std::string strategyName);
    bool addProhibitedPrecedingStrategy(std::string strategyName);
    bool addSpecificObjectModifier(std::string areaName, float value);
    const std::vector<ObjectStrategyModifierTuple>& getModifierRecords() const { return modifierRecords; }
    // Each record's area by name gets its value in the record's strategy; unknown areas are skipped. The
    // strategic-object manager keeps the last record's area active.
    void completeStrategies();

    // Prerequisites. A taken name is refused and the active one stays.
    bool createPrerequisite(std::string name);
    StrategyPrerequisite* getActivePrerequisite() const { return activePrerequisite; }
    std::string getActivePrerequisiteName() const { return activePrerequisiteName; }
    StrategyPrerequisite* setActivePrerequisite(std::string name);
    StrategyPrerequisite* getPrerequisite(const std::string& name) const;
    std::string listPrerequisites() const;
    // Into the active prerequisite; nothing without one, or for an unknown condition.
    void addCondition(std::string conditionName, float weight);
    void addCondition(std::string conditionName) { addCondition(std::move(conditionName), 1.0f); }

    // Conditions. A taken name is refused and leaves no condition active.
    bool createConstantCondition(std::string name, CompareType compareType, Compare compare,
        ConditionSide conditionSide, Conditional conditional, float value);
    bool createHomogenousCondition(std::string name, CompareType compareType, Compare compare, Conditional conditional);
    bool createHeterogeneousCondition(std::string name, CompareType compareType, Compare compare,
        ConditionSide conditionSide, Conditional first, Conditional second);
    bool createAreaCondition(std::string name, std::string areaName, Status status);
    StrategyCondition* getActiveCondition() const;
    std::string getActiveConditionName() const;
    StrategyCondition* setActiveCondition(std::string name);
    StrategyCondition* getCondition(const std::string& name) const;
    std::string listConditions() const;
    // Every area condition looks up its area, in the order they were made.
    void completeConditions();

    // The console's answer; sides other than 1 and 2 change nothing.
    std::string forceStrategy(std::string name, int side);
    // Null for a side other than 1 and 2, or when the side has none.
    Strategy* getForcedStrategy(int side) const;
    bool setEnableDebug(bool enable) { return debugEnabled = enable; }
    bool getEnableDebug() const { return debugEnabled; }
    bool isDebugEnabled() const { return debugEnabled; }

    // Deletes everything the script built.
    void reset() override;

private:
    using ConditionMap = std::map<std::string, std::unique_ptr<StrategyCondition>>;

    // A taken name leaves no condition active.
    bool refuseTakenCondition(const std::string& name);
    // Under the name (null when it could not be had), and active.
    bool enterCondition(const std::string& name, std::unique_ptr<StrategyCondition> condition);

    std::string activeStrategyName;
    Strategy* activeStrategy = nullptr;
    std::map<std::string, std::unique_ptr<Strategy>> strategies;
    std::vector<ObjectStrategyModifierTuple> modifierRecords;
    std::string activePrerequisiteName;
    StrategyPrerequisite* activePrerequisite = nullptr;
    std::map<std::string, std::unique_ptr<StrategyPrerequisite>> prerequisites;
    ConditionMap::iterator activeCondition;
    ConditionMap conditions;
    std::vector<SCArea*> areaConditions;
    bool debugEnabled = false;
    Strategy* forcedStrategies[2] = {nullptr, nullptr};
};

}  // namespace quor::gw::ai::strategic
