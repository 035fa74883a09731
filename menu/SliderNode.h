#pragma once
// A horizontal slider or scroll bar: the node's rectangle is the track, a cursor chain of its own is painted
// in a rectangle the slider computes from a value held in a data. The cursor is as wide as the part of the
// range that is visible at once. A Select press pages the cursor towards the pointer and starts a drag that
// lasts until the Select release.
#include "menu/Mode.h"
#include "menu/Node.h"

namespace quor::vyne {

class Data;
struct Coordinate2;

class SliderNode : public Node {
    VYNE_CLASS(SliderNode)

public:
    ~SliderNode() override;

    int nextNodeCount() override { return 2; }
    Node*& nextNode(int index) override { return index == 1 ? cursorNode : Node::nextNode(index); }
    void setNextNode(int index, Node* node) override;

    void iterateIterator(System& system, Mode& mode, Rectangle& rectangle, Iterator& iterator) override;
    void iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    bool iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    bool onButtonPress(System& system, Rectangle& rectangle, Mode& mode, int button, int inputIndex,
        int repeatCount) override;
    bool onButtonRelease(System& system, Rectangle& rectangle, Mode& mode, int button, int inputIndex) override;
    bool onButtonReleaseOutside(System& system, Rectangle& rectangle, Mode& mode, int button, int inputIndex) override;
    // A slider that goes out of sight or away mid-drag gives its share of the focus lock back.
    bool onPreHide(System& system, Rectangle& rectangle, Mode& mode) override;
    bool onDestroy() override;
    bool onStream(System& system, Stream& stream) override;

    // The cursor's width on a track of that size; the whole track when the range is empty.
    float sliderWidth(const Coordinate2& size) const;
    void calculateCursorRectangleFromNodeRect(Rectangle& rectangle) const;
    // Places the cursor where the data's value lies on a track of that size.
    void alignValue(System& system, const Coordinate2& size);
    float cursorPosition() const { return mCursorPosition; }
    bool dragging() const { return mLocked != nullptr; }
    Mode& cursorMode() { return mCursorMode; }

    float minimumValue = 0.0f;
    float maximumValue = 1.0f;
    float numberVisible = 1.0f;
    Data* data = nullptr;
    Node* cursorNode = nullptr;

private:
    bool endDrag(System& system, Rectangle& rectangle, int button);
    void releaseLock();
    // Whole cursor widths towards the pointer, px from the track's left edge.
    void page(float px, float width, float trackWidth);

    float mGrabOffset = 0.0f;
    float mCursorPosition = 0.0f;
    Mode mCursorMode{Mode::NORMAL, Mode::NORMAL, false};
    System* mLocked = nullptr;  // the System whose focus lock this slider's press raised
};

void registerSliderNodeClasses();

}  // namespace quor::vyne
