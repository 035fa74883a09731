/*
 * Runs page switches in two steps. setPath only records the destination and the rates; the next
 * iterateUpdate sees that the destination differs from next(), makes the current node the outgoing
 * one and relinks, then steps both phases on each pass. Phase progress decides which events are
 * sent and how strongly each side is painted. The current and the outgoing node each have their
 * own Mode, so the two can be updated and painted side by side. The stack kind only chooses which
 * destination goes into the same mechanism.
 */
#include "menu/PathNode.h"

#include <cmath>

#include "menu/EffectPipe.h"
#include "menu/IStream.h"
#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(PathNode, NameNode, "quor::vyne::PathNode")
VYNE_DEFINE_CLASS(StackPathNode, PathNode, "quor::vyne::StackPathNode")

namespace {

// Progress per second: 0.5 s gives 2.0. A time of zero gives rate 0, which advance() reads as "no
// duration", not as "never moves"; a negative time counts by its size.
float rateOf(float time) { return time == 0.0f ? 0.0f : 1.0f / std::fabs(time); }

// One pass of a phase: the wait, then the run. A wait and its run advance together only when the wait has
// no duration.
template <class WaitStart, class RunStart, class End>
void advance(PathNode::Phase& phase, float seconds, WaitStart waitStart, RunStart runStart, End end) {
    // p keeps the progress from the start of the pass. From -2 with a wait of 0.5 s and a pass of
    // 0.1 s, progress becomes -1, then -0.8. With both rates 0, the same pass goes from -2 through
    // 0 to 1 and makes all three calls.
    float p = phase.progress;
    if (p < 0.0f) {
        if (p < -1.0f) {
            phase.progress = -1.0f;
            waitStart();
        }
        // Setting p to 0 as well lets the run begin in this very pass.
        if (phase.waitRate == 0.0f) {
            phase.progress = 0.0f;
            p = 0.0f;
        } else {
            phase.progress += seconds * phase.waitRate;
        }
        if (phase.progress >= 0.0f)
            runStart();
    }
    // A pass that began in a timed wait stops here, even if the wait has just ended, so the run
    // takes its first step in the next pass.
    if (p < 0.0f)
        return;
    phase.progress = phase.rate == 0.0f ? 1.0f : phase.progress + seconds * phase.rate;
    if (phase.progress >= 1.0f)
        end();
}

// A pressed or focused state falls back to normal.
bool leaveState(Mode& mode) {
    // Other states are left alone, and the result tells the caller whether anything changed.
    const float state = mode.state();
    if (state != Mode::FOCUS && state != Mode::PRESSED)
        return false;
    mode.setState(Mode::NORMAL, false);
    return true;
}

}  // namespace

// Links the node directly: destination and link are set together, so a NameNode appears without a
// move, and an outgoing node is dropped without hide events.
void PathNode::setNextNode(int, Node* node) {
    Node::setNextNode(0, node);
    mDestination = static_cast<NameNode*>(classCast<NameNode>(node));
    mOutgoing = nullptr;
}

RuntimeClass* PathNode::nextNodeClassRequirement(int) { return NameNode::absoluteClass(); }

bool PathNode::setPath(NameNode* destination, float inTime, float outTime, float inWaitTime, float outWaitTime,
    bool paintOrder) {
    // Asking for the present destination again changes nothing, not even the timings of a move
    // under way.
    if (destination == mDestination)
        return true;
    mDestination = destination;
    mIn.waitRate = rateOf(inWaitTime);
    mIn.rate = rateOf(inTime);
    mOut.waitRate = rateOf(outWaitTime);
    mOut.rate = rateOf(outTime);
    mPaintOrder = paintOrder;
    return true;
}

void PathNode::sendEvent(System& system, Node* node, Rectangle& rectangle, int type) {
    EventIterator iterator(0, EventData(type));
    iterator.iterate(system, node, rectangle, mCurrentMode);
}

// Called when a new move starts before the last one's outgoing node is gone. It sends the hide
// events that node has not had yet, in order: at progress -0.5 it has had the pre-wait event, so
// pre-hide and post-hide follow.
void PathNode::finishOutgoing(System& system, Rectangle& rectangle) {
    if (mOut.progress < -1.0f)
        sendEvent(system, mOutgoing, rectangle, EVENT_PRE_WAIT_HIDE);
    if (mOut.progress < 0.0f) {
        system.printf("onPreHide cleanup\r\n");
        sendEvent(system, mOutgoing, rectangle, EVENT_PRE_HIDE);
    }
    if (mOut.progress < 1.0f)
        sendEvent(system, mOutgoing, rectangle, EVENT_POST_HIDE);
    MovedOutIterator settled;
    settled.iterate(system, mOutgoing, rectangle, mOutMode);
}

