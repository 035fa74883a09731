// The local human player, and his camera while he mans an artillery position (the scout view's, ScoutView.h).
#include "game/rules/ControlObjectAbove.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/Game.h"
#include "world/api/ICameraObject.h"
#include "world/api/IPlayer.h"

namespace quor::gw {

using namespace quor::tal2;

GWPlayer* Game::localHumanPlayer() {
    return world::playerManager ? asGWPlayer(world::playerManager->getLocalHumanPlayer()) : nullptr;
}

world::ICameraObject* Game::artilleryCamera() {
    GWPlayer* local = localHumanPlayer();
    world::IPlayerControlObject* pco = local ? controlObjectAbove(local->getVehicle()) : nullptr;
    return pco && pco->getArtPos() ? local->getCamera() : nullptr;
}

}  // namespace quor::gw
