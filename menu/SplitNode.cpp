#include "menu/SplitNode.h"

#include "menu/Data.h"
#include "menu/Iterator.h"
#include "menu/ModeLink.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(SplitNode, Node, "quor::vyne::SplitNode")
VYNE_DEFINE_CLASS(StickyNode, Node, "quor::vyne::StickyNode")

void SplitNode::setNextNode(int index, Node* node) {
    if (index == 0)
        Node::setNextNode(0, node);
    else if (index == 1)
        splitNode = node;
}

void SplitNode::iterateIterator(System& system, Mode& mode, Rectangle& rectangle, Iterator& iterator) {
    iterator.iterateChild(system, splitNode, rectangle, mode);
    Node::iterateIterator(system, mode, rectangle, iterator);
}

void SplitNode::iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    if (splitNode)
        splitNode->iteratePaint(system, mode, rectangle, clip, pipe);
    Node::iteratePaint(system, mode, rectangle, clip, pipe);
}

bool SplitNode::iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    if (splitNode && !splitNode->iterateUpdate(system, mode, rectangle, seconds))
        return false;
    return Node::iterateUpdate(system, mode, rectangle, seconds);
}

void SplitNode::iterateFlushCache() {
    if (splitNode)
        splitNode->iterateFlushCache();
    Node::iterateFlushCache();
}

bool SplitNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamChildNode(system, splitNode, "Split node", nullptr);
}

bool StickyNode::dataEqualsValue(System& system) {
    if (!variable || !data)
        return false;
    const float wanted = data->value(system);
    return wanted == variable->value(system);
}

void StickyNode::iterateIterator(System& system, Mode&, Rectangle& rectangle, Iterator& iterator) {
    Node::iterateIterator(system, mMode, rectangle, iterator);
}

void StickyNode::iteratePaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    ModeLink link(system, this, mMode, pipe);
    Node::iteratePaint(system, mMode, rectangle, clip, link.pipe());
}

bool StickyNode::iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    const bool wantFocus = mode.inside();
    const bool enabled = mode.state() >= Mode::NORMAL;
    if (dataEqualsValue(system))
        mMode.update(system, this, next(), rectangle, seconds, wantFocus, enabled, kStuckState);
    else
        mMode.update(system, this, next(), rectangle, seconds, wantFocus, enabled);
    return Node::iterateUpdate(system, mMode, rectangle, seconds);
}

bool StickyNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamData(system, variable, "Variable", nullptr) &&
           stream.streamData(system, data, "Data", nullptr);
}

void registerSplitNodeClasses() {
    SplitNode::absoluteClass();
    StickyNode::absoluteClass();
}

}  // namespace quor::vyne
