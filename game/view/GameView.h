#pragma once
// The game's view as the game program puts it in the gameView slot: it makes the render setup and the sound
// device, and switches the meshes' environment maps.
#include "game/api/IGameView.h"

namespace quor::gw {

class GameView final : public IGameView {
public:
    std::unique_ptr<IRenderSetup> makeRenderSetup(IGameViewHost& host) override;
    std::unique_ptr<ISoundDevice> makeSoundDevice() override;
    void setEnvMap(bool on) override;
};

}  // namespace quor::gw