void PathNode::startMove(System& system, Rectangle& rectangle) {
    // With no current node, an outgoing node from an earlier move stays in place and goes on
    // hiding.
    if (Node* current = next()) {
        if (mOutgoing)
            finishOutgoing(system, rectangle);
        // The node about to leave may still be on its way in; it gets its remaining show events
        // first, so that its hide events never come before them.
        if (mIn.progress < -1.0f)
            sendEvent(system, current, rectangle, EVENT_PRE_WAIT_SHOW);
        if (mIn.progress < 0.0f)
            sendEvent(system, current, rectangle, EVENT_PRE_SHOW);
        if (mIn.progress < 1.0f)
            sendEvent(system, current, rectangle, EVENT_POST_SHOW);
        mOutgoing = current;
        mOut.progress = -2.0f;
        // Copied before mCurrentMode is reset below, so the outgoing node keeps the position it
        // had.
        mOutMode.set(mCurrentMode);
        mOutMode.setState(Mode::NORMAL, false);
    }
    // -2 lies below -1, so the next advance() sends the pre-wait event. With no destination there
    // is nothing to show, and the phase counts as done.
    mIn.progress = mDestination ? -2.0f : 1.0f;
    mCurrentMode.setPosition(Mode::NORMAL);
    // The base version is called on purpose: this class's override would clear mOutgoing, which
    // was just set.
    Node::setNextNode(0, mDestination);
}

void PathNode::advanceOut(System& system, Rectangle& rectangle, float seconds) {
    advance(
        mOut, seconds,
        [&] {
            MovingOutIterator leaving;
            leaving.iterate(system, mOutgoing, rectangle, mOutMode);
            sendEvent(system, mOutgoing, rectangle, EVENT_PRE_WAIT_HIDE);
        },
        [&] { sendEvent(system, mOutgoing, rectangle, EVENT_PRE_HIDE); },
        [&] {
            MovedOutIterator settled;
            settled.iterate(system, mOutgoing, rectangle, mOutMode);
            sendEvent(system, mOutgoing, rectangle, EVENT_POST_HIDE);
            // Cleared last, since the calls above still need the node; from here on it is neither
            // updated nor painted.
            mOutgoing = nullptr;
        });
}

void PathNode::advanceIn(System& system, Rectangle& rectangle, float seconds) {
    advance(
        mIn, seconds, [&] { sendEvent(system, next(), rectangle, EVENT_PRE_WAIT_SHOW); },
        [&] { sendEvent(system, next(), rectangle, EVENT_PRE_SHOW); },
        [&] { sendEvent(system, next(), rectangle, EVENT_POST_SHOW); });
}

bool PathNode::iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    // The move starts before the phases are stepped, so its first wait begins in this same pass.
    if (mDestination != next())
        startMove(system, rectangle);
    if (mOut.progress < 1.0f)
        advanceOut(system, rectangle, seconds);
    if (mIn.progress < 1.0f)
        advanceIn(system, rectangle, seconds);
    mCurrentMode.update(system, this, next(), rectangle, seconds, mode.inside(), mode.state() >= Mode::NORMAL);
    if (mOutgoing) {
        // The outgoing Mode's events come from the current node.
        mOutMode.update(system, mOutgoing, next(), rectangle, seconds, false, mCurrentMode.state() >= Mode::NORMAL);
        // If the outgoing node's update returns false, the current node is not updated in this
        // pass.
        if (!mOutgoing->iterateUpdate(system, mOutMode, rectangle, seconds))
            return false;
    }
    return !next() || next()->iterateUpdate(system, mCurrentMode, rectangle, seconds);
}

void PathNode::paintOutgoing(System& system, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    if (!mOutgoing)
        return;
    // While waiting, the outgoing node is painted in full through the caller's own pipe.
    if (mOut.progress <= 0.0f) {
        mOutgoing->iteratePaint(system, mOutMode, rectangle, clip, pipe);
        return;
    }
    EffectPipe link(&pipe, nullptr, 1.0f);
    link.transitionDirection = -1.0f;
    // With a transition value of 1 in the caller's pipe and progress 0.25, the outgoing node gets
    // 0.75 while an incoming one at the same progress gets 0.25.
    link.transitionValue = 1.0f - mOut.progress * pipe.transitionValue;
    mOutgoing->iteratePaint(system, mOutMode, rectangle, clip, link);
}

void PathNode::paintSelf(System& system, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    // Between setPath and the next update, next() is still the old node, so it is painted without
    // the new move's transition.
    if (mDestination != next() || mIn.progress >= 1.0f) {
        Node::iteratePaint(system, mCurrentMode, rectangle, clip, pipe);
        return;
    }
    // An incoming node stays unpainted until its wait is over.
    if (mIn.progress <= 0.0f)
        return;
    EffectPipe link(&pipe, nullptr, 1.0f);
    // A negative direction from further up is kept, so when the whole path node is itself leaving,
    // its incoming node follows that direction.
    link.transitionDirection = pipe.transitionDirection < 0.0f ? pipe.transitionDirection : 1.0f;
    link.transitionValue = mIn.progress * pipe.transitionValue;
    Node::iteratePaint(system, mCurrentMode, rectangle, clip, link);
}

