// The engine side of the menus as an engine module: no classes or singletons; it registers the console
// properties of the menu system's key repeat ("Menu.repeatStart", "Menu.repeatRate").
#include "core/ConsoleObjects.h"
#include "core/ModuleBase.h"
#include "menu/api/MenuModules.h"
#include "menu/engine/MenuCommands.h"

namespace quor::tal2::menu {

namespace {

struct MenuModuleParts : ModuleParts {
    static const ConsoleObjectList& commands() { return menuCommands().objects(); }
};

}  // namespace

IModule* newMenuModule() { return new ModuleOf<MenuModuleParts>(); }

}  // namespace quor::tal2::menu
