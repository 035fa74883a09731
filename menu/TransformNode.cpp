/*
 * The iterator, paint and update passes arrive with a rectangle, and these nodes hand an altered
 * copy further down, leaving the caller's own as it was. TransformNode splits a pass in two: the
 * child chain gets the new rectangle and mChildMode, then the rest of the chain gets the rectangle
 * and mode that came in. TranslateNode and ZoomNode have no child chain and alter what the rest of
 * the chain sees. Each class derives its rectangle in one helper shared by its passes, so that
 * painting and searching agree on where things lie.
 */
#include "menu/TransformNode.h"

#include "menu/Button.h"
#include "menu/Data.h"
#include "menu/Iterator.h"
#include "menu/ModeLink.h"
#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(TransformNode, Node, "quor::vyne::TransformNode")
VYNE_DEFINE_CLASS(WindowNode, TransformNode, "quor::vyne::WindowNode")
VYNE_DEFINE_CLASS(DragWindowNode, WindowNode, "quor::vyne::DragWindowNode")
VYNE_DEFINE_CLASS(TranslateNode, Node, "quor::vyne::TranslateNode")
VYNE_DEFINE_CLASS(ZoomNode, Node, "quor::vyne::ZoomNode")

void TransformNode::setNextNode(int index, Node* node) {
    // Slot 0 is the rest of the chain and slot 1 the child chain; other indices are ignored.
    if (index == 0)
        Node::setNextNode(0, node);
    else if (index == 1)
        transformedNode = node;
}

Rectangle TransformNode::transformed(const Rectangle& rectangle) const {
    // The copy keeps the depth. Under a rectangle at (100, 50), a position of (10, 5) with the
    // default size gives (110, 55) and 20 by 20, whatever size the rectangle above has.
    Rectangle t = rectangle;
    t.position.x += mPosition.x;
    t.position.y += mPosition.y;
    t.size = mSize;
    return t;
}

void TransformNode::iterateIterator(System& system, Mode& mode, Rectangle& rectangle, Iterator& iterator) {
    Rectangle t = transformed(rectangle);
    // The child chain goes first, so a search that counts gives what is inside lower indices than
    // what follows this node.
    iterator.iterateChild(system, transformedNode, t, mChildMode);
    Node::iterateIterator(system, mode, rectangle, iterator);
}

void TransformNode::iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    Rectangle t = transformed(rectangle);
    onPaint(system, mode, t, clip, pipe);
    if (transformedNode) {
        // link lasts for this block only: the child paints through its pipe, and the rest of the
        // chain goes back to the pipe passed in.
        ModeLink link(system, this, mChildMode, pipe);
        transformedNode->iteratePaint(system, mChildMode, t, clip, link.pipe());
    }
    if (next())
        next()->iteratePaint(system, mode, rectangle, clip, pipe);
}

bool TransformNode::iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    Rectangle t = transformed(rectangle);
    // Both are needed, so a child under the pointer does not ask for focus while the mode around
    // it is not inside.
    const bool wantFocus = mode.inside() && t.contains(system.pointerPosition());
    // Updated before the child chain runs, so that the chain sees this pass's mode and not the
    // previous one's.
    mChildMode.update(system, transformedNode, this, t, seconds, wantFocus, mode.state() >= Mode::NORMAL);
    // A false from the child chain ends the pass, and the rest of the chain gets no update.
    if (transformedNode && !transformedNode->iterateUpdate(system, mChildMode, t, seconds))
        return false;
    return Node::iterateUpdate(system, mode, rectangle, seconds);
}

void TransformNode::iterateFlushCache() {
    if (transformedNode)
        transformedNode->iterateFlushCache();
    Node::iterateFlushCache();
}

bool TransformNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && mPosition.stream(stream, "X", "Y") &&
           mSize.stream(stream, "Width", "Height") &&
           stream.streamChildNode(system, transformedNode, "Transformed node", nullptr);
}

