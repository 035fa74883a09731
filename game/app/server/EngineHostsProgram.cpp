// The server's rows of the engine hosts: it has neither the renderer nor the menus, so their slots stay empty.
#include "game/app/EngineHosts.h"

namespace quor::gw {

void EngineHosts::installProgramHosts(bool) {}

}  // namespace quor::gw
