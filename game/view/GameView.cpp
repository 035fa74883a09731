#include "game/view/GameView.h"

#include "game/view/RenderSetup.h"

namespace quor::gw {

std::unique_ptr<IRenderSetup> GameView::makeRenderSetup(IGameViewHost& host) {
    return std::make_unique<RenderSetup>(host);
}

}  // namespace quor::gw
