// The root menu as each group of its callers outside the menus reaches it: the one gwMenu slot, seen through
// that group's interface.
#include "game/api/GwMenu.h"

namespace quor::gw {

IMenuFrame* menuFrame() { return gwMenu; }
IMenuChat* menuChat() { return gwMenu; }
IMenuWorld* menuWorld() { return gwMenu; }
IMenuNotices* menuNotices() { return gwMenu; }
IMenuConsole* menuConsole() { return gwMenu; }

}  // namespace quor::gw
