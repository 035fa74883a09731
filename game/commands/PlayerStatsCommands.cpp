// The player statistics commands: the reading half of the statistics scripts. A campaign level's file and
// the campaign file are one "playerStats.set..." line per value, and running them fills the root menu's
// statistics record (game/api/GwMenu.h). A level file's lines setCurrentLevel, setCampaignScores,
// setMissionNr, setObjectives and setObjectiveTKs name members this object does not have: the console
// reports each of them, and the record has no field for them.
#include "game/api/GwMenu.h"
#include "game/commands/CommandRules.h"
#include "game/commands/GameModuleCommands.h"

namespace quor::gw::commands {

namespace {

using Count = void (GwMenu::*)(int);
using NamedCount = void (GwMenu::*)(const std::string&, unsigned short);

ConsoleRow count(const char* name, Count setter) { return onRootMenu(method(name, on(rootMenu, setter))); }

// A template's count: its low 16 bits, as the record keeps them (70000 is 4464, -1 is 65535).
ConsoleRow namedCount(const char* name, NamedCount setter) {
    return onRootMenu(method(name, [setter](const std::string& templateName, int value) {
        if (GwMenu* menu = rootMenu())
            (menu->*setter)(templateName, static_cast<unsigned short>(value));
    }));
}

}  // namespace

const ConsoleTable& playerStatsCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("PlayerStats", 2),
        count("setDeaths", &GwMenu::setDeaths),
        count("setKills", &GwMenu::setKills),
        count("setCaptures", &GwMenu::setCaptures),
        count("setDefences", &GwMenu::setDefences),
        count("setAttacks", &GwMenu::setAttacks),
        count("setTKs", &GwMenu::setTKs),
        count("setScore", &GwMenu::setScore),
        count("setVictoryType", &GwMenu::setVictoryType),
        count("setWinner", &GwMenu::setWinner),
        namedCount("setVehicleDestroyed", &GwMenu::setVehicleDestroyed),
        namedCount("setBulletsFired", &GwMenu::setBulletsFired),
        namedCount("setBulletsGivingDamage", &GwMenu::setBulletsGivingDamage),
        count("setFirstPlace", &GwMenu::setFirstPlace),
        count("setSecondPlace", &GwMenu::setSecondPlace),
        count("setThirdPlace", &GwMenu::setThirdPlace),
        count("setTotDeaths", &GwMenu::setTotDeaths),
        count("setTotKills", &GwMenu::setTotKills),
        count("setTotCaptures", &GwMenu::setTotCaptures),
        count("setTotDefences", &GwMenu::setTotDefences),
        count("setTotAttacks", &GwMenu::setTotAttacks),
        count("setTotTKs", &GwMenu::setTotTKs),
        count("setTotScore", &GwMenu::setTotScore),
        namedCount("setTotVehicleDestroyed", &GwMenu::setTotVehicleDestroyed),
        namedCount("setTotBulletsFired", &GwMenu::setTotBulletsFired),
        namedCount("setTotBulletsGivingDamage", &GwMenu::setTotBulletsGivingDamage),
    };
    return table;
}

}  // namespace quor::gw::commands
