/*
 * Builds strategies, prerequisites and conditions from script commands, owns them in maps keyed by
 * name and hands out plain pointers to them. The create and set-active calls move an active item
 * that later commands act on, so order matters: a prerequisite or condition has to exist before
 * another item can be linked to it by name. Area conditions and object modifiers start with an
 * area's name, which completeConditions and completeStrategies look up later, once the areas are
 * there. A reset ends the life of all the pointers handed out.
 */
#include "game/ai/strategic/StrategyManager.h"

#include "core/Debug.h"
#include "game/ai/strategic/AIStrategicObjectManager.h"

#include <new>
#include <utility>

namespace quor::gw::ai::strategic {

namespace {

// The program's manager, in the slot from its construction on.
StrategyManager& programStrategyManager() {
    // Constructed on the first call, whether that comes from the reference below or from
    // strategyManagerImpl, so the order in which files initialise their statics does not matter.
    static StrategyManager instance;
    return instance;
}

// Made with the program's statics, as the slot's readers expect it before any module starts.
[[maybe_unused]] StrategyManager& gStrategyManager = programStrategyManager();

// Null when it cannot be had, with the allocation error on the log.
template <class T, class... Args>
std::unique_ptr<T> allocateStrategic(Args&&... args) {
    // With nothrow a failed allocation gives null instead of an exception, and the callers store
    // or pass on that null.
    std::unique_ptr<T> made(new (std::nothrow) T(std::forward<Args>(args)...));
    if (!made)
        quor::tal2::debugError() << "AI::Allocation failed";
    return made;
}

// Each key followed by a line break, in the map's order.
template <class Map>
std::string listedNames(const Map& map) {
    // Keys "b" and "a" give "a", a break, "b", a break; an empty map gives an empty string.
    std::string text;
    for (const auto& entry : map)
        text += entry.first + "\n";
    return text;
}

// The pointer is borrowed from the map. Null means either an unknown name or a name whose item
// could not be allocated; a caller cannot tell the two apart.
template <class Map>
auto* foundEntry(const Map& map, const std::string& name) {
    auto found = map.find(name);
    return found == map.end() ? nullptr : found->second.get();
}

// A condition on a statistic that does not exist (an unknown word) still enters, answering 0; say so.
void warnIfNoStatistic(const std::string& name, StrategyCondition::Conditional conditional) {
    if (!StrategyCondition::isStatistic(conditional))
        quor::tal2::Debug(quor::tal2::DebugType::Warning)
            << "AI::Condition " << name << " reads no side statistic and answers 0";
}

// A new item under the name, which becomes the active one.
template <class T, class Map>
T* enterActive(Map& map, std::string name, std::string& activeName) {
    // The callers have checked that the name is free, since assigning here would destroy an item
    // already under it. If the allocation fails the entry stays with null, and the name counts as
    // taken from then on.
    auto& entry = map[name];
    entry = allocateStrategic<T>(name);
    // Moved last, because the key and the constructor argument above still read the name.
    activeName = std::move(name);
    return entry.get();
}

// The item of that name becomes the active one; an unknown name leaves none, under the missing name.
template <class Map>
auto* selectActive(Map& map, std::string name, std::string& activeName, const char* missing) {
    // Looked up before the name is moved from; the iterator stays good because the map itself is
    // not changed.
    auto found = map.find(name);
    activeName = found == map.end() ? std::string(missing) : std::move(name);
    return found == map.end() ? nullptr : found->second.get();
}

}  // namespace

StrategyManager::StrategyManager() {
    // Set in the body because activeCondition is declared before conditions, so the map does not
    // exist yet when the iterator is initialised. The end iterator stands for no active condition.
    activeCondition = conditions.end();
    // An instance made while the slot is taken leaves it alone, and the destructor likewise clears
    // the slot only if it holds this instance.
    if (!strategyManager)
        strategyManager = this;
}

StrategyManager::~StrategyManager() {
    reset();
    if (strategyManager == this)
        strategyManager = nullptr;
}

bool StrategyManager::createStrategy(std::string name) {
    // With the active strategy cleared, the setPrerequisite and preceding-strategy commands that
    // follow return false instead of changing the strategy that already has the name.
    if (strategies.contains(name)) {
        activeStrategyName = "NULL";
        activeStrategy = nullptr;
        return false;
    }
    activeStrategy = enterActive<Strategy>(strategies, std::move(name), activeStrategyName);
    return true;
}

Strategy* StrategyManager::setActiveStrategy(std::string name) {
    return activeStrategy = selectActive(strategies, std::move(name), activeStrategyName, "NULL");
}

Strategy* StrategyManager::getStrategy(const std::string& name) { return foundEntry(strategies, name); }

std::string StrategyManager::listStrategies() const { return listedNames(strategies); }

bool StrategyManager::setPrerequisite(std::string prerequisiteName) {
    if (!activeStrategy)
        return false;
    activeStrategy->setPrerequisite(getPrerequisite(prerequisiteName));
    return true;
}

bool StrategyManager::addRequiredPrecedingStrategy(std::string strategyName) {
    // The other strategy is looked up now, so it must have been created earlier in the script;
    // otherwise null is passed. Without an active strategy the lookup is skipped.
    return activeStrategy && activeStrategy->addRequiredPrecedingStrategy(getStrategy(strategyName));
}

bool StrategyManager::addProhibitedPrecedingStrategy(std::string strategyName) {
    return activeStrategy && activeStrategy->addProhibitedPrecedingStrategy(getStrategy(strategyName));
}

bool StrategyManager::addSpecificObjectModifier(std::string areaName, float value) {
    // Recorded even with no active strategy; completeStrategies passes over such a record. The
    // area name is not checked here.
    modifierRecords.push_back({std::move(areaName), activeStrategy, value});
    return true;
}

void StrategyManager::completeStrategies() {
    AIStrategicObjectManager* objects = aiStrategicObjectManagerImpl();
    // Records are applied in the order they were added and are kept afterwards, so another call
    // applies them again.
    for (const ObjectStrategyModifierTuple& record : modifierRecords) {
        objects->setActive(record.areaName);
        AIStrategicArea* area = objects->getActiveStrategicArea();
        if (area && record.strategy)
            record.strategy->setSpecificStrategicObjectModifier(area->getId(), record.value);
    }
}

bool StrategyManager::createPrerequisite(std::string name) {
    // The active prerequisite is untouched here, so a following addCondition still goes to the one
    // that was active before.
    if (prerequisites.contains(name))
        return false;
    activePrerequisite = enterActive<StrategyPrerequisite>(prerequisites, std::move(name), activePrerequisiteName);
    return true;
}

StrategyPrerequisite* StrategyManager::setActivePrerequisite(std::string name) {
    return activePrerequisite = selectActive(prerequisites, std::move(name), activePrerequisiteName, "");
}

StrategyPrerequisite* StrategyManager::getPrerequisite(const std::string& name) const {
    return foundEntry(prerequisites, name);
}

std::string StrategyManager::listPrerequisites() const { return listedNames(prerequisites); }

void StrategyManager::addCondition(std::string conditionName, float weight) {
    if (activePrerequisite)
        activePrerequisite->addCondition(getCondition(conditionName), weight);
}

bool StrategyManager::refuseTakenCondition(const std::string& name) {
    // The create methods call this first, before anything is allocated, because the emplace in
    // enterCondition would not replace an existing entry.
    if (!conditions.contains(name))
        return false;
    activeCondition = conditions.end();
    return true;
}

bool StrategyManager::enterCondition(const std::string& name, std::unique_ptr<StrategyCondition> condition) {
    // Map iterators survive later insertions, so the active one can be kept. A null condition
    // still takes the name, and getActiveCondition then answers null.
    activeCondition = conditions.emplace(name, std::move(condition)).first;
    return true;
}

bool StrategyManager::createConstantCondition(std::string name, CompareType compareType, Compare compare,
    ConditionSide conditionSide, Conditional conditional, float value) {
    if (refuseTakenCondition(name))
        return false;
    warnIfNoStatistic(name, conditional);
    // The value becomes the constant to compare with; the trailing 0.0f is the target value, which
    // setTargetValue can change later.
    return enterCondition(name,
        allocateStrategic<SCConstant>(name, compareType, compare, conditionSide, conditional, value, 0.0f));
}

bool StrategyManager::createHomogenousCondition(
    std::string name, CompareType compareType, Compare compare, Conditional conditional) {
    if (refuseTakenCondition(name))
        return false;
    warnIfNoStatistic(name, conditional);
    return enterCondition(name, allocateStrategic<SCHomogeneous>(name, compareType, compare, conditional, 0.0f));
}

bool StrategyManager::createHeterogeneousCondition(std::string name, CompareType compareType, Compare compare,
    ConditionSide conditionSide, Conditional first, Conditional second) {
    if (refuseTakenCondition(name))
        return false;
    warnIfNoStatistic(name, first);
    warnIfNoStatistic(name, second);
    return enterCondition(name,
        allocateStrategic<SCHeterogeneous>(name, compareType, compare, conditionSide, first, second, 0.0f));
}

bool StrategyManager::createAreaCondition(std::string name, std::string areaName, Status status) {
    if (refuseTakenCondition(name))
        return false;
    // The id is -1 until completeConditions looks the area up.
    std::unique_ptr<SCArea> area = allocateStrategic<SCArea>(name, areaName, -1, status);
    // The plain pointer is taken before ownership moves into the map, and stays valid because the
    // object itself does not move. Null is kept out, so completeConditions can call through each
    // pointer unchecked.
    if (area)
        areaConditions.push_back(area.get());
    return enterCondition(name, std::move(area));
}

StrategyCondition* StrategyManager::getActiveCondition() const {
    return activeCondition == conditions.end() ? nullptr : activeCondition->second.get();
}

std::string StrategyManager::getActiveConditionName() const {
    return activeCondition == conditions.end() ? std::string() : activeCondition->first;
}

StrategyCondition* StrategyManager::setActiveCondition(std::string name) {
    // An unknown name gives the end iterator, which is already the mark for no active condition.
    activeCondition = conditions.find(name);
    return getActiveCondition();
}

StrategyCondition* StrategyManager::getCondition(const std::string& name) const { return foundEntry(conditions, name); }

std::string StrategyManager::listConditions() const { return listedNames(conditions); }

void StrategyManager::completeConditions() {
    for (SCArea* condition : areaConditions)
        condition->updateArea();
}

std::string StrategyManager::forceStrategy(std::string name, int side) {
    if (side != 1 && side != 2)
        return "Side must be 1 or 2, current side: " + std::to_string(side);
    Strategy* strategy = getStrategy(name);
    // Side 1 uses slot 0 and side 2 slot 1. An unknown name stores null, which also removes a
    // strategy forced on that side earlier.
    forcedStrategies[side - 1] = strategy;
    return (strategy ? "Strategy is activated : " : "No active strategy chosen : ") + name;
}

Strategy* StrategyManager::getForcedStrategy(int side) const {
    return side == 1 || side == 2 ? forcedStrategies[side - 1] : nullptr;
}

void StrategyManager::reset() {
    forcedStrategies[0] = forcedStrategies[1] = nullptr;
    debugEnabled = false;
    // The records point at what goes now.
    modifierRecords.clear();
    areaConditions.clear();
    // Users go before what they point at: strategies before the prerequisites set on them, and
    // prerequisites before their conditions.
    strategies.clear();
    activeStrategyName = "No Strategiws";
    activeStrategy = nullptr;
    prerequisites.clear();
    activePrerequisiteName = "No Prerequisites";
    activePrerequisite = nullptr;
    conditions.clear();
    // Clearing the map invalidates an iterator to any of its entries, so the active one has to be
    // set to the end again.
    activeCondition = conditions.end();
}

}  // namespace quor::gw::ai::strategic

namespace quor::gw::ai {

strategic::StrategyManager* strategyManagerImpl() {
    // Makes sure the instance exists before the slot is read. The cast answers null if the slot
    // holds another kind of manager.
    strategic::programStrategyManager();
    return dynamic_cast<strategic::StrategyManager*>(strategyManager);
}

}  // namespace quor::gw::ai
