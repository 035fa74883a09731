/*
 * Paints one dark quad and four white bands over it through the effect pipe, scaling their alpha
 * by the pipe's transition value.
 */
#include "game/menu/widgets/GwRectangle.h"

#include "menu/EffectPipe.h"
#include "menu/GlyphQuad.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwRectangle, Node, "quor::vyne::GwRectangle")

bool GwRectangle::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamFloat(thickness, "Thickness");
}

void GwRectangle::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle*, EffectPipe& pipe) {
    const float shown = pipe.transitionValue;
    const float x = rectangle.position.x, y = rectangle.position.y, z = rectangle.depth;
    const float right = x + rectangle.size.x, bottom = y + rectangle.size.y;
    const float f = kFrame;
    // Painted before the bands, which share its depth. At full transition its alpha is 0.4.
    PaintData panel = GlyphQuad::quad(x, y, right, bottom, z, {0, 0, 0, 0.4f * shown}, nullptr);
    pipe.picturePaint(system, 0, panel);
    const Color frame{1, 1, 1, shown};
    // The bands lie inside the rectangle's edges, so the frame adds nothing to its size. For 100
    // by 50 units at 0, 0 the right band spans x 98 to 100 and y 2 to 50.
    const float bands[4][4] = {
        {x, y, right, y + f},                // top
        {right - f, y + f, right, bottom},   // right
        {x, bottom - f, right - f, bottom},  // bottom
        {x, y + f, x + f, bottom},           // left
    };
    for (const auto& band : bands) {
        PaintData quad = GlyphQuad::quad(band[0], band[1], band[2], band[3], z, frame, nullptr);
        pipe.picturePaint(system, 0, quad);
    }
}

}  // namespace quor::vyne
