// The server's demo root: no menus, as the server build has no menu framework, and no options pages.
#include "tools/demo/DemoParts.h"

namespace quor::tal2::tool {

bool DemoParts::addMenus() { return true; }

// Nor default settings: the server only copies profiles and reads none of them; its start settings are the bare
// file.
bool DemoParts::addDefaultSettings() { return addFile("Mods/TARVOS/Settings/Default.con", demoStartSettings({})); }

}  // namespace quor::tal2::tool
