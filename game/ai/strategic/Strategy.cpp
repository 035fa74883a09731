/*
 * Stores a strategy's weights and rates how well it suits the present situation. The setters
 * ignore a node, type or status outside the tables and still return the value they were given,
 * while the getters answer such a key with the neutral 1.0. The rating first checks which strategy
 * ran before and only then asks the prerequisite, whose result it scales by a weight.
 */
#include "game/ai/strategic/Strategy.h"

#include "game/ai/strategic/StrategyCondition.h"

#include <limits>

namespace quor::gw::ai::strategic {

namespace {

bool isTreeNode(int node) { return node >= 0 && node < kTemperatureNodes; }
bool isStrengthType(int type) { return type >= 0 && type < kCombatStrengths; }

// Toward zero, saturating at the int range; NaN gives 0.
int truncatedModifier(float value) {
    // NaN is the only value unequal to itself; converting it to int would be undefined.
    if (!(value == value))
        return 0;
    // As a float this limit is 2147483648, so every value below it fits an int.
    if (value >= 2147483647.0f)
        return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f)
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

// The object modifiers have no initial values in the class, so this call must stay.
Strategy::Strategy(const std::string& name) : name(name) { clearAllStrategicObjectsModifiers(); }

// The prerequisite and the preceding strategies are plain pointers and are not deleted here.
Strategy::~Strategy() = default;

bool Strategy::addRequiredPrecedingStrategy(Strategy* strategy) {
    return strategy && requiredPrecedingStrategies.insert(strategy).second;
}

bool Strategy::addProhibitedPrecedingStrategy(Strategy* strategy) {
    return strategy && prohibitedPrecedingStrategies.insert(strategy).second;
}

// One member of the required set is enough. As null never enters the set, a side without a
// previous strategy fails a non-empty one, and a running strategy keeps its rating only if its own
// set is empty or includes itself. With weight 2 and an evaluation of 1.5 the result is 3.
float Strategy::calculatePrerequisite(float* friendly, float* enemy, Strategy* previous, int side) {
    if (!requiredPrecedingStrategies.empty() && !requiredPrecedingStrategies.contains(previous))
        return 0.0f;
    if (prohibitedPrecedingStrategies.contains(previous))
        return 0.0f;
    // Nothing speaks for a strategy without a prerequisite.
    if (!prerequisite)
        return 0.0f;
    // Passing previous == this makes the abort conditions count only while this strategy is the
    // active one.
    return prerequisiteWeight * prerequisite->evaluate(friendly, enemy, previous == this, side);
}

float Strategy::setTreeModifier(TemperatureTreeNode node, float value) {
    if (isTreeNode(node))
        treeModifiers.nodeModifiers[node] = value;
    return value;
}

float Strategy::getTreeModifier(TemperatureTreeNode node) const {
    return isTreeNode(node) ? treeModifiers.nodeModifiers[node] : 1.0f;
}

float Strategy::setTreeModifierCombatStrength(TemperatureTreeNode node, CombatStrengthType type, float value) {
    if (!isTreeNode(node))
        return value;
    float* row = treeModifiers.combatStrengthModifiers[node];
    if (isStrengthType(type))
        row[type] = value;
    else if (type == CSTNumberOfTypes)
        for (int t = 0; t < kCombatStrengths; ++t)
            row[t] = value;
    return value;
}

float Strategy::getTreeModifierCombatStrength(TemperatureTreeNode node, CombatStrengthType type) const {
    return isTreeNode(node) && isStrengthType(type) ? treeModifiers.combatStrengthModifiers[node][type] : 1.0f;
}

// Casting const away is allowed because this overload is called on a strategy that is not const.
float* Strategy::objectsModifierCell(int type, int status) {
    return const_cast<float*>(static_cast<const Strategy*>(this)->objectsModifierCell(type, status));
}

const float* Strategy::objectsModifierCell(int type, int status) const {
    const float* row = getStrategicObjectsModifiers(status);
    return row && type >= 0 && type < kStrategicObjectTypes ? row + type : nullptr;
}

// Writes the same value to all three status rows, replacing values set for a single status.
float Strategy::setStrategicObjectsModifier(StrategicObjectType type, float value) {
    for (int status = 0; status < kModifierStatuses; ++status)
        setStrategicObjectsModifier(type, value, static_cast<Status>(status));
    return value;
}

float Strategy::getStrategicObjectsModifier(StrategicObjectType type) const {
    // Owned is merely a valid row here; the check is really about the type, which indexes the rows
    // directly below. Rows of 1, 2 and 3 give 2.
    if (!objectsModifierCell(type, StatusMap::Owned))
        return 1.0f;
    float sum = 0.0f;
    for (int status = 0; status < kModifierStatuses; ++status)
        sum += objectsModifiers[status][type];
    return sum / static_cast<float>(kModifierStatuses);
}

float Strategy::setStrategicObjectsModifier(StrategicObjectType type, float value, Status status) {
    if (float* cell = objectsModifierCell(type, status))
        *cell = value;
    return value;
}

float Strategy::getStrategicObjectsModifier(StrategicObjectType type, Status status) const {
    const float* cell = objectsModifierCell(type, status);
    return cell ? *cell : 1.0f;
}

// The row points into this strategy, holds kStrategicObjectTypes values and shows later changes.
const float* Strategy::getStrategicObjectsModifiers(int status) const {
    return status >= 0 && status < kModifierStatuses ? objectsModifiers[status] : nullptr;
}

void Strategy::clearAllStrategicObjectsModifiers() {
    for (auto& row : objectsModifiers)
        for (float& cell : row)
            cell = 1.0f;
}

void Strategy::setSpecificStrategicObjectModifier(int objectId, float value) {
    if (objectId < 0)
        return;
    const auto index = static_cast<size_t>(objectId);
    // Gaps are filled with the neutral 1: setting id 4 in an empty table makes five entries, of
    // which 0 to 3 read 1.0.
    if (specificObjectModifiers.size() <= index)
        specificObjectModifiers.resize(index + 1, 1);
    // The fraction is lost: 2.7 is kept as 2, and 0.9 as 0 rather than as something near neutral.
    specificObjectModifiers[index] = truncatedModifier(value);
}

float Strategy::getSpecificStrategicObjectModifier(int objectId) const {
    if (objectId < 0 || static_cast<size_t>(objectId) >= specificObjectModifiers.size())
        return 1.0f;
    return static_cast<float>(specificObjectModifiers[static_cast<size_t>(objectId)]);
}

}  // namespace quor::gw::ai::strategic
