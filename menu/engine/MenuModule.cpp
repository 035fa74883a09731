#include "menu/engine/MenuModule.h"

#include "core/ConsoleObjects.h"
#include "menu/api/MenuModules.h"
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

IModule* newMenuModule() { return new Module(); }

}  // namespace quor::tal2::menu
