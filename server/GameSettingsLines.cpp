#include "server/GameSettingsLines.h"

#include "game/bindings/CommandSlots.h"
#include "game/commands/CommandRules.h"

#include <string>

namespace tarvos::ded {

namespace {

using namespace quor::gw::commands;

// A line of the game's that this program takes and leaves alone.
ConsoleRow theGames(const char* name) {
    return method(name, [](const std::string&) {});
}

// The game's rows of these names: its "Sound" settings (access 2) and the menus' "game.setProfile" (access 1).
const ConsoleTable& gameSettingsTable() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("Sound", 2),
        theGames("soundBufferCacheSize"),
        theGames("reserve2dMonoChans"),
        theGames("reserve2dStereoChans"),
        theGames("relaxHwReservations"),
        SetConsoleClassDefaults("Game", 1),
        theGames("setProfile"),
    };
    return table;
}

constexpr quor::gw::bindings::CommandSlot kSlots[] = {{"The game's settings lines", gameSettingsTable}};

}  // namespace

const quor::tal2::ConsoleObjectList& gameSettingsLines() {
    static const quor::tal2::ConsoleObjectList list = quor::gw::bindings::collectCommands(kSlots);
    return list;
}

}  // namespace tarvos::ded
