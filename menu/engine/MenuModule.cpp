#include "menu/engine/MenuModule.h"

#include "menu/engine/MenuCommands.h"

namespace quor::tal2::menu {

bool Module::init() {
    mainConsoleObjects.registerConsoleObjects(menuCommands().objects());
    return true;
}

bool Module::close() {
    mainConsoleObjects.unregisterConsoleObjects(menuCommands().objects());
    return true;
}

}  // namespace quor::tal2::menu
