#pragma once
// A picture whose file name a data object holds, looked up again whenever a second data object asks for a
// redraw (a value above 0, which the node sets back to 0).
#include "menu/Node.h"

namespace quor::vyne {

class Data;

class GwVariablePictureNode : public Node {
    VYNE_CLASS(GwVariablePictureNode)

public:
    // Names are read up to 255 characters.
    static constexpr int kNameSize = 256;

    bool onStream(System& system, Stream& stream) override;
    // False without a redraw request: the nodes after this one are not updated then.
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    // White over the rectangle; an untextured quad while there is no picture.
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;

    int picture = 0;
    Data* pictureName = nullptr;
    Data* redraw = nullptr;
};

}  // namespace quor::vyne
