// The listen server's host sees his own hits and the flag messages on the menus.
#include "game/net/ServerShows.h"

#include "game/api/IMenuNotices.h"

namespace quor::gw {

void showLocalHit(int sector, float ratio) {
    if (IMenuNotices* menu = menuNotices())
        menu->hitFromPos(sector + 1, ratio);
}

void showFlagMessage(int message, quor::tal2::world::IPlayer* player) {
    if (IMenuNotices* menu = menuNotices())
        menu->captureTheFlag(message, player);
}

}  // namespace quor::gw
