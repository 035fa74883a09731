#include "menu/Node.h"

#include "core/MathScalar.h"
#include "menu/Iterator.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(Node, Object, "quor::vyne::Node")

void Node::iterateIterator(System& system, Mode& mode, Rectangle& rectangle, Iterator& iterator) {
    iterator.iterateNext(system, mNext, rectangle, mode);
}

void Node::iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    onPaint(system, mode, rectangle, clip, pipe);
    if (mNext)
        mNext->iteratePaint(system, mode, rectangle, clip, pipe);
}

bool Node::iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    if (!onUpdate(system, mode, rectangle, seconds))
        return false;
    return !mNext || mNext->iterateUpdate(system, mode, rectangle, seconds);
}

void Node::iterateFlushCache() {
    onFlushCache();
    if (mNext)
        mNext->iterateFlushCache();
}

bool Node::onEvent(System& system, Rectangle& r, Mode& m, EventData& e) {
    const int code = tal2::truncToInt(e.value);
    const int repeat = tal2::truncToInt(e.repeatCount);
    switch (e.type) {
    case EVENT_BUTTON_PRESS:
        return onButtonPress(system, r, m, code, e.inputIndex, repeat);
    case EVENT_BUTTON_RELEASE:
        return onButtonRelease(system, r, m, code, e.inputIndex);
    case EVENT_BUTTON_RELEASE_OUTSIDE:
        return onButtonReleaseOutside(system, r, m, code, e.inputIndex);
    case EVENT_UNICODE_PRESS:
        return onUnicodePress(system, r, m, code, e.inputIndex, repeat);
    case EVENT_UNICODE_RELEASE:
        return onUnicodeRelease(system, r, m, code, e.inputIndex);
    case EVENT_UNICODE_RELEASE_OUTSIDE:
        return onUnicodeReleaseOutside(system, r, m, code, e.inputIndex);
    case EVENT_GAIN_FOCUS:
        return onGainFocus(system, r, m);
    case EVENT_LOST_FOCUS:
        return onLostFocus(system, r, m);
    case EVENT_POINTER_IN:
        return onPointerIn(system, r, m);
    case EVENT_POINTER_OUT:
        return onPointerOut(system, r, m);
    case EVENT_POINTER_MOVE:
        return onPointerMove(system, r, m);
    case EVENT_POINTER_MOVE_OUT:
        return onPointerMoveOutside(system, r, m);
    case EVENT_PRE_SHOW:
        return onPreShow(system, r, m);
    case EVENT_POST_SHOW:
        return onPostShow(system, r, m);
    case EVENT_PRE_HIDE:
        return onPreHide(system, r, m);
    case EVENT_POST_HIDE:
        return onPostHide(system, r, m);
    case EVENT_PRE_WAIT_SHOW:
        return onPreWaitShow(system, r, m);
    case EVENT_PRE_WAIT_HIDE:
        return onPreWaitHide(system, r, m);
    case EVENT_DISABLE:
        return onDisable(system, r, m);
    case EVENT_ENABLE:
        return onEnable(system, r, m);
    default:
        return onEvent(system, e);
    }
}

bool Node::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamNextNode(system, mNext, "Next node", nullptr);
}

bool Node::clear(System& system, Node*& node) {
    Object* held = node;
    node = nullptr;
    Object::clear(system, held);
    return true;
}

void registerNodeClasses() { Node::absoluteClass(); }

}  // namespace quor::vyne
