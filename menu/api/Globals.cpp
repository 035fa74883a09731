// The menu framework's global slots, filled by the application as it starts its menus.
#include "menu/api/IMenuManager.h"

namespace quor::tal2::menu {

IMenuManager* menuManager = nullptr;

}  // namespace quor::tal2::menu
