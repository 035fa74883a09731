#pragma once
// Paints the picture whose name three data spell out, asked for anew at every update so the picture
// follows the data.
#include "menu/Node.h"

namespace quor::vyne {

class Data;

class VariablePictureNode : public Node {
    VYNE_CLASS(VariablePictureNode)

public:
    // Each part is read up to 255 characters.
    static constexpr int kPartSize = 256;

    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    bool onStream(System& system, Stream& stream) override;

    int picture = 0;
    Data* firstPart = nullptr;
    Data* middlePart = nullptr;
    Data* lastPart = nullptr;
};

void registerVariablePictureNodeClasses();

}  // namespace quor::vyne
