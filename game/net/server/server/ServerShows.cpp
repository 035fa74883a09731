// The server program has no local player and no menus: nothing is shown.
#include "game/net/ServerShows.h"

namespace quor::gw {

void showLocalHit(int, float) {}

void showFlagMessage(int, quor::tal2::world::IPlayer*) {}

}  // namespace quor::gw
