/*
 * Gives the rest of the chain a new rectangle in each pass: the ReshapingNode overrides call the
 * virtual handedOn() and pass its result to Node's method of the same name. The two concrete nodes
 * supply that rectangle and stream the data it is made from.
 */
#include "menu/engine/CurserNode.h"

#include "menu/Data.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(CurserNode, Node, "quor::vyne::CurserNode")
VYNE_DEFINE_CLASS(ScaleNode, Node, "quor::vyne::ScaleNode")

void ReshapingNode::iterateIterator(System& system, Mode& mode, Rectangle& rectangle, Iterator& iterator) {
    // The result goes into a local, so the caller's rectangle stays as it was.
    Rectangle r = handedOn(system, rectangle);
    Node::iterateIterator(system, mode, r, iterator);
}

void ReshapingNode::iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    Rectangle r = handedOn(system, rectangle);
    Node::iteratePaint(system, mode, r, clip, pipe);
}

bool ReshapingNode::iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    Rectangle r = handedOn(system, rectangle);
    return Node::iterateUpdate(system, mode, r, seconds);
}

Rectangle CurserNode::handedOn(System& system, const Rectangle& r) {
    const float w = valueOr(system, width, 1), h = valueOr(system, height, 1);
    const float px = valueOr(system, x, 0), py = valueOr(system, y, 0);
    // Width and height are in the rectangle's own units, x and y are fractions of it. In a 200 x
    // 100 rectangle at (100, 50), a 20 x 10 box at (0.5, 0.5) starts at (190, 95).
    return Rectangle{{r.position.x + px * r.size.x - w / 2, r.position.y + py * r.size.y - h / 2}, {w, h}, 0};
}

bool CurserNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamData(system, width, "Width", nullptr) &&
           stream.streamData(system, height, "Height", nullptr) && stream.streamData(system, x, "X", nullptr) &&
           stream.streamData(system, y, "Y", nullptr);
}

Rectangle ScaleNode::handedOn(System& system, const Rectangle& r) {
    // The position stays, so the rectangle shrinks or grows from there and not about its centre.
    return Rectangle{r.position,
        {r.size.x * valueOr(system, widthScale, 1), r.size.y * valueOr(system, heightScale, 1)}, 0};
}

bool ScaleNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamData(system, widthScale, "Width scale", nullptr) &&
           stream.streamData(system, heightScale, "Height scale", nullptr);
}

void registerCurserNodeClasses() {
    CurserNode::absoluteClass();
    ScaleNode::absoluteClass();
}

}  // namespace quor::vyne
