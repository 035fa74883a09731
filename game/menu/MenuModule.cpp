// The menu layer's module: the game's own menu commands (none in the server program), then the
// level-information commands, registered while it runs.
#include "core/ModuleBase.h"
#include "game/api/GameModules.h"
#include "game/menu/LevelCommands.h"
#include "game/menu/MenuClientCommands.h"

namespace quor::gw::menu {

namespace {

struct MenuParts : quor::tal2::ModuleParts {
    static const quor::tal2::ConsoleObjectList& commands() {
        static const quor::tal2::ConsoleObjectList list = [] {
            quor::tal2::ConsoleObjectList all;
            for (const quor::tal2::console::ConsoleTable* table : menuClientCommandTables())
                all.insert(all.end(), table->objects().begin(), table->objects().end());
            const quor::tal2::ConsoleObjectList& levels = levelInformationCommands().objects();
            all.insert(all.end(), levels.begin(), levels.end());
            return all;
        }();
        return list;
    }
};

}  // namespace

quor::tal2::IModule* newMenuModule() { return new quor::tal2::ModuleOf<MenuParts>(); }

}  // namespace quor::gw::menu
