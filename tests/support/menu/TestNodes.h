#pragma once
// Registered node kinds for tests: one that records what reaches it, one with a Mode of its own over a
// child chain, and a named one kept in a file of its own.
#include <string>
#include <vector>

#include "menu/Mode.h"
#include "menu/Node.h"

namespace quor::vyne::test {

class RecordingNode : public Node {
    VYNE_CLASS(RecordingNode)

public:
    ~RecordingNode() override;
    const char* name() const override { return mName; }
    bool setName(const char* text) override;

    bool onEvent(System& system, Rectangle& rectangle, Mode& mode, EventData& event) override;
    using Node::onEvent;
    bool onEvent(System& system, EventData& event) override;
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    bool onButtonPress(System&, Rectangle&, Mode&, int button, int inputIndex, int repeatCount) override;
    bool onStream(System& system, Stream& stream) override;

    // What reached every recording node, in order: "<tag> event <type>", "<tag> update <seconds>",
    // "<tag> paint", "<tag> plain <type>" (the dispatcher's fallback).
    static std::vector<std::string> journal;
    std::string tag = "node";
    std::vector<EventData> events;
    int updates = 0;
    bool updateAnswer = true;
    bool handlesPress = false;
    int picture = 0;  // painted through the pipe when not 0; streamed

private:
    char* mName = nullptr;
};

// Updates its own Mode with the parent's, wanting focus when told to; its child chain runs under that Mode.
class ModeNode : public RecordingNode {
    VYNE_CLASS(ModeNode)

public:
    int nextNodeCount() override { return 2; }
    Node*& nextNode(int index) override { return index == 1 ? child : Node::nextNode(0); }
    Mode* mode() override { return &ownMode; }
    void iterateIterator(System& system, Mode& mode, Rectangle& rectangle, Iterator& iterator) override;
    bool iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    void iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    void iterateFlushCache() override;
    bool onStream(System& system, Stream& stream) override;

    Mode ownMode{Mode::DISABLED, Mode::DISABLED, false};
    Node* child = nullptr;
    bool wantFocus = false;
    bool forced = false;
    float forcedState = 0;
};

class OwnerNode : public RecordingNode {
    VYNE_CLASS(OwnerNode)

public:
    bool isStreamOwner() const override { return true; }
};

void registerTestNodeClasses();

}  // namespace quor::vyne::test
