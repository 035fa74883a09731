/*
 * Places a picture as large as the node's rectangle above its top by an amount read from data, and
 * passes a window with it to limit what shows. The window's height comes from the target data or,
 * without a positive target, from the fixed size.
 */
#include "game/menu/widgets/GwScrollPictureNode.h"

#include "menu/Data.h"
#include "menu/EffectPipe.h"
#include "menu/GlyphQuad.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwScrollPictureNode, EffectNode, "quor::vyne::GwScrollPictureNode")

bool GwScrollPictureNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamPicture(system, scrollPicture, "Scroll picture") &&
           stream.streamData(system, value, "Data", nullptr) &&
           stream.streamData(system, maximum, "Maximum value", nullptr) && stream.streamInt(offset, "Y offset") &&
           stream.streamInt(size, "Size") && stream.streamData(system, windowSize, "Var size", nullptr) &&
           stream.streamData(system, target, "Maintain value", nullptr) && stream.streamBool(fromBottom, "From bottom");
}

void GwScrollPictureNode::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle*, EffectPipe& pipe) {
    // Only value may be missing; it then counts as 0.
    if (!scrollPicture || !maximum || size == 0 || !windowSize || !target)
        return;
    const float most = maximum->value(system);
    // Written as a negation so that NaN is refused as well as 0, before the division below.
    if (!(most > 0.0f))
        return;
    const float x = rectangle.position.x, y = rectangle.position.y;
    const float w = rectangle.size.x, h = rectangle.size.y;
    const float amount = valueOr(system, value, 0.0f);
    const float aim = target->value(system);
    // With an amount of 50, a maximum of 100 and a height of 400 the picture moves up 200 + 10 =
    // 210 units.
    const float pictureTop = y - amount * h / most - 2.0f * (amount / 10.0f);

    float height = float(size);
    if (aim > 0.0f) {
        // A target of 100 and an amount of 50 give 2.8 x 50 + 32 = 172. Without a positive target
        // windowSize is not written.
        height = 2.8f * (aim - amount) + 32.0f;
        if (fromBottom && height < 0.0f)
            height = 0.0f;
        windowSize->set(system, height);
    }
    Rectangle window = rectangle;
    if (fromBottom) {
        // The window ends at y + size here and at y + height in the other case. With size 300,
        // offset 10 and height 172 it covers 182 to 300, against 10 to 172.
        window.position.y = y + float(offset) + height;
        window.size.y = float(size) - float(offset) - height;
    } else {
        window.position.y = y + float(offset);
        window.size.y = height - float(offset);
    }
    PaintData quad = GlyphQuad::quad(x, pictureTop, x + w, pictureTop + h, rectangle.depth, {1, 1, 1, 1}, &window);
    pipe.picturePaint(system, scrollPicture, quad);
}

}  // namespace quor::vyne
