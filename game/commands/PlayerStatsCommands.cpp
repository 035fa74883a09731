// The player statistics commands: the reading half of the statistics scripts. A campaign level's file and
// the campaign file are one "playerStats.set..." line per value, and running them fills the root menu's
// statistics record (game/api/MenuPlayerStats.h). A level file's lines setCurrentLevel, setCampaignScores,
// setMissionNr, setObjectives and setObjectiveTKs name members this object does not have: the console
// reports each of them, and the record has no field for them.
#include "game/api/IMenuConsole.h"
#include "game/commands/CommandRules.h"
#include "game/commands/GameModuleCommands.h"

namespace quor::gw::commands {

namespace {

using Count = void (IMenuConsole::*)(int);
using NamedCount = void (IMenuConsole::*)(const std::string&, unsigned short);

ConsoleRow count(const char* name, Count setter) { return onRootMenu(method(name, on(rootMenu, setter))); }

// A template's count: its low 16 bits, as the record keeps them (70000 is 4464, -1 is 65535).
ConsoleRow namedCount(const char* name, NamedCount setter) {
    return onRootMenu(method(name, [setter](const std::string& templateName, int value) {
        if (IMenuConsole* menu = rootMenu())
            (menu->*setter)(templateName, static_cast<unsigned short>(value));
    }));
}

}  // namespace

const ConsoleTable& playerStatsCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("PlayerStats", 2),
        count("setDeaths", &IMenuConsole::setDeaths),
        count("setKills", &IMenuConsole::setKills),
        count("setCaptures", &IMenuConsole::setCaptures),
        count("setDefences", &IMenuConsole::setDefences),
        count("setAttacks", &IMenuConsole::setAttacks),
        count("setTKs", &IMenuConsole::setTKs),
        count("setScore", &IMenuConsole::setScore),
        count("setVictoryType", &IMenuConsole::setVictoryType),
        count("setWinner", &IMenuConsole::setWinner),
        namedCount("setVehicleDestroyed", &IMenuConsole::setVehicleDestroyed),
        namedCount("setBulletsFired", &IMenuConsole::setBulletsFired),
        namedCount("setBulletsGivingDamage", &IMenuConsole::setBulletsGivingDamage),
        count("setFirstPlace", &IMenuConsole::setFirstPlace),
        count("setSecondPlace", &IMenuConsole::setSecondPlace),
        count("setThirdPlace", &IMenuConsole::setThirdPlace),
        count("setTotDeaths", &IMenuConsole::setTotDeaths),
        count("setTotKills", &IMenuConsole::setTotKills),
        count("setTotCaptures", &IMenuConsole::setTotCaptures),
        count("setTotDefences", &IMenuConsole::setTotDefences),
        count("setTotAttacks", &IMenuConsole::setTotAttacks),
        count("setTotTKs", &IMenuConsole::setTotTKs),
        count("setTotScore", &IMenuConsole::setTotScore),
        namedCount("setTotVehicleDestroyed", &IMenuConsole::setTotVehicleDestroyed),
        namedCount("setTotBulletsFired", &IMenuConsole::setTotBulletsFired),
        namedCount("setTotBulletsGivingDamage", &IMenuConsole::setTotBulletsGivingDamage),
    };
    return table;
}

}  // namespace quor::gw::commands
