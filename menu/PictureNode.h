#pragma once
// The plain drawing nodes: a picture filling the node's rectangle, and the text of a data laid out by a
// style. What they draw goes down the effect pipe.
#include "menu/Node.h"

namespace quor::vyne {

class Data;
class Style;

class PictureNode : public Node {
    VYNE_CLASS(PictureNode)

public:
    explicit PictureNode(int picture = 0) : picture(picture) {}
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    bool onStream(System& system, Stream& stream) override;

    // The picture stretched over the rectangle, white and opaque, blended by its alpha.
    static void paintPicture(System& system, EffectPipe& pipe, int picture, const Rectangle& rectangle,
        Rectangle* clip);

    int picture;
};

// Draws nothing without a string; without a style of its own it takes the System's.
class TextNode : public Node {
    VYNE_CLASS(TextNode)

public:
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    bool onStream(System& system, Stream& stream) override;

    Style* style = nullptr;
    Data* string = nullptr;
};

void registerPictureNodeClasses();

}  // namespace quor::vyne
