#include "fx/effects/EffectCommandSlots.h"

namespace quor::tal2::fx {

// The server's lens flares have no entries to script and draw nothing: their groups hold no command.
const ConsoleTable& lensFlareTemplateCommands() {
    static const ConsoleTable table{SetConsoleClassDefaults("ObjectTemplate", 2)};
    return table;
}

const ConsoleTable& lensFlareCommands() {
    static const ConsoleTable table{SetConsoleClassDefaults("lensFlare", 2)};
    return table;
}

const ConsoleTable& lensFlareObjectCommands() {
    static const ConsoleTable table{SetConsoleClassDefaults("Object", 2)};
    return table;
}

}  // namespace quor::tal2::fx
