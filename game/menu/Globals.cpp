// The menus' global slot.
#include "game/menu/api/FrontEndHost.h"

namespace quor::gw::menu {

FrontEndHost* frontEndHost = nullptr;

}  // namespace quor::gw::menu
