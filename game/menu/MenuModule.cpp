// The menu layer's module: the level-information commands, registered while it runs.
#include "core/ModuleBase.h"
#include "game/api/GameModules.h"
#include "game/menu/LevelCommands.h"

namespace quor::gw::menu {

namespace {

struct MenuParts : quor::tal2::ModuleParts {
    static const quor::tal2::ConsoleObjectList& commands() { return levelInformationCommands().objects(); }
};

}  // namespace

quor::tal2::IModule* newMenuModule() { return new quor::tal2::ModuleOf<MenuParts>(); }

}  // namespace quor::gw::menu