void PathNode::iteratePaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    if (mPaintOrder) {
        paintOutgoing(system, rectangle, clip, pipe);
        paintSelf(system, rectangle, clip, pipe);
    } else {
        paintSelf(system, rectangle, clip, pipe);
        paintOutgoing(system, rectangle, clip, pipe);
    }
}

void PathNode::iterateIterator(System& system, Mode&, Rectangle& rectangle, Iterator& iterator) {
    // Search mode 0 visits both nodes, the outgoing first; 1 visits only the current and 2 only
    // the outgoing. Each goes with its own Mode.
    const int search = iterator.searchMode();
    if (search == 0 || search == 2)
        iterator.iterateNext(system, mOutgoing, rectangle, mOutMode);
    if (search == 0 || search == 1)
        iterator.iterateNext(system, nextNode(0), rectangle, mCurrentMode);
}

// Jumps to the end of any requested move: link and destination agree and both phases are done, so
// the next update starts nothing and the skipped phases send no events.
void PathNode::settle() {
    Node::setNextNode(0, mDestination);
    mIn = Phase{1.0f, 0.0f, 0.0f};
    mOut = Phase{1.0f, 0.0f, 0.0f};
}

bool PathNode::onPostHide(System&, Rectangle&, Mode&) {
    settle();
    return false;
}

bool PathNode::onRegister(System& system, Stream& stream) {
    // streamNode works on a Node pointer, so a local carries the value; the cast back relies on
    // the NameNode class passed as the requirement.
    Node* destination = mDestination;
    const bool ok = Object::onRegister(system, stream) &&
                    stream.streamNode(system, destination, "In node", NameNode::absoluteClass());
    mDestination = static_cast<NameNode*>(destination);
    return ok;
}

bool PathNode::onClear(System& system, Stream& stream) {
    // Compared before Object::onClear runs, so the answer reflects the links as they were on
    // entry. A destination equal to the link is just dropped; a different one is streamed on its
    // own.
    const bool same = mDestination == next();
    if (!Object::onClear(system, stream))
        return false;
    if (same) {
        mDestination = nullptr;
        return true;
    }
    Node* destination = mDestination;
    const bool ok = stream.streamNode(system, destination, "In node", NameNode::absoluteClass());
    mDestination = static_cast<NameNode*>(destination);
    return ok;
}

bool PathNode::onLoad(System& system, IStream& stream) {
    if (!Object::onLoad(system, stream))
        return false;
    // The destination is taken from the loaded link, so the loaded node stands at once, without a
    // transition.
    mDestination = static_cast<NameNode*>(classCast<NameNode>(next()));
    settle();
    return true;
}

bool StackPathNode::setPath(NameNode* destination, float inTime, float outTime, float inWaitTime, float outWaitTime,
    bool paintOrder) {
    // A direct jump forgets the way back; that is why the two methods below call PathNode::setPath
    // explicitly.
    mStack.clear();
    return PathNode::setPath(destination, inTime, outTime, inWaitTime, outWaitTime, paintOrder);
}

bool StackPathNode::insertPath(System&, NameNode* destination, float inTime, float outTime, float inWaitTime,
    float outWaitTime, bool paintOrder) {
    NameNode* present = this->destination();
    // A null destination is not remembered, nor is one already on top, so pushing repeatedly from
    // the same page adds no duplicates.
    if (present && (mStack.empty() || mStack.back() != present))
        mStack.push_back(present);
    return PathNode::setPath(destination, inTime, outTime, inWaitTime, outWaitTime, paintOrder);
}

bool StackPathNode::removePath(float inTime, float outTime, float inWaitTime, float outWaitTime, bool paintOrder,
    int count) {
    if (count <= 0 || mStack.empty())
        return false;
    // A count beyond the stack is cut to its size. With A, B, C stacked, a count of 2 goes to B
    // and leaves A; a count of 5 goes to A and leaves the stack empty.
    const auto popped =
        static_cast<std::size_t>(count) < mStack.size() ? static_cast<std::size_t>(count) : mStack.size();
    NameNode* last = mStack[mStack.size() - popped];
    mStack.resize(mStack.size() - popped);
    return PathNode::setPath(last, inTime, outTime, inWaitTime, outWaitTime, paintOrder);
}

void MovingOutIterator::iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) {
    if (!node)
        return;
    leaveState(mode);
    descend(system, node, rectangle, mode);
}

void MovedOutIterator::iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) {
    if (!node)
        return;
    // A Mode in neither of the two left states nor normal keeps its position. The second test
    // catches Modes that MovingOutIterator already set to normal but whose position still differs.
    if (leaveState(mode) || (mode.state() == Mode::NORMAL && mode.position() != Mode::NORMAL))
        mode.setPosition(Mode::NORMAL);
    descend(system, node, rectangle, mode);
}

void registerPathNodeClasses() {
    PathNode::absoluteClass();
    StackPathNode::absoluteClass();
}

}  // namespace quor::vyne
