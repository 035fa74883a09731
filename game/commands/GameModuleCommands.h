#pragma once
// The game module's console commands in their registration order: one slot per defaults group, and within
// the second "Game" group one per table (display, front end, server settings, rules and connection, the
// static Game). Each slot is a table function whose table opens with its group's defaults row; until a
// table's rows exist its slot is an empty table in GameModuleCommands.cpp, and its <Subject>Commands.cpp
// then defines it. A row lands in its table once its operation exists, so the list grows in order. The
// server program has no slot of the groups it lacks (the first "Debug" group, "ToolHandler",
// "PlayerStats", the three "Renderer" groups, "Shadow", "Hud", the second "Console" group and "Sound").
#include "game/bindings/CommandSlots.h"

#include <span>

namespace quor::gw::commands {

using bindings::CommandSlot;
using tal2::ConsoleTable;

// "Debug", access 1, then "Debug", access 2; "ToolHandler"; "PlayerStats".
const ConsoleTable& debugUserCommands();
const ConsoleTable& debugCommands();
const ConsoleTable& toolHandlerCommands();
const ConsoleTable& playerStatsCommands();
// "Game", access 1: the player, vote and game information commands.
const ConsoleTable& gameUserCommands();
// "Chat", access 1 (in the server program only game.showPorts, under the "Game" defaults of access 1).
const ConsoleTable& chatCommands();
// "Game", access 4: game.viewDistance.
const ConsoleTable& gameArchivedCommands();
// "Game", access 2: display, HUD and music; front end, mods and menus; server settings; game rules,
// players, levels and connection; then the static Game commands.
const ConsoleTable& displayCommands();
const ConsoleTable& frontEndCommands();
const ConsoleTable& serverSettingsCommands();
const ConsoleTable& gameRulesCommands();
const ConsoleTable& gameStaticCommands();
// "Admin", access 1.
const ConsoleTable& adminCommands();
// "Renderer", access 4, 2 (with "Shadow" after it) and 1.
const ConsoleTable& rendererArchivedCommands();
const ConsoleTable& rendererCommands();
const ConsoleTable& shadowCommands();
const ConsoleTable& rendererUserCommands();
// "Hud"; "Console", access 2 and 1; "Sound"; "Player"; "Menu"; "Vars".
const ConsoleTable& hudCommands();
const ConsoleTable& consoleCommands();
const ConsoleTable& consoleUserCommands();
const ConsoleTable& soundCommands();
const ConsoleTable& playerCommands();
const ConsoleTable& menuCommands();
const ConsoleTable& varsCommands();

// Every slot of this program, in registration order.
std::span<const CommandSlot> gameModuleCommandSlots();
// The bindings the game module registers: those of every slot, in slot order.
const tal2::ConsoleObjectList& gameModuleCommands();

}  // namespace quor::gw::commands
