#pragma once
// The sun's lens flare as the game's frame draws it: its sprites placed on the screen from where the sun
// stands in the view, drawn over the world after its translucent pass. Empty where nothing draws.
namespace quor::tal2::rend {
class IRenderView;
}

namespace quor::tal2::fx {

class ISunFlare {
public:
    // Nothing while lens flares are off, no sun flare is registered or the sun is not on the screen.
    virtual void drawSunFlare(rend::IRenderView* view) = 0;

protected:
    ~ISunFlare() = default;
};

extern ISunFlare* sunFlare;

}  // namespace quor::tal2::fx
