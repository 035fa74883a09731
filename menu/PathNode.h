#pragma once
// The switch point of a menu: shows one named node at a time and moves to another in timed phases (the
// outgoing node waits, then hides; the incoming one waits, then shows), sending each phase's events and
// cross-fading the two through the paint chain's transition values. The stack kind remembers earlier
// destinations so that menus can go back.
#include <vector>

#include "menu/Iterator.h"
#include "menu/Mode.h"
#include "menu/NameNode.h"

namespace quor::vyne {

class PathNode : public NameNode {
    VYNE_CLASS(PathNode)

public:
    Node*& nextNode(int index) override { return Node::nextNode(index); }
    void setNextNode(int index, Node* node) override;
    RuntimeClass* nextNodeClassRequirement(int index) override;
    Mode* mode() override { return &mCurrentMode; }

    void iterateIterator(System& system, Mode& mode, Rectangle& rectangle, Iterator& iterator) override;
    void iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    bool iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    bool onPostHide(System& system, Rectangle& rectangle, Mode& mode) override;
    bool onRegister(System& system, Stream& stream) override;
    bool onClear(System& system, Stream& stream) override;
    bool onLoad(System& system, IStream& stream) override;

    virtual bool setPath(NameNode* destination, float inTime, float outTime, float inWaitTime, float outWaitTime,
        bool paintOrder);

    NameNode* destination() const { return mDestination; }
    Node* outgoing() const { return mOutgoing; }
    bool paintOrder() const { return mPaintOrder; }

    // A phase of one side of a move: below -1 not started, -1 to 0 waiting, 0 to 1 running, 1 or more done.
    struct Phase {
        float progress = 0.0f;
        float waitRate = 0.0f;
        float rate = 0.0f;
    };
    const Phase& inPhase() const { return mIn; }
    const Phase& outPhase() const { return mOut; }

private:
    void sendEvent(System& system, Node* node, Rectangle& rectangle, int type);
    void startMove(System& system, Rectangle& rectangle);
    void finishOutgoing(System& system, Rectangle& rectangle);
    void advanceOut(System& system, Rectangle& rectangle, float seconds);
    void advanceIn(System& system, Rectangle& rectangle, float seconds);
    void paintOutgoing(System& system, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe);
    void paintSelf(System& system, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe);
    void settle();

    NameNode* mDestination = nullptr;
    Node* mOutgoing = nullptr;
    Mode mCurrentMode{Mode::NORMAL, Mode::NORMAL, false};
    Mode mOutMode{Mode::NORMAL, Mode::NORMAL, false};
    Phase mIn;
    Phase mOut;
    bool mPaintOrder = true;
};

class StackPathNode : public PathNode {
    VYNE_CLASS(StackPathNode)

public:
    bool setPath(NameNode* destination, float inTime, float outTime, float inWaitTime, float outWaitTime,
        bool paintOrder) override;
    virtual bool insertPath(System& system, NameNode* destination, float inTime, float outTime, float inWaitTime,
        float outWaitTime, bool paintOrder);
    virtual bool removePath(float inTime, float outTime, float inWaitTime, float outWaitTime, bool paintOrder,
        int count);
    int stackSize() const { return static_cast<int>(mStack.size()); }

private:
    std::vector<NameNode*> mStack;  // the top last
};

// Leaving chains: pressed and focused Modes fall back to normal.
class MovingOutIterator final : public Iterator {
public:
    void iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) override;
};

// Left chains: as above, with the positions back at normal too.
class MovedOutIterator final : public Iterator {
public:
    void iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) override;
};

void registerPathNodeClasses();

}  // namespace quor::vyne
