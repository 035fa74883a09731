/*
 * Painting and updating share one walk over the list, so a node is updated with the same rectangle
 * and Mode it is painted with. The focus is kept in the list alone: the buttons move it there, and
 * the next walk reads it to choose each row's Mode. Select does not move the focus but goes to the
 * focused node as an event.
 */
#include "menu/engine/NodeListNode.h"

#include "menu/Button.h"
#include "menu/Data.h"
#include "menu/EventData.h"
#include "menu/Mode.h"
#include "menu/PaintData.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(NodeListNode, Node, "quor::vyne::NodeListNode")

template <class Visit>
void NodeListNode::forEachRow(const Rectangle& rectangle, Visit visit) {
    Rectangle row{rectangle.position, {rectangle.size.x, itemHeight}, 0};
    const List::Handle focus = mNodes.focusHandle();
    // Handle 0 marks the end of the list, and stands for no element in moveFocus too.
    for (List::Handle h = mNodes.firstHandle(); h != 0; h = mNodes.nextHandle(h)) {
        if (auto* node = classCast<Node>(mNodes.objectFromHandle(h))) {
            const bool focused = h == focus;
            Mode mode = focused ? Mode(Mode::PRESSED, Mode::PRESSED, true) : Mode(Mode::NORMAL, Mode::NORMAL, false);
            visit(*node, row, mode, focused);
        }
        // The step is outside the cast, so an element that is no Node still takes up its row: at a
        // height of 15, the third element starts 30 below the top whatever the first two are.
        row.position.y += itemHeight;
    }
}

void NodeListNode::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    forEachRow(rectangle,
        [&](Node& node, Rectangle& row, Mode& mode, bool) { node.iteratePaint(system, mode, row, clip, pipe); });
}

bool NodeListNode::onUpdate(System& system, Mode&, Rectangle& rectangle, float seconds) {
    forEachRow(rectangle, [&](Node& node, Rectangle& row, Mode& mode, bool focused) {
        // The row's Mode is built anew on each walk, so the focus is set on it at every update,
        // before the node's chain receives it.
        if (focused)
            mode.setFocus(system, true);
        node.iterateUpdate(system, mode, row, seconds);
    });
    return true;
}

// A zero handle, as nextHandle gives after the last element, leaves the focus where it is, so
// moving down stops at the end and does not wrap. The list is changed before onGainFocus runs, so
// a node that looks at the list there finds itself focused.
bool NodeListNode::moveFocus(System& system, Rectangle& rectangle, Mode& mode, List::Handle to) {
    if (to == 0)
        return false;
    mNodes.setFocusHandle(to);
    if (auto* node = classCast<Node>(mNodes.objectFromHandle(to)))
        node->onGainFocus(system, rectangle, mode);
    return true;
}

bool NodeListNode::onButtonPress(System& system, Rectangle& rectangle, Mode& mode, int button, int, int) {
    const List::Handle focus = mNodes.focusHandle();
    if (button == Button::SELECT) {
        // The focused node's own answer is returned from here, so a Select it receives never
        // reaches the index update below.
        if (auto* node = classCast<Node>(mNodes.objectFromHandle(focus))) {
            EventData press(EVENT_BUTTON_PRESS, 0, static_cast<float>(button), 1.0f);
            return node->onEvent(system, rectangle, mode, press);
        }
    } else if (button == Button::UPWARDS) {
        moveFocus(system, rectangle, mode, mNodes.previousHandle(focus));
    } else if (button == Button::DOWNWARDS) {
        moveFocus(system, rectangle, mode, mNodes.nextHandle(focus));
    }
    // The index is read back from the list, not counted up or down, so it stays right when a move
    // was refused at an end.
    if (index)
        index->set(system, static_cast<float>(mNodes.indexFromHandle(mNodes.focusHandle())));
    return false;
}

bool NodeListNode::onStream(System& system, Stream& stream) {
    // The chain stops at the first step that fails, with the base class's fields first, so the
    // fields after a failure are not streamed.
    return Node::onStream(system, stream) && stream.streamList(system, mNodes, "Node list") &&
           stream.streamData(system, index, "Index", nullptr) && stream.streamFloat(itemHeight, "Item height") &&
           stream.streamSound(system, selectSound, "Select sound") &&
           stream.streamSound(system, upDownSound, "Up down sound");
}

void registerNodeListNodeClasses() { NodeListNode::absoluteClass(); }

}  // namespace quor::vyne
