// The free camera's class-wide settings, commands of the static object Game.
#include "world/template/BaseTemplateCommands.h"
#include "world/template/FreeCamera.h"

namespace quor::tal2::world {

// The table is a function-local static, so it is built on the first call and later calls return
// the same object. The speeds are bound by the address of their static floats, the switch through
// its getter and setter.
const ConsoleTable& freeCameraCommands() {
    using namespace console;
    static const ConsoleTable table{
        SetConsoleClassDefaults("Game", 1),
        property("EnableFreeCamera", FreeCamera::getEnableFreeCamera, FreeCamera::setEnableFreeCamera),
        property("freeCameraBaseSpeed", &FreeCameraTemplate::m_freeCameraBaseSpeed),
        property("freeCameraSlowSpeed", &FreeCameraTemplate::m_freeCameraSlowSpeed),
        property("freeCameraFastSpeed", &FreeCameraTemplate::m_freeCameraFastSpeed),
    };
    return table;
}

}  // namespace quor::tal2::world
