// The menu layer's module: its commands (the server's: the level-information ones), registered while it runs.
#include "core/ModuleBase.h"
#include "game/api/GameModules.h"
#include "game/menu/MenuModuleCommands.h"

namespace quor::gw::menu {

namespace {

struct MenuParts : quor::tal2::ModuleParts {
    static const quor::tal2::ConsoleObjectList& commands() { return menuModuleCommands(); }
};

}  // namespace

quor::tal2::IModule* newMenuModule() { return new quor::tal2::ModuleOf<MenuParts>(); }

}  // namespace quor::gw::menu
