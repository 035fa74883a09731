/*
 * Builds the crosshair anew on each paint from four numbers and two colours, so a change in a
 * variable shows without any update step. The numbers are read once, before the table of quads is
 * filled, which keeps the arms and outlines of one paint in agreement. The table is then painted
 * in order, arms first.
 */
#include "game/menu/widgets/GwCrosshairNode.h"

#include "game/menu/widgets/GwColorData.h"
#include "menu/EffectPipe.h"
#include "menu/GlyphQuad.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwCrosshairNode, Node, "quor::vyne::GwCrosshairNode")

bool GwCrosshairNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamData(system, radius, "Radius", nullptr) &&
           stream.streamData(system, thickness, "Thickness", nullptr) &&
           stream.streamData(system, outlineThickness, "outline thickness", nullptr) &&
           stream.streamData(system, deviation, "Deviation", nullptr) && stream.streamTyped(system, color, "color") &&
           stream.streamTyped(system, outlineColor, "outline");
}

void GwCrosshairNode::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    if (!thickness || !outlineThickness || !radius || !deviation || !color || !outlineColor)
        return;
    const Color arm{color->getRed(), color->getGreen(), color->getBlue(), color->getAlpha()};
    const Color outline{outlineColor->getRed(), outlineColor->getGreen(), outlineColor->getBlue(),
        outlineColor->getAlpha()};
    const float d = deviation->value(system), t = thickness->value(system);
    const float o = outlineThickness->value(system), r = radius->value(system);
    const float x = rectangle.position.x, y = rectangle.position.y;
    const float right = x + rectangle.size.x, bottom = y + rectangle.size.y;
    // For a 100 by 100 node at 0, 0 with radius 10, deviation 5, thickness 2 and outline 1, the
    // left arm runs from x -5 to 40 and y 50 to 52, and its outline from y 52 to 53. The right arm
    // runs from x 60 to 105.
    const float cx = x + rectangle.size.x / 2.0f, cy = y + rectangle.size.y / 2.0f;
    // Left, right, lower, upper: the arms lie below and right of the centre lines, their outlines below and right.
    const float quads[8][4] = {
        {x - d, cy, cx - r, cy + t},
        {cx + r, cy, right + d, cy + t},
        {cx, cy + r, cx + t, bottom + d},
        {cx, y - d, cx + t, cy - r},
        {x - d, cy + t, cx - r, cy + t + o},
        {cx + r, cy + t, right + d, cy + t + o},
        {cx + t, cy + r, cx + t + o, bottom + d},
        {cx + t, y - d, cx + t + o, cy - r},
    };
    for (int i = 0; i < 8; ++i) {
        const float* q = quads[i];
        // The position in the table picks the colour: entries 0 to 3 are arms, 4 to 7 outlines.
        // Reordering the table must keep that split.
        PaintData data = GlyphQuad::quad(q[0], q[1], q[2], q[3], 0.0f, i < 4 ? arm : outline, clip);
        pipe.picturePaint(system, 0, data);
    }
}

}  // namespace quor::vyne
