// The game commands of the application object, the current game and the network manager: rules, players,
// levels and connection. So far those that the start-up files call: the server settings values and the
// current level.
#include "game/app/ServerSettingsAccess.h"
#include "game/app/SetupMapList.h"
#include "game/commands/CommandRules.h"
#include "game/commands/GameModuleCommands.h"

namespace quor::gw::commands {

namespace {

// The level, its game play mode (read as the map list reads its words) and its mod; the map list refuses a
// name that is no plain word, with an error record.
void setCurrentLevel(const std::string& level, const std::string& modeWord, const std::string& mod) {
    setupMapList()->setCurrentLevel(level, modeWord, mod);
}

}  // namespace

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
        onApplication(method("setCurrentLevel", setCurrentLevel)),
    };
    return table;
}

}  // namespace quor::gw::commands
