/*
 * Keeps the ordered list of the AI module's console tables and joins their bindings, on first
 * request, into the one list the module registers.
 */
#include "game/ai/bindings/AICommandTables.h"

namespace quor::gw::ai {

namespace {

// Holds functions, not tables, so no table is built until collect() or another caller asks for it.
constexpr AICommandTable kTables[] = {
    {"aiSettings", aiSettingsCommands},
    {"aiStrategy", aiStrategyCommands},
    {"AI", aiCommands},
    {"AIBotManager", aiBotManagerCommands},
    {"AIStrategicArea", aiStrategicAreaCommands},
    {"AILandingZone", aiLandingZoneCommands},
    {"AITemplate", aiTemplateCommands},
    {"AITemplatePlugIn", aiTemplatePlugInCommands},
    {"AIRadio", aiRadioCommands},
    {"weaponTemplate", aiWeaponTemplateCommands},
    {"kitTemplate", aiKitTemplateCommands},
    {"aiCheats", aiCheatsCommands},
    {"ObjectTemplate", aiObjectTemplateDefaults},
    {"Object", aiObjectCommands},
};

quor::tal2::ConsoleObjectList collect() {
    quor::tal2::ConsoleObjectList all;
    for (const AICommandTable& table : kTables) {
        const quor::tal2::ConsoleObjectList& objects = table.table().objects();
        // Appending keeps each table's own order, with its class defaults ahead of its rows.
        all.insert(all.end(), objects.begin(), objects.end());
    }
    return all;
}

}  // namespace

const quor::tal2::ConsoleTable& aiObjectTemplateDefaults() {
    static const quor::tal2::ConsoleTable table{quor::tal2::SetConsoleClassDefaults("ObjectTemplate", 2)};
    return table;
}

std::span<const AICommandTable> aiCommandTables() { return kTables; }

const quor::tal2::ConsoleObjectList& aiModuleCommands() {
    // Collected once; later calls return the same list.
    static const quor::tal2::ConsoleObjectList list = collect();
    return list;
}

}  // namespace quor::gw::ai
