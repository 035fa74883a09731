#pragma once
// A strategy of a side's strategic AI: weights for the temperature tree and for each kind of strategic
// object, how aggressive it is, how many attacks and defences it runs and for how long, and the prerequisite
// (with the strategies that must or must not precede it) that rates how worth choosing it is.
#include "game/ai/api/AIEnums.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/strategic/TemperatureTree.h"

#include <set>
#include <string>
#include <vector>

namespace quor::gw::ai::strategic {

class StrategyPrerequisite;

inline constexpr int kModifierStatuses = 3;    // Owned, Hostile, Neutral
inline constexpr int kStrategicObjectTypes = 27;  // the type values 0 to 26

class Strategy : public ai::Strategy {
public:
    using StrategicObjectType = ai::AIStrategicObject::StrategicObjectType;
    using Status = StatusMap::Status;

    explicit Strategy(const std::string& name);
    virtual ~Strategy();
    Strategy(const Strategy&) = delete;
    Strategy& operator=(const Strategy&) = delete;

    const std::string& getName() override { return name; }
    const std::string& getName() const { return name; }
    // Handed to the side's map while the strategy is active.
    TemperatureTreeModifiers* getTemperatureTreeModifiers() { return &treeModifiers; }
    const TemperatureTreeModifiers* getTemperatureTreeModifiers() const { return &treeModifiers; }

    float getAggression() const { return aggression; }
    float setAggression(float value) { return aggression = value; }
    unsigned int getNumberOfAttacks() const { return numberOfAttacks; }
    unsigned int setNumberOfAttacks(unsigned int value) { return numberOfAttacks = value; }
    unsigned int getNumberOfDefences() const { return numberOfDefences; }
    unsigned int setNumberOfDefences(unsigned int value) { return numberOfDefences = value; }
    float getPrerequisiteWeight() const { return prerequisiteWeight; }
    float setPrerequisiteWeight(float value) { return prerequisiteWeight = value; }
    float getTimeLimit() const { return timeLimit; }
    float setTimeLimit(float value) { return timeLimit = value; }

    void setPrerequisite(StrategyPrerequisite* value) { prerequisite = value; }
    StrategyPrerequisite* getPrerequisite() const { return prerequisite; }
    // False for null or a strategy already in the set.
    bool addRequiredPrecedingStrategy(Strategy* strategy);
    bool addProhibitedPrecedingStrategy(Strategy* strategy);
    // 0 without a prerequisite, or when the previous (the side's active) strategy may not precede this one.
    float calculatePrerequisite(float* friendly, float* enemy, Strategy* previous, int side);

    // A node outside the tree or a strength type other than 0 to 5 (6, All, for all six) changes nothing and
    // reads 1.0.
    float setTreeModifier(TemperatureTreeNode node, float value);
    float getTreeModifier(TemperatureTreeNode node) const;
    float setTreeModifierCombatStrength(TemperatureTreeNode node, CombatStrengthType type, float value);
    float getTreeModifierCombatStrength(TemperatureTreeNode node, CombatStrengthType type) const;

    // Rows for Owned, Hostile and Neutral only: a type outside 0 to 26 or another status changes nothing,
    // reads 1.0 and has no row.
    float setStrategicObjectsModifier(StrategicObjectType type, float value);
    // The mean of the three rows.
    float getStrategicObjectsModifier(StrategicObjectType type) const;
    float setStrategicObjectsModifier(StrategicObjectType type, float value, Status status);
    float getStrategicObjectsModifier(StrategicObjectType type, Status status) const;
    const float* getStrategicObjectsModifiers(int status) const override;
    // Every row back to 1.0; the specific modifiers stay.
    void clearAllStrategicObjectsModifiers();

    // Kept as whole numbers (truncated toward zero) by object id; a negative id is ignored, and an id without
    // an entry reads 1.0.
    void setSpecificStrategicObjectModifier(int objectId, float value);
    float getSpecificStrategicObjectModifier(int objectId) const override;
    const std::vector<int>& getSpecificStrategicObjectModifiers() const { return specificObjectModifiers; }

private:
    float* objectsModifierCell(int type, int status);
    const float* objectsModifierCell(int type, int status) const;

    TemperatureTreeModifiers treeModifiers;
    float aggression = 0.5f;
    unsigned int numberOfAttacks = 0;
    unsigned int numberOfDefences = 0;
    float prerequisiteWeight = 1.0f;
    float timeLimit = 1e9f;
    StrategyPrerequisite* prerequisite = nullptr;
    std::set<Strategy*> requiredPrecedingStrategies;
    std::set<Strategy*> prohibitedPrecedingStrategies;
    float objectsModifiers[kModifierStatuses][kStrategicObjectTypes];
    std::vector<int> specificObjectModifiers;
    std::string name;
};

}  // namespace quor::gw::ai::strategic
