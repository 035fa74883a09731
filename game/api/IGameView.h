#pragma once
// The game's view: the one way from the application layer to the drawing, the sound and the load screen of
// game/view/. It makes the application object's render setup, which draws the frame with its overlays, shows
// the load screen and the statistics page and plays the movies (IRenderSetup), and its sound device
// (ISoundDevice), and it answers the world loading's and the frame's few calls into the renderer, the effects
// and the sound engine. Only the game program fills the slot; in the server's build, and wherever it stays
// empty, the application has none of them: no window, nothing drawn, no sound.
#include <memory>
#include <string>

namespace quor::gw {

class IGameViewHost;
class IRenderSetup;
class ISoundDevice;

class IGameView {
public:
    virtual ~IGameView() = default;
    virtual std::unique_ptr<IRenderSetup> makeRenderSetup(IGameViewHost& host) = 0;
    virtual std::unique_ptr<ISoundDevice> makeSoundDevice() = 0;
    // The meshes' environment maps on or off, as the game's settings switch them.
    virtual void setEnvMap(bool on) = 0;

    // Textures: mip-maps for those loaded next; loading switched off for a program that draws nothing; the
    // menu's textures loaded before their archives were mounted loaded again, without mip-maps.
    virtual void setTextureMipmaps(bool on) = 0;
    virtual void setTextureLoadingDisabled(bool disabled) = 0;
    virtual void reloadMipmapFreeTextures() = 0;
    // The world: the tree renderer's billboard folder and sway, one billboard per tree template of the
    // loaded objects, the sky closed, the water's animation step (seconds).
    virtual void prepareTrees() = 0;
    virtual void createBillboards() = 0;
    virtual void closeSky() = 0;
    virtual void setWaterDeltaTime(float seconds) = 0;
    // Sound: the volume (0 to 1) of the "Default" group, and a run-time folder of the sound scripts
    // ("Language").
    virtual void setDefaultVolume(float volume) = 0;
    virtual void addSoundRunTimeDirectory(const std::string& kind, const std::string& directory) = 0;
};

extern IGameView* gameView;

}  // namespace quor::gw
