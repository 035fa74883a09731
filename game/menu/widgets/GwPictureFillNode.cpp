/*
 * Paints a gauge as two full-size pictures, the second cut to the part that the value fills. Each
 * node's onPaint first checks its pictures, its maximum and, where it has one, its size, then
 * hands over to the shared paintFill. That calls back into the node's own gaugeSize for the fill
 * length, so the three kinds differ only in how they measure and where their pictures come from.
 */
#include "game/menu/widgets/GwPictureFillNode.h"

#include "menu/Data.h"
#include "menu/EffectPipe.h"
#include "menu/GlyphQuad.h"
#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwPictureFillNode, EffectNode, "quor::vyne::GwPictureFillNode")
VYNE_DEFINE_CLASS(GwVariablePictureFillNode, EffectNode, "quor::vyne::GwVariablePictureFillNode")
VYNE_DEFINE_CLASS(GwVariablePictureFillNode2, EffectNode, "quor::vyne::GwVariablePictureFillNode2")

void PictureFill::calculateCursorRectangleFromNodeRect(Rectangle& rectangle, float amount, float most) const {
    // Only the size changes here; a horizontal fill therefore always starts at the node's left
    // edge, and paintFill moves a vertical one.
    const float length = gaugeSize(rectangle.size, amount, most);
    if (horizontal)
        rectangle.size.x = length;
    else
        rectangle.size.y = length;
}

// The gaugeSize methods divide by this value, so each onPaint has to pass this check before
// paintFill.
bool PictureFill::positiveMaximum(System& system, float& most) const {
    if (!maximum)
        return false;
    most = maximum->value(system);
    return most > 0.0f;
}

void PictureFill::paintFill(System& system, EffectPipe& pipe, const Rectangle& node, Rectangle* clip, int picture,
    int fillPicture, float most, float span) {
    const Color white{1, 1, 1, 1};
    const float left = node.position.x, top = node.position.y;
    const float right = left + node.size.x, bottom = top + node.size.y;
    PaintData whole = GlyphQuad::quad(left, top, right, bottom, node.depth, white, clip);
    pipe.picturePaint(system, picture, whole);

    Rectangle filled = node;
    calculateCursorRectangleFromNodeRect(filled, valueOr(system, value, 0.0f), most);
    // With the top at 100, height and span 50 and a fill of 20, true gives 130 to 150 and false
    // gives 100 to 120.
    if (!horizontal)
        filled.position.y = fillOrder ? top + span - filled.size.y : top + node.size.y - span;
    // The quad keeps the node's full size and the filled part serves as its clip, so the picture
    // is uncovered rather than squeezed as the value changes.
    PaintData fill = GlyphQuad::quad(left, top, right, bottom, node.depth, white, &filled);
    pipe.picturePaint(system, fillPicture, fill);
}

bool GwPictureFillNode::onStream(System& system, Stream& stream) {
    // The effect node's own "Effect" is not part of these kinds.
    return Node::onStream(system, stream) && stream.streamPicture(system, picture, "Picture") &&
           stream.streamPicture(system, fillPicture, "Fill picture") &&
           stream.streamData(system, value, "Data", nullptr) &&
           stream.streamData(system, maximum, "Maximum value", nullptr) &&
           stream.streamBool(horizontal, "Horizontal align") && stream.streamBool(fillOrder, "Fill order");
}

// A node 104 wide with 25 of 100 fills 25 x 100 / 100 = 25 units.
float GwPictureFillNode::gaugeSize(const Coordinate2& extent, float amount, float most) const {
    if (!maximum)
        return 0.0f;
    return horizontal ? amount * (extent.x - 4.0f) / most : amount * extent.y / most;
}

void GwPictureFillNode::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    float most = 0.0f;
    if (picture && fillPicture && positiveMaximum(system, most))
        paintFill(system, pipe, rectangle, clip, picture, fillPicture, most, rectangle.size.y);
}

bool GwVariablePictureFillNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamPicture(system, picture, "Picture") &&
           stream.streamPicture(system, fillPicture, "Fill picture") &&
           stream.streamData(system, value, "Data", nullptr) &&
           stream.streamData(system, maximum, "Maximum value", nullptr) && stream.streamInt(size, "Size") &&
           stream.streamBool(horizontal, "Horizontal align") && stream.streamBool(fillOrder, "Fill order");
}

// The node's extent plays no part: size 40 with 3 of 4 fills 30 units.
float GwVariablePictureFillNode::gaugeSize(const Coordinate2&, float amount, float most) const {
    return maximum ? amount * float(size) / most : 0.0f;
}

void GwVariablePictureFillNode::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip,
    EffectPipe& pipe) {
    float most = 0.0f;
    // A size below 1 hides the whole gauge, the base picture included.
    if (picture && fillPicture && size >= 1 && positiveMaximum(system, most))
        paintFill(system, pipe, rectangle, clip, picture, fillPicture, most, float(size));
}

bool GwVariablePictureFillNode2::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamData(system, pictureName, "Picture", nullptr) &&
           stream.streamData(system, fillPictureName, "Fill picture", nullptr) &&
           stream.streamData(system, value, "Data", nullptr) &&
           stream.streamData(system, maximum, "Maximum value", nullptr) &&
           stream.streamData(system, size, "Size", nullptr) && stream.streamBool(horizontal, "Horizontal align") &&
           stream.streamBool(fillOrder, "Fill order");
}

// Relies on sizeValue, which onPaint must refresh before paintFill gets here; until the first such
// paint it is 0 and so is the length.
float GwVariablePictureFillNode2::gaugeSize(const Coordinate2&, float amount, float most) const {
    return maximum && size ? amount * sizeValue / most : 0.0f;
}

void GwVariablePictureFillNode2::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip,
    EffectPipe& pipe) {
    float most = 0.0f;
    if (!pictureName || !fillPictureName || !size || !positiveMaximum(system, most))
        return;
    sizeValue = size->value(system);
    // Written as a negated comparison so that a NaN is turned away too.
    if (!(sizeValue > 0.0f))
        return;
    // One buffer serves both names, so the first handle must be fetched before the second name
    // overwrites it.
    char name[kNameSize] = "";
    pictureName->stringCopy(system, name, kNameSize);
    picture = system.pictureHandle(name);
    fillPictureName->stringCopy(system, name, kNameSize);
    fillPicture = system.pictureHandle(name);
    paintFill(system, pipe, rectangle, clip, picture, fillPicture, most, sizeValue);
}

}  // namespace quor::vyne
