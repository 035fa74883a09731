// The aiStrategy console object: what a level's strategy script builds in the strategy manager. The manager's
// commands are always found; the strategy commands act on the active strategy and the condition commands on
// the active condition, each found only while there is one; thresholdSpeed goes through the console facade.
// A read of a tree node, strength type, object type or status that names none is refused rather than
// answered with a made-up 1, and so is an object-modifier write that would change nothing.
#include "game/ai/bindings/AIBindingRules.h"
#include "game/ai/bindings/AICommandTables.h"
#include "game/ai/bindings/AIWordInRange.h"
#include "game/ai/strategic/StrategyManager.h"

#include <string>

namespace quor::gw::ai {

namespace strategy_commands {

using namespace bindings;
using Manager = strategic::StrategyManager;
using ActiveStrategy = strategic::Strategy;
using ActiveCondition = strategic::StrategyCondition;
using Status = StatusMap::Status;
using ObjectType = AIStrategicObject::StrategicObjectType;

using KnownNode = WordInRange<TemperatureTreeNode, 0, strategic::kTemperatureNodes - 1>;
using KnownStrength = WordInRange<CombatStrengthType, 0, strategic::kCombatStrengths - 1>;
using KnownObjectType = WordInRange<ObjectType, 0, strategic::kStrategicObjectTypes - 1>;
using KnownStatus = WordInRange<Status, 0, strategic::kModifierStatuses - 1>;

// Fetched anew by each command. The result may be null, so it is either tested, as in the two
// functions below, or used in a row behind whileManager.
Manager* manager() { return strategyManagerImpl(); }
// The manager is tested before it is asked, because the console can look for a strategy command
// while there is no manager. Null thus covers two cases, no manager and no active strategy, and
// callers need only one test.
ActiveStrategy* activeStrategy() { return manager() ? manager()->getActiveStrategy() : nullptr; }
// Same two-step lookup as activeStrategy, but for the condition. The two are asked for separately,
// so an active strategy does not imply an active condition.
ActiveCondition* activeCondition() { return manager() ? manager()->getActiveCondition() : nullptr; }
// Guards the rows whose lambdas call manager() and dereference it directly, such as createStrategy
// and addCondition.
bool hasManager() { return manager() != nullptr; }
// True only when both the manager and an active strategy exist, so a row guarded by this needs no
// whileManager around it as well.
bool hasActiveStrategy() { return activeStrategy() != nullptr; }
// Covers the manager too, in the way hasActiveStrategy does.
bool hasActiveCondition() { return activeCondition() != nullptr; }

// For rows whose lambdas use manager() directly. Rows built with on() and strategyManagerImpl do
// without it, since they hand over the accessor and contain no dereference of their own.
ConsoleRow whileManager(const ConsoleRow& row) { return whileExists(row, hasManager); }
// Every helper or lambda that calls activeStrategy() relies on this wrapper, because none of them
// tests the pointer. The strategy is fetched again when the command runs, so it follows the latest
// setActiveStrategy.
ConsoleRow whileStrategy(const ConsoleRow& row) { return whileExists(row, hasActiveStrategy); }
// Used by the two condition setters written as lambdas. The matching getters go through on() with
// activeCondition and need no wrapper.
ConsoleRow whileCondition(const ConsoleRow& row) { return whileExists(row, hasActiveCondition); }

// The two tree setters are registered with a float result that they never give.
ConsoleRow withoutResult(const ConsoleRow& row) { return row.returnType("float"); }

// The object type and the status come in as range-limited words whose highest accepted value is
// the count minus one, so a word equal to the count is already refused. The status is optional,
// and its default in the row means that none was given.
void setStrategicObjectsModifier(KnownObjectType type, float value, OptionalArgument<KnownStatus> status) {
    // Tests whether a status was given and not what it is, so status 0 counts as a status and goes
    // to the three-argument overload. Testing the value instead would treat the first status as a
    // missing one.
    if (status.given)
        activeStrategy()->setStrategicObjectsModifier(type, value, status.value);
    else
        activeStrategy()->setStrategicObjectsModifier(type, value);
}

// Reads with the same argument pattern as the setter: a value written with a status is read back
// by naming that status, and one written without a status by leaving it out. It must run behind
// whileStrategy, as activeStrategy() is not tested.
float getStrategicObjectsModifier(KnownObjectType type, OptionalArgument<KnownStatus> status) {
    return status.given ? activeStrategy()->getStrategicObjectsModifier(type, status.value)
                        : activeStrategy()->getStrategicObjectsModifier(type);
}

// The strategy keeps its counts unsigned; the console shows the same 32 bits as an int, so -1 reads -1.
int asConsoleCount(unsigned int count) { return static_cast<int>(count); }
// The inverse of asConsoleCount. A negative count is not refused but wraps modulo 2 to the 32nd:
// -2 is stored as 4294967294, and reading it through asConsoleCount shows -2 again. Code that
// compares the stored count sees the large number, not a negative one.
unsigned int asStoredCount(int count) { return static_cast<unsigned int>(count); }

}  // namespace strategy_commands

// The order of a script's calls matters, since most rows depend on something made active earlier:
// a strategy must be active before its modifiers, counts or limits can be set, and a condition
// before its strength, abort flag or target value. The rows for creating and selecting these need
// only the manager, so they can come first.
const quor::tal2::ConsoleTable& aiStrategyCommands() {
    using namespace strategy_commands;
    // Built once on the first call. The rows store the lookup functions and not the strategy or
    // condition found at that time, so one table serves however often the active ones change.
    static const ConsoleTable table{
        SetConsoleClassDefaults("aiStrategy", 2),
        whileManager(method("createStrategy", [](const std::string& name) { manager()->createStrategy(name); })),
        whileManager(method("setActiveStrategy", [](const std::string& name) { manager()->setActiveStrategy(name); })),
        method("getActiveStrategyName", on(&strategyManagerImpl, &Manager::getActiveStrategyName)).dynamic(),
        property("aggression", on(&activeStrategy, &ActiveStrategy::getAggression),
            on(&activeStrategy, &ActiveStrategy::setAggression))
            .dynamic(),
        property("timeLimit", on(&activeStrategy, &ActiveStrategy::getTimeLimit),
            on(&activeStrategy, &ActiveStrategy::setTimeLimit))
            .dynamic(),
        method("getPrerequisiteWeight", on(&activeStrategy, &ActiveStrategy::getPrerequisiteWeight)).dynamic(),
        whileStrategy(
            method("setPrerequisiteWeight", [](float weight) { activeStrategy()->setPrerequisiteWeight(weight); })),
        method("listStrategies", on(&strategyManagerImpl, &Manager::listStrategies)).dynamic(),
        withoutResult(whileStrategy(method("setTreeModifier",
            [](TemperatureTreeNode node, float value) { activeStrategy()->setTreeModifier(node, value); }))),
        whileStrategy(
            method("getTreeModifier", [](KnownNode node) { return activeStrategy()->getTreeModifier(node); })),
        withoutResult(whileStrategy(method("setTreeModifierCombatStrength",
            [](TemperatureTreeNode node, CombatStrengthType type, float value) {
                // The node and strength arrive here as plain enum words, while the getter below
                // takes the range-limited types, so the range test belongs to the read. The lambda
                // returns nothing; withoutResult, applied outside whileStrategy, changes only the
                // declared result type and leaves the guard in place.
                activeStrategy()->setTreeModifierCombatStrength(node, type, value);
            }))),
        whileStrategy(method("getTreeModifierCombatStrength",
            [](KnownNode node, KnownStrength type) {
                // Both words have passed their range limits by the time this runs: the node lies
                // between 0 and kTemperatureNodes - 1 and the strength between 0 and
                // kCombatStrengths - 1. If either enum grows, its count constant must grow with
                // it, or the new word would be refused here.
                return activeStrategy()->getTreeModifierCombatStrength(node, type);
            })),
        whileStrategy(property(
            "numberOfAttacks", [] { return asConsoleCount(activeStrategy()->getNumberOfAttacks()); },
            [](int count) { activeStrategy()->setNumberOfAttacks(asStoredCount(count)); })),
        whileStrategy(property(
            "numberOfDefences", [] { return asConsoleCount(activeStrategy()->getNumberOfDefences()); },
            [](int count) { activeStrategy()->setNumberOfDefences(asStoredCount(count)); })),
        whileManager(method("setPrerequisite", [](const std::string& name) { manager()->setPrerequisite(name); })),
        method("addRequiredPrecedingStrategy", on(&strategyManagerImpl, &Manager::addRequiredPrecedingStrategy))
            .dynamic(),
        method("addProhibitedPrecedingStrategy", on(&strategyManagerImpl, &Manager::addProhibitedPrecedingStrategy))
            .dynamic(),
        whileStrategy(
            method("setStrategicObjectsModifier", setStrategicObjectsModifier, OptionalArgument<KnownStatus>())),
        whileStrategy(
            method("getStrategicObjectsModifier", getStrategicObjectsModifier, OptionalArgument<KnownStatus>())),
        method("clearAllStrategicObjectsModifiers",
            on(&activeStrategy, &ActiveStrategy::clearAllStrategicObjectsModifiers))
            .dynamic(),
        method("addSpecificObjectModifier", on(&strategyManagerImpl, &Manager::addSpecificObjectModifier)).dynamic(),
        method("completeStrategies", on(&strategyManagerImpl, &Manager::completeStrategies)).dynamic(),
        whileManager(
            method("createPrerequisite", [](const std::string& name) { manager()->createPrerequisite(name); })),
        whileManager(
            method("setActivePrerequisite", [](const std::string& name) { manager()->setActivePrerequisite(name); })),
        method("getActivePrerequisiteName", on(&strategyManagerImpl, &Manager::getActivePrerequisiteName)).dynamic(),
        method("listPrerequisites", on(&strategyManagerImpl, &Manager::listPrerequisites)).dynamic(),
        whileManager(method(
            "addCondition", [](const std::string& name, float weight) { manager()->addCondition(name, weight); },
            1.0f)),
        whileManager(
            method("setActiveCondition", [](const std::string& name) { manager()->setActiveCondition(name); })),
        method("getActiveConditionName", on(&strategyManagerImpl, &Manager::getActiveConditionName)).dynamic(),
        method("listConditions", on(&strategyManagerImpl, &Manager::listConditions)).dynamic(),
        method("createConstantCondition", on(&strategyManagerImpl, &Manager::createConstantCondition)).dynamic(),
        method("createHomogenousCondition", on(&strategyManagerImpl, &Manager::createHomogenousCondition)).dynamic(),
        method("createHeterogeneousCondition", on(&strategyManagerImpl, &Manager::createHeterogeneousCondition))
            .dynamic(),
        method("createAreaCondition", on(&strategyManagerImpl, &Manager::createAreaCondition)).dynamic(),
        whileCondition(method("setConditionStrength",
            [](ActiveCondition::ConditionStrength strength) { activeCondition()->setConditionStrength(strength); })),
        method("getConditionStrength", on(&activeCondition, &ActiveCondition::getConditionStrength)).dynamic(),
        whileCondition(
            method("setIsAbortCondition", [](bool abort) { activeCondition()->setIsAbortCondition(abort); })),
        method("isAbortCondition", on(&activeCondition, &ActiveCondition::isAbortCondition)).dynamic(),
        method("completeConditions", on(&strategyManagerImpl, &Manager::completeConditions)).dynamic(),
        property("targetValue", on(&activeCondition, &ActiveCondition::getTargetValue),
            on(&activeCondition, &ActiveCondition::setTargetValue))
            .dynamic(),
        method("forceStrategy", on(&strategyManagerImpl, &Manager::forceStrategy)).dynamic(),
        property("enableDebug", on(&strategyManagerImpl, &Manager::getEnableDebug),
            on(&strategyManagerImpl, &Manager::setEnableDebug))
            .dynamic(),
        property("thresholdSpeed", on(&facade, &AIConsole::getFastThreshold), on(&facade, &AIConsole::setFastThreshold))
            .dynamic(),
    };
    // Hands out the static table by reference, so it is neither copied nor rebuilt on later calls.
    return table;
}

}  // namespace quor::gw::ai
