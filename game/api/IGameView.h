#pragma once
// The game's view: the one way from the application layer to the drawing, the sound and the load screen of
// game/view/. It makes the application object's render setup, which draws the frame with its overlays, shows
// the load screen and the statistics page and plays the movies (IRenderSetup), and its sound device
// (ISoundDevice). Only the game program fills the slot; in the server's build, and wherever it stays empty,
// the application has neither: no window, nothing drawn, no sound.
#include <memory>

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
};

extern IGameView* gameView;

}  // namespace quor::gw