bool DragWindowNode::onButtonPress(System& system, Rectangle&, Mode&, int button, int, int) {
    if (button != Button::SELECT)
        return false;
    mDragOrigin = system.pointerPosition();
    mDragging = true;
    return true;
}

bool DragWindowNode::onButtonRelease(System&, Rectangle&, Mode&, int button, int) {
    // Releasing another button during a drag leaves the drag running.
    if (button != Button::SELECT)
        return false;
    mDragging = false;
    return true;
}

bool DragWindowNode::follow(System& system) {
    if (!mDragging)
        return false;
    // Each step adds the pointer's movement since the last one. Pressed at (50, 50) and moved to
    // (53, 48), the window shifts by (3, -2); a further move to (55, 48) adds (2, 0). If
    // mDragOrigin did not move along, the first step would be added again.
    const Coordinate2 p = system.pointerPosition();
    position().x += p.x - mDragOrigin.x;
    position().y += p.y - mDragOrigin.y;
    mDragOrigin = p;
    return true;
}

bool DragWindowNode::onPointerMove(System& system, Rectangle&, Mode&) { return follow(system); }

// A quick pointer can leave the window between two moves; the window still follows it until SELECT
// is released.
bool DragWindowNode::onPointerMoveOutside(System& system, Rectangle&, Mode&) { return follow(system); }

Rectangle TranslateNode::shifted(System& system, const Rectangle& rectangle) const {
    // Size and depth stay as they are; 0 is the fallback for an axis without a value.
    Rectangle s = rectangle;
    s.position.x += valueOr(system, xData, 0);
    s.position.y += valueOr(system, yData, 0);
    return s;
}

void TranslateNode::iterateIterator(System& system, Mode&, Rectangle& rectangle, Iterator& iterator) {
    Rectangle s = shifted(system, rectangle);
    // The incoming mode is not passed on: what follows runs under mMode, as it does when painting
    // and updating.
    Node::iterateIterator(system, mMode, s, iterator);
}

void TranslateNode::iteratePaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    Rectangle s = shifted(system, rectangle);
    ModeLink link(system, this, mMode, pipe);
    Node::iteratePaint(system, mMode, s, clip, link.pipe());
}

bool TranslateNode::iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    Rectangle s = shifted(system, rectangle);
    const bool wantFocus = mode.inside() && rectangle.contains(system.pointerPosition());
    mMode.update(system, next(), this, s, seconds, wantFocus, mode.state() >= Mode::NORMAL);
    return Node::iterateUpdate(system, mMode, s, seconds);
}

bool TranslateNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamData(system, xData, "X", nullptr) &&
           stream.streamData(system, yData, "Y", nullptr);
}

Rectangle ZoomNode::zoomed(System& system, const Rectangle& rectangle) const {
    Rectangle z = rectangle;
    // Added to the depth that came in, so zoom nodes in one chain add up: a depth of 3 and a datum
    // of 2 give 5.
    z.depth += valueOr(system, zData, 0);
    return z;
}

void ZoomNode::iterateIterator(System& system, Mode& mode, Rectangle& rectangle, Iterator& iterator) {
    if (!next())
        return;
    Rectangle z = zoomed(system, rectangle);
    Node::iterateIterator(system, mode, z, iterator);
}

void ZoomNode::iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    if (!next())
        return;
    Rectangle z = zoomed(system, rectangle);
    // The mode and pipe go on unchanged, since this node has no Mode of its own and so needs no
    // ModeLink.
    next()->iteratePaint(system, mode, z, clip, pipe);
}

bool ZoomNode::iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    // True lets the caller carry on; false would end its pass, as in TransformNode.
    if (!next())
        return true;
    Rectangle z = zoomed(system, rectangle);
    return next()->iterateUpdate(system, mode, z, seconds);
}

bool ZoomNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamData(system, zData, "Z", nullptr);
}

void registerTransformNodeClasses() {
    TransformNode::absoluteClass();
    WindowNode::absoluteClass();
    DragWindowNode::absoluteClass();
    TranslateNode::absoluteClass();
    ZoomNode::absoluteClass();
}

}  // namespace quor::vyne
