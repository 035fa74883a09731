/*
 * Builds the console table that forwards sound commands to the sound settings. The rows are bound
 * to the global soundSettings pointer by address, so its value at construction does not matter. A
 * new command needs a setter in ISoundSettings and one row here; the table itself is built once,
 * on the first call.
 */
#include "game/api/IOptionsSettings.h"
#include "game/menu/client/OptionsCommands.h"

namespace quor::gw::menu {

const tal2::console::ConsoleTable& soundCommands() {
    using namespace tal2::console;
    using S = ISoundSettings;
    static const ConsoleTable table{
        tal2::SetConsoleClassDefaults("Game", 2),
        method("setDisableSound", on(&soundSettings, &S::setDisableSound)).dynamic(),
        method("setChannels", on(&soundSettings, &S::setChannels)).dynamic(),
        method("setLocalizedDialog", on(&soundSettings, &S::setLocalizedDialog)).dynamic(),
        method("setMasterVolume", on(&soundSettings, &S::setMasterVolume)).dynamic(),
        method("setMenuMusicVolume", on(&soundSettings, &S::setMenuMusicVolume)).dynamic(),
        method("setMusicOnOff", on(&soundSettings, &S::setMusicOnOff)).dynamic(),
        method("setSoundDetail", on(&soundSettings, &S::setSoundDetail)).dynamic(),
        method("setQuality", on(&soundSettings, &S::setQuality)).dynamic(),
        method("setHardware", on(&soundSettings, &S::setHardware)).dynamic(),
    };
    return table;
}

}  // namespace quor::gw::menu
