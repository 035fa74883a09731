/*
 * Holds a picture handle that is looked up by name only on request, while painting just uses the
 * handle at hand. A new name therefore shows only after the redraw value has been raised.
 */
#include "game/menu/widgets/GwVariablePictureNode.h"

#include "menu/Data.h"
#include "menu/PictureNode.h"
#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwVariablePictureNode, Node, "quor::vyne::GwVariablePictureNode")

bool GwVariablePictureNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamData(system, pictureName, "picture str", nullptr) &&
           stream.streamData(system, redraw, "redraw", nullptr);
}

bool GwVariablePictureNode::onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    if (!redraw)
        return false;
    if (redraw->value(system) > 0.0f) {
        // Clearing the request here makes one request cause one lookup instead of one at every
        // update.
        redraw->set(system, 0.0f);
        // Starts as an empty string, so that the lookup gets a terminated name even without a name
        // object.
        char name[kNameSize] = "";
        if (pictureName)
            pictureName->stringCopy(system, name, kNameSize);
        picture = system.pictureHandle(name);
    }
    return Node::onUpdate(system, mode, rectangle, seconds);
}

void GwVariablePictureNode::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    PictureNode::paintPicture(system, pipe, picture, rectangle, clip);
}

}  // namespace quor::vyne
