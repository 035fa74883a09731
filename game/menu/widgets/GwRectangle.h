#pragma once
// A darkened panel with a white frame, both fading with the menu; the frame is 2 units whatever the thickness,
// which is kept for the files alone.
#include "menu/Node.h"

namespace quor::vyne {

class GwRectangle : public Node {
    VYNE_CLASS(GwRectangle)

public:
    static constexpr float kFrame = 2.0f;

    bool onStream(System& system, Stream& stream) override;
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;

    float thickness = 1.0f;
};

}  // namespace quor::vyne
