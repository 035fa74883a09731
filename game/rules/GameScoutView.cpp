// The local human player's scout view while he mans an artillery position: the camera looks from a scout
// camera object in the extern-trace mode, and goes back to the view it had before. The host of a server and
// the game client share it; what they show and send around it is their own.
#include "core/Matrix4.h"
#include "game/rules/ControlObjectAbove.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/Game.h"
#include "rend/api/IRenderView.h"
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

bool Game::lookThroughScout(world::ICameraObject* camera, IObject* scout) {
    const auto scoutView = static_cast<world::CameraViewMode>(kScoutViewMode);
    camera->setExternCameraTrans(scout->getAbsoluteTransformation());
    if (camera->getViewMode() != scoutView) {
        mSavedViewMode = static_cast<int>(camera->getViewMode());
        mSavedFieldOfView = rend::renderView ? rend::renderView->getFieldOfView() : 0.0f;
    }
    return camera->setViewMode(scoutView, nullptr, false);
}

void Game::restoreSavedView(world::ICameraObject* camera) {
    if (rend::renderView)
        rend::renderView->setFieldOfView(mSavedFieldOfView);
    camera->setViewMode(static_cast<world::CameraViewMode>(mSavedViewMode), nullptr, false);
    camera->setExternCameraTrans(Mat4::getIdentity());
}

}  // namespace quor::gw
