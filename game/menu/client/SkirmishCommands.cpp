/*
 * Builds the console table that forwards skirmish commands to the skirmish settings. The rows take
 * the address of the global skirmishSettings pointer, so building the table needs no page and a
 * page replaced later is still found. The table is made on the first call and shared afterwards.
 */
#include "game/api/ISinglePlayerPages.h"
#include "game/menu/client/SinglePlayerCommands.h"

namespace quor::gw::menu {

const tal2::console::ConsoleTable& skirmishCommands() {
    using namespace tal2::console;
    using S = ISkirmishSettings;
    static const ConsoleTable table{
        tal2::SetConsoleClassDefaults("Game", 2),
        method("setSkirmishAiSkill", on(&skirmishSettings, &S::setSkirmishAiSkill)).dynamic(),
        method("setSkirmishBotRatio", on(&skirmishSettings, &S::setSkirmishBotRatio)).dynamic(),
        method("setSkirmishNrOfLives", on(&skirmishSettings, &S::setSkirmishNrOfLives)).dynamic(),
        method("setSavedSkirmishMap", on(&skirmishSettings, &S::setSavedSkirmishMap)).dynamic(),
        method("setSkirmishTeam", on(&skirmishSettings, &S::setSkirmishTeam)).dynamic(),
        method("setSkirmishDifficulty", on(&skirmishSettings, &S::setSkirmishDifficulty)).dynamic(),
    };
    return table;
}

}  // namespace quor::gw::menu
