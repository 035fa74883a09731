#pragma once
// Branches of a chain: a split node runs a second chain before itself in every pass, with the same Mode and
// rectangle; a sticky node gives the chain after it a Mode of its own, held in a forced state while a
// variable equals a data (the button of the option now chosen stays lit).
#include "menu/Mode.h"
#include "menu/Node.h"

namespace quor::vyne {

class Data;

class SplitNode : public Node {
    VYNE_CLASS(SplitNode)

public:
    int nextNodeCount() override { return 2; }
    Node*& nextNode(int index) override { return index == 1 ? splitNode : Node::nextNode(index); }
    void setNextNode(int index, Node* node) override;

    void iterateIterator(System& system, Mode& mode, Rectangle& rectangle, Iterator& iterator) override;
    void iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    bool iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    void iterateFlushCache() override;
    bool onStream(System& system, Stream& stream) override;

    Node* splitNode = nullptr;
};

class StickyNode : public Node {
    VYNE_CLASS(StickyNode)

public:
    static constexpr float kStuckState = 4.0f;

    void iterateIterator(System& system, Mode& mode, Rectangle& rectangle, Iterator& iterator) override;
    void iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    bool iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    bool onStream(System& system, Stream& stream) override;

    // Both set and equal, the data read first.
    bool dataEqualsValue(System& system);
    Mode& ownMode() { return mMode; }

    Data* variable = nullptr;
    Data* data = nullptr;

private:
    Mode mMode{Mode::NORMAL, Mode::NORMAL, false};
};

void registerSplitNodeClasses();

}  // namespace quor::vyne
