#pragma once
// The base of every element of the node graph: one link of a chain, carrying the four passes (paint, update,
// iterator, cache flush) to the node after it. Node kinds with further references branch the graph through
// the indexed next-node interface.
#include "menu/EventData.h"
#include "menu/Object.h"

namespace quor::vyne {

class Iterator;
class Mode;
struct EffectPipe;
struct Rectangle;

class Node : public Object {
    VYNE_CLASS(Node)

public:
    virtual int nextNodeCount() { return 1; }
    virtual Node*& nextNode(int /*index*/) { return mNext; }
    virtual RuntimeClass* nextNodeClassRequirement(int /*index*/) { return absoluteClass(); }
    virtual void setNextNode(int /*index*/, Node* node) { mNext = node; }

    virtual void iterateIterator(System& system, Mode& mode, Rectangle& rectangle, Iterator& iterator);
    virtual void iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe);
    virtual bool iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds);
    virtual void iterateFlushCache();
    virtual Mode* mode() { return nullptr; }

    virtual bool onUpdate(System& /*system*/, Mode& /*mode*/, Rectangle& /*rectangle*/, float /*seconds*/) {
        return true;
    }
    virtual void onPaint(System& /*system*/, Mode& /*mode*/, Rectangle& /*rectangle*/, Rectangle* /*clip*/,
        EffectPipe& /*pipe*/) {}
    // The events the dispatcher does not route.
    virtual bool onEvent(System& /*system*/, EventData& /*event*/) { return false; }
    // The dispatcher: routes by the event type to the handlers below.
    virtual bool onEvent(System& system, Rectangle& rectangle, Mode& mode, EventData& event);

    virtual bool onButtonPress(System&, Rectangle&, Mode&, int /*button*/, int /*inputIndex*/, int /*repeat*/) {
        return false;
    }
    virtual bool onButtonRelease(System&, Rectangle&, Mode&, int /*button*/, int /*inputIndex*/) { return false; }
    virtual bool onButtonReleaseOutside(System&, Rectangle&, Mode&, int /*button*/, int /*inputIndex*/) {
        return false;
    }
    virtual bool onUnicodePress(System&, Rectangle&, Mode&, int /*character*/, int /*inputIndex*/, int /*repeat*/) {
        return false;
    }
    virtual bool onUnicodeRelease(System&, Rectangle&, Mode&, int /*character*/, int /*inputIndex*/) { return false; }
    virtual bool onUnicodeReleaseOutside(System&, Rectangle&, Mode&, int /*character*/, int /*inputIndex*/) {
        return false;
    }
    virtual bool onPointerIn(System&, Rectangle&, Mode&) { return false; }
    virtual bool onPointerOut(System&, Rectangle&, Mode&) { return false; }
    virtual bool onPointerMove(System&, Rectangle&, Mode&) { return false; }
    virtual bool onPointerMoveOutside(System&, Rectangle&, Mode&) { return false; }
    virtual bool onPreHide(System&, Rectangle&, Mode&) { return false; }
    virtual bool onPostHide(System&, Rectangle&, Mode&) { return false; }
    virtual bool onPreShow(System&, Rectangle&, Mode&) { return false; }
    virtual bool onPreWaitShow(System&, Rectangle&, Mode&) { return false; }
    virtual bool onPreWaitHide(System&, Rectangle&, Mode&) { return false; }
    virtual bool onPostShow(System&, Rectangle&, Mode&) { return false; }
    virtual bool onGainFocus(System&, Rectangle&, Mode&) { return false; }
    virtual bool onLostFocus(System&, Rectangle&, Mode&) { return false; }
    virtual bool onEnable(System&, Rectangle&, Mode&) { return false; }
    virtual bool onDisable(System&, Rectangle&, Mode&) { return false; }
    virtual void onFlushCache() {}

    bool onStream(System& system, Stream& stream) override;

    // Releases the node the reference holds (named nodes only lose the reference).
    static bool clear(System& system, Node*& node);
    // The signed rate at which a Mode value moves towards its target.
    static float modeSpeed(float target, float current) {
        return target < current ? -3.0f : (target > current ? 3.0f : 0.0f);
    }

    Node* next() const { return mNext; }

private:
    Node* mNext = nullptr;
};

void registerNodeClasses();

}  // namespace quor::vyne
