/*
 * Paints the gauge as two quads of one picture, both with the node's full corners. onPaint reads
 * the maximum and the value afresh each time, so the bar follows its variables without an update
 * step. The filled length comes from gaugeSize by way of calculateCursorRectangleFromNodeRect and
 * shapes only the clip of the second quad.
 */
#include "game/menu/widgets/GwColorFillNode.h"

#include "game/menu/widgets/GwColorData.h"
#include "menu/EffectPipe.h"
#include "menu/GlyphQuad.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwColorFillNode, EffectNode, "quor::vyne::GwColorFillNode")

bool GwColorFillNode::onStream(System& system, Stream& stream) {
    // The effect node's own "Effect" is not part of this kind.
    return Node::onStream(system, stream) && stream.streamPicture(system, picture, "Picture") &&
           stream.streamData(system, value, "Data", nullptr) &&
           stream.streamData(system, maximum, "Maximum value", nullptr) &&
           stream.streamBool(horizontal, "Horizontal align") && stream.streamBool(fillOrder, "Fill order") &&
           stream.streamTyped(system, color, "Color") && stream.streamTyped(system, fillColor, "Fill color");
}

float GwColorFillNode::gaugeSize(const Coordinate2& size, float amount, float most) const {
    if (!maximum)
        return 0.0f;
    // A width of 104 with 25 out of 50 gives 25 * 100 / 50 = 50. The division needs a maximum
    // other than 0, which the caller must ensure.
    return horizontal ? amount * (size.x - 4.0f) / most : amount * size.y / most;
}

void GwColorFillNode::calculateCursorRectangleFromNodeRect(Rectangle& rectangle, float amount, float most) const {
    const float extent = gaugeSize(rectangle.size, amount, most);
    if (horizontal)
        rectangle.size.x = extent;
    else
        rectangle.size.y = extent;
}

void GwColorFillNode::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    if (!picture || !color || !fillColor || !maximum)
        return;
    const float most = maximum->value(system);
    // Written as a negation so that NaN is turned away along with 0 and negative maxima, before
    // the division.
    if (!(most > 0.0f))
        return;
    const float amount = valueOr(system, value, 0.0f);
    const float left = rectangle.position.x, top = rectangle.position.y;
    const float right = left + rectangle.size.x, bottom = top + rectangle.size.y;
    PaintData background = GlyphQuad::quad(left, top, right, bottom, rectangle.depth, color->color(), clip);
    pipe.picturePaint(system, picture, background);

    Rectangle filled = rectangle;
    calculateCursorRectangleFromNodeRect(filled, amount, most);
    // With top 10, height 80 and a filled height of 20 the clip starts at 70 and ends at the
    // bottom edge, 90.
    if (!horizontal && fillOrder)
        filled.position.y = top + rectangle.size.y - filled.size.y;
    // Only the clip shrinks, so the picture is cut off and not squeezed.
    PaintData fill = GlyphQuad::quad(left, top, right, bottom, rectangle.depth, fillColor->color(), &filled);
    pipe.picturePaint(system, picture, fill);
}

}  // namespace quor::vyne
