/*
 * Pairs each slot name with the function that yields its table and turns the slots into the one
 * list of bindings the module registers. Control runs from gameModuleCommands through the span of
 * slots into collectCommands. The array is constant, so the set of commands is settled at build
 * time.
 */
#include "game/commands/GameModuleCommands.h"

namespace quor::gw::commands {

namespace {

// A slot's name is a label of its own: "Game: rules" holds rows whose defaults row names the
// object "Game".
constexpr CommandSlot kGameModuleSlots[] = {
#ifndef TARVOS_DEDICATED
    {"Debug (end user)", debugUserCommands},
#endif
    {"Debug", debugCommands},
#ifndef TARVOS_DEDICATED
    {"ToolHandler", toolHandlerCommands},
    {"PlayerStats", playerStatsCommands},
#endif
    {"Game (end user)", playerInfoCommands},
    {"Chat", chatCommands},
    {"Game (archived content)", gameArchivedCommands},
    {"Game: display", displayCommands},
    {"Game: front end", frontEndCommands},
    {"Game: server settings", serverSettingsCommands},
    {"Game: rules", gameRulesCommands},
    {"Game (static)", gameStaticCommands},
    {"Admin", adminCommands},
#ifndef TARVOS_DEDICATED
    {"Renderer (archived content)", rendererArchivedCommands},
    {"Renderer", rendererCommands},
    {"Shadow", shadowCommands},
    {"Renderer (end user)", rendererUserCommands},
    {"Hud", hudCommands},
#endif
    {"Console", consoleCommands},
#ifndef TARVOS_DEDICATED
    {"Console (end user)", consoleUserCommands},
    {"Sound", soundCommands},
#endif
    {"Player", playerCommands},
    {"Menu", menuCommands},
    {"Vars", varsCommands},
};

}  // namespace

std::span<const CommandSlot> gameModuleCommandSlots() { return kGameModuleSlots; }

const tal2::ConsoleObjectList& gameModuleCommands() {
    // Collected once, at the first call; later calls return the same list.
    static const tal2::ConsoleObjectList list = bindings::collectCommands(gameModuleCommandSlots());
    return list;
}

}  // namespace quor::gw::commands
