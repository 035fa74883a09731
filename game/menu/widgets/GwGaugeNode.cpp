/*
 * Paints two quads, a background and a bar over it, from two streamed colours and two number
 * variables read afresh at each paint. onPaint checks its inputs, then has gaugeSize turn the
 * value into a length. Nothing is kept between paints.
 */
#include "game/menu/widgets/GwGaugeNode.h"

#include "game/menu/widgets/GwColorData.h"
#include "menu/EffectPipe.h"
#include "menu/GlyphQuad.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwGaugeNode, Node, "quor::vyne::GwGaugeNode")

bool GwGaugeNode::onStream(System& system, Stream& stream) {
    return stream.streamTyped(system, color, "color") &&
           stream.streamTyped(system, backgroundColor, "background color") &&
           stream.streamData(system, value, "Data", nullptr) &&
           stream.streamData(system, maximum, "Maximum value", nullptr) &&
           stream.streamBool(horizontal, "Horizontal align");
}

// The inset comes off both ends before scaling: a width of 104, an amount of 30 and a most of 60
// give 30 * 100 / 60 = 50. The caller must pass a nonzero most, as it is the divisor; the maximum
// tested here is the streamed variable, not that number.
float GwGaugeNode::gaugeSize(const Coordinate2& size, float amount, float most) const {
    if (!maximum)
        return 0.0f;
    return amount * ((horizontal ? size.x : size.y) - 2.0f * kInset) / most;
}

float GwGaugeNode::calculateCursorRectangleFromNodeRect(Rectangle& rectangle, float amount, float most) const {
    const float length = gaugeSize(rectangle.size, amount, most);
    if (horizontal)
        rectangle.size.x = length;
    else
        rectangle.size.y = length;
    return length;
}

void GwGaugeNode::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    if (!color || !backgroundColor || !maximum)
        return;
    const float most = maximum->value(system);
    // Written as a negation so that NaN is refused along with zero and negative maxima, ahead of
    // the division in gaugeSize.
    if (!(most > 0.0f))
        return;
    const float left = rectangle.position.x + kInset, top = rectangle.position.y + kInset;
    const float right = rectangle.position.x + rectangle.size.x - kInset;
    const float bottom = rectangle.position.y + rectangle.size.y - kInset;
    const float z = rectangle.depth;
    PaintData background = GlyphQuad::quad(left, top, right, bottom, z, backgroundColor->color(), clip);
    pipe.picturePaint(system, 0, background);
    if (!value)
        return;
    const float length = gaugeSize(rectangle.size, value->value(system), most);
    // A vertical bar starts on the bottom edge and reaches up.
    PaintData bar = horizontal ? GlyphQuad::quad(left, top, left + length, bottom, z, color->color(), clip)
                               : GlyphQuad::quad(left, bottom, right, bottom - length, z, color->color(), clip);
    pipe.picturePaint(system, 0, bar);
}

}  // namespace quor::vyne
