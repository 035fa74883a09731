#pragma once
// The local human player as the HUD elements ask for him: as a game player, or null.
#include "game/rules/GWPlayer.h"
#include "world/api/IPlayer.h"

namespace quor::gw::menu {

inline GWPlayer* localGamePlayer() {
    return tal2::world::playerManager ? asGWPlayer(tal2::world::playerManager->getLocalHumanPlayer()) : nullptr;
}

}  // namespace quor::gw::menu
