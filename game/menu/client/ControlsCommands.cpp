/*
 * Builds the console table that forwards settings commands to the control settings held by the
 * menu pages. The row helper pairs a setter with the settings lookup function instead of an object
 * pointer, so the table can be built before the menu pages exist. It is filled once, on the first
 * call of controlsCommands, and later calls return the same table.
 */
#include "game/menu/client/ControlsCommands.h"

#include "game/api/IControlSettings.h"
#include "game/api/IMenuPages.h"

namespace quor::gw::menu {

using namespace quor::tal2::console;

namespace controls_command_rows {

// Null without menu pages as well as when they give no control settings, so the rows see one
// condition for both.
IControlSettings* settings() { return menuPages ? menuPages->getControlSettings() : nullptr; }

// A is deduced from the setter, so one helper serves setters with different argument types,
// provided they take a single argument.
template <class A>
ConsoleRow row(const char* name, void (IControlSettings::*setter)(A)) {
    return method(name, on(&settings, setter)).dynamic();
}

}  // namespace controls_command_rows

const ConsoleTable& controlsCommands() {
    using controls_command_rows::row;
    using S = IControlSettings;
    static const ConsoleTable table{
        SetConsoleClassDefaults("Game", 2),
        row("setCommonMouseSensitivity", &S::setCommonMouseSensitivity),
        row("setInfMouseSensitivity", &S::setInfMouseSensitivity),
        row("setInfMouseInvert", &S::setInfMouseInvert),
        row("setLandSeaMouseSensitivity", &S::setLandSeaMouseSensitivity),
        row("setLandSeaMouseInvert", &S::setLandSeaMouseInvert),
        row("setLandSeaKeyboardSensitivity", &S::setLandSeaKeyboardSensitivity),
        row("setAirMouseSensitivity", &S::setAirMouseSensitivity),
        row("setAirKeyboardSensitivity", &S::setAirKeyboardSensitivity),
        row("setAirMouseInvert", &S::setAirMouseInvert),
    };
    return table;
}

}  // namespace quor::gw::menu
