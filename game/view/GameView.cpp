/*
 * Makes the concrete render setup and sound device, handing ownership of each to the caller, and
 * passes the environment map switch on to the mesh drawing.
 */
#include "game/view/GameView.h"

#include "game/view/RenderSetup.h"
#include "game/view/SoundDevice.h"
#include "geom/meshdraw/MeshDrawGlobals.h"

namespace quor::gw {

std::unique_ptr<IRenderSetup> GameView::makeRenderSetup(IGameViewHost& host) {
    return std::make_unique<RenderSetup>(host);
}

std::unique_ptr<ISoundDevice> GameView::makeSoundDevice() { return std::make_unique<SoundDevice>(); }

void GameView::setEnvMap(bool on) { quor::tal2::geom::setEnvMap(on); }

}  // namespace quor::gw
