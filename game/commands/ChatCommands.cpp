// The chat slot: the game's chat settings (commands/client/ChatRows.cpp), then the two network ports.
#include "game/app/SetupMapList.h"
#include "game/commands/CommandForms.h"
#include "game/commands/GameModuleCommands.h"

namespace quor::gw::commands {

namespace {

// The game port and the matchmaking query port of the server settings, as a console line.
void showPorts() { setupMapList()->starts().showPorts(); }

}  // namespace

const ConsoleTable& chatCommands() {
    static const ConsoleTable table{joinRows({
        chatFormRows(),
        {onApplication(method("showPorts", showPorts))},
    })};
    return table;
}

}  // namespace quor::gw::commands
