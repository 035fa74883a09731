#pragma once
// The AI module's console tables in registration order, for the module's init to register in both
// programs. Each table opens with its object's defaults and lists its rows in the order of its command
// table. The objects, in order: aiSettings, aiStrategy, AI, AIBotManager, AIStrategicArea, AILandingZone,
// AITemplate, AITemplatePlugIn, AIRadio, weaponTemplate, kitTemplate, aiCheats, the ObjectTemplate defaults
// (no commands) and Object; a table joins the list at its place when its rows arrive.
#include "core/ConsoleBinding.h"

#include <span>

namespace quor::gw::ai {

// "aiSettings", access 2 (AISettingsCommands.cpp).
const quor::tal2::ConsoleTable& aiSettingsCommands();
// "aiStrategy", access 2 (AIStrategyCommands.cpp).
const quor::tal2::ConsoleTable& aiStrategyCommands();
// "AI", access 2: AI.reset and AI.kill (AICommands.cpp).
const quor::tal2::ConsoleTable& aiCommands();
// "AIBotManager", access 2: the bot manager's scheduler settings (AIBotManagerCommands.cpp).
const quor::tal2::ConsoleTable& aiBotManagerCommands();
// "AIStrategicArea", access 2 (AIStrategicAreaCommands.cpp).
const quor::tal2::ConsoleTable& aiStrategicAreaCommands();
// "AILandingZone", access 2 (AILandingZoneCommands.cpp).
const quor::tal2::ConsoleTable& aiLandingZoneCommands();
// "AITemplate", access 2 (AITemplateCommands.cpp).
const quor::tal2::ConsoleTable& aiTemplateCommands();
// "AITemplatePlugIn", access 2 (AITemplatePlugInCommands.cpp).
const quor::tal2::ConsoleTable& aiTemplatePlugInCommands();
// "AIRadio", access 2 (AIRadioCommands.cpp).
const quor::tal2::ConsoleTable& aiRadioCommands();
// "weaponTemplate" and "kitTemplate", access 2 (WeaponTemplateCommands.cpp, KitTemplateCommands.cpp).
const quor::tal2::ConsoleTable& aiWeaponTemplateCommands();
const quor::tal2::ConsoleTable& aiKitTemplateCommands();
// "aiCheats", access 1: the end user's access codes (AICheatsCommands.cpp).
const quor::tal2::ConsoleTable& aiCheatsCommands();
// "ObjectTemplate", access 2: the defaults are set, and no command follows them.
const quor::tal2::ConsoleTable& aiObjectTemplateDefaults();
// "Object", access 2: the side of the active object's AI part (ObjectAICommands.cpp).
const quor::tal2::ConsoleTable& aiObjectCommands();

struct AICommandTable {
    const char* object;
    const quor::tal2::ConsoleTable& (*table)();
};

// Every table, in registration order.
std::span<const AICommandTable> aiCommandTables();
// The bindings of every table, table after table: what the AI module registers.
const quor::tal2::ConsoleObjectList& aiModuleCommands();

}  // namespace quor::gw::ai
