// The game commands of the application object, the current game and the network manager: rules, players,
// levels and connection. So far the server settings values that the start-up files set.
#include "game/app/ServerSettingsAccess.h"
#include "game/commands/CommandRules.h"
#include "game/commands/GameModuleCommands.h"

namespace quor::gw::commands {

const ConsoleTable& gameRulesCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("Game", 2),
        serverSetting("serverUnpureMods", &ServerSettingsAccess::getServerUnpureMods,
            &ServerSettingsAccess::setServerUnpureMods),
        serverSetting("objectiveAttackerTicketsMod", &ServerSettingsAccess::getObjectiveAttackerTicketsMod,
            &ServerSettingsAccess::setObjectiveAttackerTicketsMod),
        serverSetting("matchnetLANPort", &ServerSettingsAccess::getMatchnetLANPort,
            &ServerSettingsAccess::setMatchnetLANPort),
        serverSetting("matchnetPort", &ServerSettingsAccess::getMatchnetPort, &ServerSettingsAccess::setMatchnetPort),
    };
    return table;
}

}  // namespace quor::gw::commands
