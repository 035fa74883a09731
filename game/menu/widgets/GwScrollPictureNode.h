#pragma once
// A tall picture moved up by a value inside a window, whose height follows a target value when there is one (and
// is written back to a data object for the menu to read), else is fixed.
#include "menu/EffectNode.h"

namespace quor::vyne {

class Data;

class GwScrollPictureNode : public EffectNode {
    VYNE_CLASS(GwScrollPictureNode)

public:
    bool onStream(System& system, Stream& stream) override;
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;

    int scrollPicture = 0;
    Data* value = nullptr;
    Data* maximum = nullptr;
    int offset = 0;
    int size = 0;
    Data* windowSize = nullptr;
    Data* target = nullptr;
    // The window lies below the height the target gives instead of within it.
    bool fromBottom = false;
};

}  // namespace quor::vyne
