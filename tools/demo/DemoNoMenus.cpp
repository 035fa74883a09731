// The server's demo root: no menus, as the server build has no menu framework.
#include "tools/demo/DemoParts.h"

namespace quor::tal2::tool {

bool DemoParts::addMenus() { return true; }

}  // namespace quor::tal2::tool
