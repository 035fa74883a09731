/*
 * Paints one seat's dot as a single quad over the node's rectangle. The streamed data object holds
 * the seat states, and each paint asks it for the picture again, so a changed state shows at the
 * next paint.
 */
#include "game/menu/widgets/GwOccupiedVehicleNode.h"

#include "game/menu/widgets/GwOccupiedVehicleData.h"
#include "menu/EffectPipe.h"
#include "menu/GlyphQuad.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwOccupiedVehicleNode, Node, "quor::vyne::GwOccupiedVehicleNode")

bool GwOccupiedVehicleNode::onStream(System& system, Stream& stream) {
    // Fields are read in this order and the first failure ends the reading.
    return Node::onStream(system, stream) && stream.streamInt(seat, "Position") &&
           stream.streamBool(drawDebug, "Draw debug pic") && stream.streamTyped(system, data, "GwOccupiedVehicleData");
}

void GwOccupiedVehicleNode::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    if (!data)
        return;
    const int picture = data->getPictureHandle(system, seat);
    // Handle 0 still sends a quad, with alpha 0 to hide it.
    const Color colour = picture ? Color(1, 1, 1, 1) : Color(0, 0, 0, 0);
    const float left = rectangle.position.x, top = rectangle.position.y;
    PaintData dot =
        GlyphQuad::quad(left, top, left + rectangle.size.x, top + rectangle.size.y, rectangle.depth, colour, clip);
    pipe.picturePaint(system, picture, dot);
}

}  // namespace quor::vyne
