/*
 * Binds two members of the engine menu system to console property names.
 */
#include "menu/engine/MenuCommands.h"

#include "menu/engine/Tal2System.h"

namespace quor::tal2::menu {

const console::ConsoleTable& menuCommands() {
    using namespace console;
    // Built at the first call and kept, so the returned reference stays valid.
    static const ConsoleTable table{
        SetConsoleClassDefaults("Menu", 2),
        property("repeatStart", &Tal2System::m_repeatStart),
        property("repeatRate", &Tal2System::m_repeatRate),
    };
    return table;
}

}  // namespace quor::tal2::menu
