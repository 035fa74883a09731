// The aiSettings console object: what the AI scripts set up before any bot exists. Writes go to the
// settings' write side, reads to its read side; names (vehicle types, behaviours, weight sets, entries, moral
// admins) go through the console facade, urge curves to the behaviour manager, and the level of detail to
// its manager, whose commands are found only once createLODManager has made it.
#include "game/ai/behaviour/BotBehaviourManager.h"
#include "game/ai/bindings/AIBindingRules.h"
#include "game/ai/bindings/AICommandTables.h"

namespace quor::gw::ai {

namespace {

using namespace bindings;
using Modifier = IAISettingsModifier;
using Settings = IAISettings;

// Tested by whileBehaviourManager for the three createUC rows. Their bodies dereference
// botBehaviourManager without a test of their own, so this check is what keeps them from running
// on a null pointer.
bool hasBehaviourManager() { return botBehaviourManager != nullptr; }
// Wraps a row so that it is found only while the behaviour manager exists. The row comes in by
// const reference and the guarded one is the return value, so the result has to be used: calling
// this on a row and dropping what it gives back leaves the row unguarded.
ConsoleRow whileBehaviourManager(const ConsoleRow& row) { return whileExists(row, hasBehaviourManager); }

// The script gives whole numbers while the settings take floats, which is why this is a helper and
// not a direct on() row. It dereferences the write side untested, so its row must stay wrapped in
// whileSettingsModifier.
void setWorldMapSize(int x, int z) {
    // A float holds whole numbers exactly up to 16777216, so 2048 arrives as 2048.0, while
    // 16777217 would be rounded to 16777216. Neither size is checked here: zero and negative
    // numbers are passed on as they come.
    aiSettingsModifier->setWorldMapSize(static_cast<float>(x), static_cast<float>(z));
}

// Two arguments add the entry at every level, a third at that level only.
void addInterpreterEntry(const std::string& vehicle, const std::string& entry, OptionalArgument<BotLodLevel> level) {
    // The choice rests on whether an argument was given, not on its value, so a level whose number
    // is 0 still takes the three-argument overload. With two arguments the row's default
    // OptionalArgument stands in, given is false, and the overload without a level is called.
    if (level.given)
        facade()->addInterpreterEntry(vehicle, entry, level.value);
    else
        facade()->addInterpreterEntry(vehicle, entry);
}

// Without an argument it reads the switch, with one it sets it; both give it.
bool lodEnable(OptionalArgument<bool> on) {
    // The write comes before the read below, so a call with an argument gives the state after the
    // change. Without an argument nothing is written, and a plain query can't alter the switch.
    if (on.given)
        aiLODManager->lodEnable(on.value);
    // This asks the manager again and does not echo the argument, so the script sees what the
    // manager holds. The pointer is used untested, which is why the row is wrapped in
    // whileLODManager.
    return aiLODManager->lodEnable();
}

}  // namespace

// Rows come in two kinds. Those built with on() name the place where the object is found and the
// member to call. Those with a helper or lambda adapt the call, for instance to convert arguments,
// choose an overload or drop a result, and they use the global pointer directly, so each needs the
// matching while wrapper.
const quor::tal2::ConsoleTable& aiSettingsCommands() {
    // Built once, on the first call, and kept until the program ends. The rows hold the addresses
    // of the global pointers, not the objects they point to at that moment, so the table can be
    // built before the settings or the level of detail manager exist and still reach them later.
    static const ConsoleTable table{
        SetConsoleClassDefaults("aiSettings", 2),
        method("setNVehiclesTypes", on(&aiSettingsModifier, &Modifier::setNVehiclesTypes)).dynamic(),
        method("setMaxNBots", on(&aiSettingsModifier, &Modifier::setMaxNBots)).dynamic(),
        method("setNBehaviours", on(&aiSettingsModifier, &Modifier::setNBehaviours)).dynamic(),
        whileSettingsModifier(method("setWorldMapSize", setWorldMapSize)),
        method("setViewDistance", on(&aiSettingsModifier, &Modifier::setViewDistance)).dynamic(),
        method("setStatsViewDistance", on(&aiSettingsModifier, &Modifier::setStatsViewDistance)).dynamic(),
        method("setInformationGridDimension", on(&aiSettingsModifier, &Modifier::setInformationGridDimension))
            .dynamic(),
        method("getInformationGridDimension", on(&aiSettings, &Settings::getInformationGridDimension)).dynamic(),
        method("getViewDistance", on(&aiSettings, &Settings::getViewDistance)).dynamic(),
        method("getStatsViewDistance", on(&aiSettings, &Settings::getStatsViewDistance)).dynamic(),
        method("setVehicleBehaviour", on(&facade, &AIConsole::setVehicleBehaviour)).dynamic(),
        method("setVehicleDefaultBehaviour", on(&facade, &AIConsole::setVehicleDefaultBehaviour)).dynamic(),
        whileFacade(method("addInterpreterEntry", addInterpreterEntry, OptionalArgument<BotLodLevel>())),
        whileFacade(method("removeInterpreterEntry",
            [](const std::string& vehicle, const std::string& entry, BotLodLevel level) {
                // The level is a plain argument without a default, unlike in addInterpreterEntry,
                // so a removal has to name its level. An entry added at every level with two
                // arguments is therefore taken away here by one call per level.
                facade()->removeInterpreterEntry(vehicle, entry, level);
            })),
        whileFacade(method("activateDefaultInterpreter",
            [](const std::string& vehicle, BAPStatementType type, BotLodLevel level) {
                // The statement type and the level are both required. The lambda has no return
                // statement, so the console gets no result from this command.
                facade()->activateDefaultInterpreter(vehicle, type, level);
            })),
        method("setBasicBotWeights", on(&facade, &AIConsole::setBasicBotWeights)).dynamic(),
        method("setVehicle", on(&aiSettingsModifier, &Modifier::setVehicle)).dynamic(),
        method("setBehaviour", on(&facade, &AIConsole::setBehaviour)).dynamic(),
        whileSettings(method("getVehicle", [](int index) { return aiSettings->getVehicle(index); })),
        method("getBehaviour", on(&facade, &AIConsole::getBehaviour)).dynamic(),
        method("createBehaviourModifiers", on(&facade, &AIConsole::createBehaviourModifiers)).dynamic(),
        property("activeBehaviourModifiers", on(&facade, &AIConsole::getActiveBehaviourModifiers),
            on(&facade, &AIConsole::setActiveBehaviourModifiers))
            .dynamic(),
        method("setBehaviourModifier", on(&facade, &AIConsole::setBehaviourModifier)).dynamic(),
        method("getBehaviourModifier", on(&facade, &AIConsole::getBehaviourModifier)).dynamic(),
        method("listBehaviourModifiers", on(&facade, &AIConsole::listBehaviourModifiers)).dynamic(),
        method("showAISettings", on(&facade, &AIConsole::showAISettings)).dynamic(),
        // The manager's confirmations are not shown.
        whileBehaviourManager(method("createUCConstant",
            [](const std::string& name, float value) { botBehaviourManager->createUCConstant(name, value); })),
        whileBehaviourManager(method("createUCLinear",
            [](const std::string& name, float a, float b) { botBehaviourManager->createUCLinear(name, a, b); })),
        whileBehaviourManager(
            method("createUCXInverse", [](const std::string& name, float a, float b, float c,
                                           float d) { botBehaviourManager->createUCXInverse(name, a, b, c, d); })),
        method("createLODManager", on(&facade, &AIConsole::createLODManager)).dynamic(),
        whileLODManager(method("lodEnable", lodEnable, OptionalArgument<bool>())),
        method("setBasicLODDistance", on(&aiLODManager, &IAILODManager::setBasicLODDistance)).dynamic(),
        method("setNSides", on(&aiSettingsModifier, &Modifier::setNSides)).dynamic(),
        method("getNSides", on(&aiSettings, &Settings::getNSides)).dynamic(),
        method("setBotSkill", on(&aiSettingsModifier, &Modifier::setBotSkill)).dynamic(),
        method("getBotSkill", on(&aiSettings, &Settings::getBotSkill)).dynamic(),
        method("getNumberOfVehicleGroups", on(&aiSettings, &Settings::getNumberOfVehicleGroups)).dynamic(),
        whileSettings(method("getVehicleGroup", [](int vehicle) { return aiSettings->getVehicleGroup(vehicle); })),
        method("getVehicleGroupName", on(&aiSettings, &Settings::getVehicleGroupName)).dynamic(),
        method("createVehicleGroup", on(&aiSettingsModifier, &Modifier::createVehicleGroup)).dynamic(),
        method("addVehicleToVehicleGroup", on(&aiSettingsModifier, &Modifier::addVehicleToVehicleGroup)).dynamic(),
        method("getSAIUpdateFrequency", on(&aiSettings, &Settings::getSAIUpdateFrequency)).dynamic(),
        method("setSAIUpdateFrequency", on(&aiSettingsModifier, &Modifier::setSAIUpdateFrequency)).dynamic(),
        whileFacade(method("setStandardPersonality",
            [](const std::string& set, int index) { facade()->setStandardPersonality(set, index); })),
        whileFacade(method("setStandardMoralAdmin",
            [](const std::string& admin, int index) { facade()->setStandardMoralAdmin(admin, index); })),
        method("setRespawnAllowed", on(&aiSettingsModifier, &Modifier::setRespawnAllowed)).dynamic(),
        method("isRespawnAllowed", on(&aiSettings, &Settings::isRespawnAllowed)).dynamic(),
    };
    // Gives a reference to the one static table, so callers may keep it, and repeated calls give
    // the same object.
    return table;
}

}  // namespace quor::gw::ai
