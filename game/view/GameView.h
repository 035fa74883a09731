#pragma once
// The game's view as the game program puts it in the gameView slot: it makes the render setup and the sound
// device, switches the meshes' environment maps and answers the world's and the frame's calls
// (GameViewWorld.cpp).
#include "game/api/IGameView.h"

namespace quor::gw {

class GameView final : public IGameView {
public:
    std::unique_ptr<IRenderSetup> makeRenderSetup(IGameViewHost& host) override;
    std::unique_ptr<ISoundDevice> makeSoundDevice() override;
    void setEnvMap(bool on) override;
    void setTextureMipmaps(bool on) override;
    void setTextureLoadingDisabled(bool disabled) override;
    void reloadMipmapFreeTextures() override;
    void prepareTrees() override;
    void createBillboards() override;
    void closeSky() override;
    void setWaterDeltaTime(float seconds) override;
    void setDefaultVolume(float volume) override;
    void addSoundRunTimeDirectory(const std::string& kind, const std::string& directory) override;
};

}  // namespace quor::gw
