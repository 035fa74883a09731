/*
 * Copies values from data objects into a transform's position and size. Both onStream forms end
 * with readSources, so the data's values are in place before the first update, and onUpdate
 * repeats the copy. The two classes differ in which half of the rectangle they stream as data and
 * which as plain numbers.
 */
#include "game/menu/widgets/GwTransformNode.h"

#include "menu/Data.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwTransformNode, TransformNode, "quor::vyne::GwTransformNode")
VYNE_DEFINE_CLASS(GwTransformNodeSize, TransformNode, "quor::vyne::GwTransformNodeSize")

void GwTransformNode::readSources(System& system) {
    // A source that is null leaves the streamed number standing.
    if (xSource)
        position().x = xSource->value(system);
    if (ySource)
        position().y = ySource->value(system);
    if (widthSource)
        size().x = widthSource->value(system);
    if (heightSource)
        size().y = heightSource->value(system);
}

bool GwTransformNode::onStream(System& system, Stream& stream) {
    // Node's onStream is called directly, passing over TransformNode's, because the fields are
    // streamed here in an order and form of their own.
    if (!(Node::onStream(system, stream) && stream.streamData(system, xSource, "X", nullptr) &&
            stream.streamData(system, ySource, "Y", nullptr) && stream.streamFloat(size().x, "Width") &&
            stream.streamFloat(size().y, "Height") &&
            stream.streamChildNode(system, transformedNode, "Transformed node", nullptr)))
        return false;
    readSources(system);
    return true;
}

bool GwTransformNodeSize::onStream(System& system, Stream& stream) {
    if (!(Node::onStream(system, stream) && stream.streamFloat(position().x, "X") &&
            stream.streamFloat(position().y, "Y") && stream.streamData(system, widthSource, "Width", nullptr) &&
            stream.streamData(system, heightSource, "Height", nullptr) &&
            stream.streamChildNode(system, transformedNode, "Transformed node", nullptr)))
        return false;
    readSources(system);
    return true;
}

// GwTransformNodeSize inherits this; its own sources are the width and height.
bool GwTransformNode::onUpdate(System& system, Mode&, Rectangle&, float) {
    readSources(system);
    return true;
}

}  // namespace quor::vyne
