// The menu framework's global slots, filled by the application as it starts its menus.
#include "menu/api/IMenuManager.h"
#include "menu/api/MenuHost.h"

namespace quor::tal2::menu {

IMenuHost* menuHost = nullptr;
IMenuManager* menuManager = nullptr;

}  // namespace quor::tal2::menu
