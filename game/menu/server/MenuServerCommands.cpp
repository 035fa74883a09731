// The server's menu module commands: the level-information commands only.
#include "game/menu/LevelCommands.h"
#include "game/menu/MenuModuleCommands.h"

namespace quor::gw::menu {

const tal2::ConsoleObjectList& menuModuleCommands() { return levelInformationCommands().objects(); }

}  // namespace quor::gw::menu
