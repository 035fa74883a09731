/*
 * Gives tests menu nodes that write down each event, update and paint they receive, with answers
 * the test can set. All recording nodes share one static journal, so the order between different
 * nodes can be checked; it outlives the nodes and must be cleared between tests. The mode-owning
 * node runs its child chain under its own Mode and then carries on with the usual walk under the
 * parent's.
 */
#include "tests/support/menu/TestNodes.h"

#include <cstdio>

#include "menu/EffectPipe.h"
#include "menu/Iterator.h"
#include "menu/PaintData.h"
#include "menu/Stream.h"

namespace quor::vyne::test {

VYNE_DEFINE_CLASS(RecordingNode, Node, "quor::vyne::test::RecordingNode")
VYNE_DEFINE_CLASS(ModeNode, RecordingNode, "quor::vyne::test::ModeNode")
VYNE_DEFINE_CLASS(OwnerNode, RecordingNode, "quor::vyne::test::OwnerNode")

std::vector<std::string> RecordingNode::journal;

RecordingNode::~RecordingNode() { Memory::stringDelete(mName); }

bool RecordingNode::setName(const char* text) {
    Memory::stringReplace(mName, text);
    return true;
}

// Recorded before the base class handles the event, so anything journaled during that handling
// comes after this entry.
bool RecordingNode::onEvent(System& system, Rectangle& rectangle, Mode& mode, EventData& event) {
    events.push_back(event);
    journal.push_back(tag + " event " + std::to_string(event.type));
    return Node::onEvent(system, rectangle, mode, event);
}

// Answering false reports the event as not handled.
bool RecordingNode::onEvent(System&, EventData& event) {
    journal.push_back(tag + " plain " + std::to_string(event.type));
    return false;
}

// "%g" keeps the entry short: 0.5 is written as "0.5" and 1 as "1", where std::to_string would
// give "0.500000".
bool RecordingNode::onUpdate(System&, Mode&, Rectangle&, float seconds) {
    ++updates;
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    journal.push_back(tag + " update " + text);
    return updateAnswer;
}

// The visit is journaled even when there is no picture to send. The quad fills the rectangle at
// its depth, corners clockwise from the top left, and passes the clip pointer on unchanged.
void RecordingNode::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    journal.push_back(tag + " paint");
    if (!picture)
        return;
    PaintData data;
    data.clipRect = clip;
    const float x = rectangle.position.x, y = rectangle.position.y;
    const float w = rectangle.size.x, h = rectangle.size.y;
    const Color white(1, 1, 1, 1);
    data.vertices[0].set(x, y, rectangle.depth, white);
    data.vertices[1].set(x + w, y, rectangle.depth, white);
    data.vertices[2].set(x + w, y + h, rectangle.depth, white);
    data.vertices[3].set(x, y + h, rectangle.depth, white);
    pipe.picturePaint(system, picture, data);
}

bool RecordingNode::onButtonPress(System&, Rectangle&, Mode&, int, int, int) { return handlesPress; }

bool RecordingNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamInt(picture, "Picture");
}

// The child is visited first, with ownMode, then the base class continues with the parent's mode.
void ModeNode::iterateIterator(System& system, Mode& mode, Rectangle& rectangle, Iterator& iterator) {
    iterator.iterateChild(system, child, rectangle, ownMode);
    Node::iterateIterator(system, mode, rectangle, iterator);
}

// ownMode must be brought up to date before the child's update, which reads it. Focus is wanted
// only while the parent's mode is inside, and the node counts as enabled from Mode::NORMAL
// upwards.
bool ModeNode::iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    const bool want = wantFocus && mode.inside();
    const bool enabled = mode.state() >= Mode::NORMAL;
    // Only a forced node passes forcedState on; otherwise the Mode works out its state without it.
    if (forced)
        ownMode.update(system, this, this, rectangle, seconds, want, enabled, forcedState);
    else
        ownMode.update(system, this, this, rectangle, seconds, want, enabled);
    // A child answering false ends the update here, so this node's own update is not run or
    // journaled.
    if (child && !child->iterateUpdate(system, ownMode, rectangle, seconds))
        return false;
    return RecordingNode::iterateUpdate(system, mode, rectangle, seconds);
}

// The child chain paints first, so this node's own picture comes later in the paint order.
void ModeNode::iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    if (child)
        child->iteratePaint(system, ownMode, rectangle, clip, pipe);
    RecordingNode::iteratePaint(system, mode, rectangle, clip, pipe);
}

void ModeNode::iterateFlushCache() {
    if (child)
        child->iterateFlushCache();
    RecordingNode::iterateFlushCache();
}

// The inherited fields come before the child, and a failure there leaves the child unstreamed.
bool ModeNode::onStream(System& system, Stream& stream) {
    return RecordingNode::onStream(system, stream) && stream.streamChildNode(system, child, "Child node", nullptr);
}

void registerTestNodeClasses() {
    RecordingNode::absoluteClass();
    ModeNode::absoluteClass();
    OwnerNode::absoluteClass();
}

}  // namespace quor::vyne::test
