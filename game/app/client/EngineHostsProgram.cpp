// The game's rows of the engine hosts: it has the renderer and the menus.
#include "game/app/EngineHosts.h"

namespace quor::gw {

using namespace quor::tal2;

void EngineHosts::installProgramHosts(bool on) {
    fill(rend::renderHost, on);
    fill(tal2::menu::menuHost, on);
}

}  // namespace quor::gw
