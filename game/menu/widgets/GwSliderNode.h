#pragma once
// Horizontal sliders over a data's value between a minimum and a maximum, with a cursor chain of their own
// painted where the value lies and as wide as "Number visible" of the range. A Select press pages the cursor
// towards the pointer and starts a drag under the focus lock; the value is held in range on every update, and a
// drag whose release never came (the button went up outside the window) ends once the mouse is seen up. The
// fixed slider moves its value in steps of an interval while it is dragged. A slider whose settings leave no
// track to move on (number visible 0 or less, an empty range, a fixed interval of 0 or less) is inert: its
// cursor fills the track at 0 and it writes nothing.
#include "menu/Mode.h"
#include "menu/SliderNode.h"

namespace quor::vyne {

class Data;

// What both sliders are; of the framework's slider they keep only the class identity, not its settings.
class GwSlider : public SliderNode {
public:
    static constexpr float kReleaseCheck = 0.25f;

    int nextNodeCount() override { return 2; }
    Node*& nextNode(int index) override { return index == 1 ? cursor : Node::nextNode(0); }
    // Any other index writes nothing.
    void setNextNode(int index, Node* node) override;

    void iterateIterator(System& system, Mode& mode, Rectangle& rectangle, Iterator& iterator) override;
    void iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    bool iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    bool onButtonPress(System& system, Rectangle& rectangle, Mode& mode, int button, int inputIndex,
        int repeat) override;
    // Both end only a drag of this slider's own, and answer false so the release goes on to other nodes.
    bool onButtonRelease(System& system, Rectangle& rectangle, Mode& mode, int button, int inputIndex) override;
    bool onButtonReleaseOutside(System& system, Rectangle& rectangle, Mode& mode, int button, int inputIndex) override;
    // Hidden or gone mid-drag, the slider gives its lock back.
    bool onPreHide(System& system, Rectangle& rectangle, Mode& mode) override;
    bool onDestroy() override;
    bool onStream(System& system, Stream& stream) override;

    float sliderWidth(const Coordinate2& size) const;
    void calculateCursorRectangleFromNodeRect(Rectangle& rectangle) const;
    void alignValue(System& system, const Coordinate2& size);
    bool inert() const;
    bool dragging(System& system, Mode& mode) const { return mLocked && mode.isLockedFocus(system); }
    float cursorPosition() const { return mCursorPosition; }
    float grabOffset() const { return mGrabOffset; }
    Mode& cursorMode() { return mCursorMode; }

    float minimum = 0.0f;
    float maximum = 1.0f;
    float numberVisible = 1.0f;
    Data* value = nullptr;
    Node* cursor = nullptr;

protected:
    GwSlider() = default;
    ~GwSlider() override { endDrag(); }

    // After a drag wrote the pointer's value.
    virtual void step(System&) {}
    virtual bool inertSetting() const { return false; }

private:
    void endDrag();
    void followPointer(System& system, const Rectangle& rectangle);
    void checkRelease(System& system, Rectangle& rectangle, Mode& mode, float seconds);

    float mGrabOffset = 0.0f;
    float mCursorPosition = 0.0f;
    Mode mCursorMode{Mode::NORMAL, Mode::NORMAL, false};
    float mReleaseTimer = 0.0f;
    System* mLocked = nullptr;  // the System whose focus lock this slider's press raised
};

class GwSliderNode : public GwSlider {
    VYNE_CLASS(GwSliderNode)
};

class GwFixedSliderNode : public GwSlider {
    VYNE_CLASS(GwFixedSliderNode)

public:
    bool onStream(System& system, Stream& stream) override;

    // n intervals, n the least whole number with n x interval not below the value; 0 for a value of 0 or less.
    float stepped(float raw) const;

    float interval = 1.0f;

protected:
    void step(System& system) override;
    bool inertSetting() const override { return !(interval > 0.0f); }
};

}  // namespace quor::vyne
