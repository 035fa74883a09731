#include "game/commands/GameModuleCommands.h"

namespace quor::gw::commands {

namespace {

// The slots whose rows are still to come.
const ConsoleTable& noRowsYet() {
    static const ConsoleTable table{};
    return table;
}

constexpr CommandSlot kGameModuleSlots[] = {
#ifndef TARVOS_DEDICATED
    {"Debug (end user)", debugUserCommands},
#endif
    {"Debug", debugCommands},
#ifndef TARVOS_DEDICATED
    {"ToolHandler", toolHandlerCommands},
    {"PlayerStats", playerStatsCommands},
#endif
    {"Game (end user)", gameUserCommands},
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

const ConsoleTable& debugUserCommands() { return noRowsYet(); }
const ConsoleTable& debugCommands() { return noRowsYet(); }
const ConsoleTable& toolHandlerCommands() { return noRowsYet(); }
const ConsoleTable& playerStatsCommands() { return noRowsYet(); }
const ConsoleTable& gameUserCommands() { return noRowsYet(); }
const ConsoleTable& chatCommands() { return noRowsYet(); }
const ConsoleTable& gameArchivedCommands() { return noRowsYet(); }
const ConsoleTable& displayCommands() { return noRowsYet(); }
const ConsoleTable& gameStaticCommands() { return noRowsYet(); }
const ConsoleTable& adminCommands() { return noRowsYet(); }
const ConsoleTable& rendererArchivedCommands() { return noRowsYet(); }
const ConsoleTable& rendererCommands() { return noRowsYet(); }
const ConsoleTable& shadowCommands() { return noRowsYet(); }
const ConsoleTable& rendererUserCommands() { return noRowsYet(); }
const ConsoleTable& hudCommands() { return noRowsYet(); }
const ConsoleTable& consoleCommands() { return noRowsYet(); }
const ConsoleTable& consoleUserCommands() { return noRowsYet(); }
const ConsoleTable& soundCommands() { return noRowsYet(); }
const ConsoleTable& playerCommands() { return noRowsYet(); }
const ConsoleTable& menuCommands() { return noRowsYet(); }
const ConsoleTable& varsCommands() { return noRowsYet(); }

std::span<const CommandSlot> gameModuleCommandSlots() { return kGameModuleSlots; }

const tal2::ConsoleObjectList& gameModuleCommands() {
    static const tal2::ConsoleObjectList list = bindings::collectCommands(gameModuleCommandSlots());
    return list;
}

}  // namespace quor::gw::commands
