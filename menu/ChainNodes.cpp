#include "menu/ChainNodes.h"

#include <algorithm>

#include "menu/Data.h"
#include "menu/EffectPipe.h"
#include "menu/IStream.h"
#include "menu/Iterator.h"
#include "menu/ModeLink.h"
#include "menu/PaintData.h"
#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(ClipNode, Node, "quor::vyne::ClipNode")
VYNE_DEFINE_CLASS(CullNode, Node, "quor::vyne::CullNode")
VYNE_DEFINE_CLASS(DisableNode, Node, "quor::vyne::DisableNode")
VYNE_DEFINE_CLASS(FocusNode, Node, "quor::vyne::FocusNode")

void ClipNode::iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle*, EffectPipe& pipe) {
    if (next())
        next()->iteratePaint(system, mode, rectangle, &rectangle, pipe);
}

bool CullNode::hidden(System& system) const { return data && data->value(system) == 0.0f; }

void CullNode::iterateIterator(System& system, Mode& mode, Rectangle& rectangle, Iterator& iterator) {
    if (mVisibility != 0.0f)
        Node::iterateIterator(system, mode, rectangle, iterator);
}

void CullNode::iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    if (!next() || mVisibility <= 0.0f)
        return;
    if (mVisibility >= 1.0f) {
        next()->iteratePaint(system, mode, rectangle, clip, pipe);
        return;
    }
    EffectPipe link(&pipe, nullptr, 1.0f);
    link.transitionValue = mVisibility * pipe.transitionValue;
    link.enableDirection = hidden(system) ? -1.0f : 1.0f;
    next()->iteratePaint(system, mode, rectangle, clip, link);
}

bool CullNode::iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    if (!next())
        return true;
    if (!hidden(system)) {
        if (mVisibility < 1.0f)
            mVisibility = inTime == 0.0f ? 1.0f : std::min(1.0f, mVisibility + seconds / inTime);
    } else if (mVisibility > 0.0f) {
        mVisibility = outTime == 0.0f ? 0.0f : std::max(0.0f, mVisibility - seconds / outTime);
    }
    return mVisibility == 0.0f || next()->iterateUpdate(system, mode, rectangle, seconds);
}

bool CullNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamData(system, data, "Data", nullptr) &&
           stream.streamFloat(inTime, "In time") && stream.streamFloat(outTime, "Out time");
}

void DisableNode::iterateIterator(System& system, Mode&, Rectangle& rectangle, Iterator& iterator) {
    if (mEnabled || iterator.searchMode() == 0)
        Node::iterateIterator(system, mMode, rectangle, iterator);
}

void DisableNode::iteratePaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    ModeLink link(system, this, mMode, pipe);
    Node::iteratePaint(system, mMode, rectangle, clip, link.pipe());
}

bool DisableNode::iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    // One read a pass decides the flag either way.
    mEnabled = !disableData || disableData->value(system) != 0.0f;
    mMode.update(system, this, next(), rectangle, seconds, mode.inside(), mEnabled && mode.state() >= Mode::NORMAL);
    return Node::iterateUpdate(system, mMode, rectangle, seconds);
}

bool DisableNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamData(system, disableData, "Disable data", nullptr);
}

bool DisableNode::onLoad(System& system, IStream& stream) {
    if (!Node::onLoad(system, stream))
        return false;
    mEnabled = !disableData || disableData->value(system) != 0.0f;
    return true;
}

template <class Pass>
auto FocusNode::atFocus(System& system, Pass pass) {
    Coordinate2& pointer = system.pointerPosition();
    const Coordinate2 real = pointer;
    if (focusX)
        pointer.x = focusX->value(system);
    if (focusY)
        pointer.y = focusY->value(system);
    struct Restore {
        Coordinate2& pointer;
        Coordinate2 real;
        ~Restore() { pointer = real; }
    } restore{pointer, real};
    return pass();
}

void FocusNode::iterateIterator(System& system, Mode& mode, Rectangle& rectangle, Iterator& iterator) {
    atFocus(system, [&] { Node::iterateIterator(system, mode, rectangle, iterator); });
}

void FocusNode::iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    atFocus(system, [&] { Node::iteratePaint(system, mode, rectangle, clip, pipe); });
}

bool FocusNode::iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    return atFocus(system, [&] { return Node::iterateUpdate(system, mode, rectangle, seconds); });
}

bool FocusNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamData(system, focusX, "Focus X", nullptr) &&
           stream.streamData(system, focusY, "Focus Y", nullptr);
}

void registerChainNodeClasses() {
    ClipNode::absoluteClass();
    CullNode::absoluteClass();
    DisableNode::absoluteClass();
    FocusNode::absoluteClass();
}

}  // namespace quor::vyne
