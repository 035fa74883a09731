#include "game/menu/MenuModule.h"

#include "game/menu/LevelCommands.h"

namespace quor::gw::menu {

bool MenuModule::init() {
    quor::tal2::mainConsoleObjects.registerConsoleObjects(levelInformationCommands().objects());
    return true;
}

bool MenuModule::close() {
    quor::tal2::mainConsoleObjects.unregisterConsoleObjects(levelInformationCommands().objects());
    return true;
}

}  // namespace quor::gw::menu
