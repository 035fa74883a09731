/*
 * Joins the text of up to three data into a picture name at each update and paints the picture
 * found under that name. The update leaves the handle in a field that painting reads, so a change
 * in the data shows only after the next update.
 */
#include "menu/engine/VariablePictureNode.h"

#include <string>

#include "menu/Data.h"
#include "menu/PictureNode.h"
#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(VariablePictureNode, Node, "quor::vyne::VariablePictureNode")

bool VariablePictureNode::onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    std::string name;
    // The order here is the order in the name: "icon_", "3" and ".tga" give "icon_3.tga". A part
    // that is not set adds nothing.
    for (Data* part : {firstPart, middlePart, lastPart}) {
        if (!part)
            continue;
        char buffer[kPartSize];
        part->stringCopy(system, buffer, kPartSize);
        name += buffer;
    }
    picture = system.pictureHandle(name.c_str());
    return Node::onUpdate(system, mode, rectangle, seconds);
}

void VariablePictureNode::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    PictureNode::paintPicture(system, pipe, picture, rectangle, clip);
}

bool VariablePictureNode::onStream(System& system, Stream& stream) {
    // The parts are streamed in a fixed order, and the first failure skips the rest.
    return Node::onStream(system, stream) && stream.streamData(system, firstPart, "First part", nullptr) &&
           stream.streamData(system, middlePart, "Middle part", nullptr) &&
           stream.streamData(system, lastPart, "Last part", nullptr);
}

void registerVariablePictureNodeClasses() { VariablePictureNode::absoluteClass(); }

}  // namespace quor::vyne
