/*
 * Keeps the cursor's place, measured from the track's left edge, in step with a data value. Each
 * update goes one way: during a drag the pointer places the cursor and the cursor gives the value,
 * otherwise the value places the cursor. A press raises the focus lock and notes where the cursor
 * was grabbed; release, hiding and destruction all give the lock back through endDrag. Painting,
 * hit tests and iteration derive the cursor's rectangle from the same place and width.
 */
#include "game/menu/widgets/GwSliderNode.h"

#include <algorithm>
#include <cmath>

#include "game/menu/widgets/MouseButton.h"
#include "menu/Button.h"
#include "menu/Data.h"
#include "menu/Iterator.h"
#include "menu/ModeLink.h"
#include "menu/PaintData.h"
#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwSliderNode, SliderNode, "quor::vyne::GwSliderNode")
VYNE_DEFINE_CLASS(GwFixedSliderNode, SliderNode, "quor::vyne::GwFixedSliderNode")

void GwSlider::setNextNode(int index, Node* node) {
    if (index == 0)
        Node::setNextNode(0, node);
    else if (index == 1)
        cursor = node;
}

bool GwSlider::inert() const { return !(numberVisible > 0.0f) || minimum == maximum || inertSetting(); }

float GwSlider::sliderWidth(const Coordinate2& size) const {
    // On a track of 200 with a range of 0 to 10 and 2 visible, the cursor is 2 x 200 / 10 = 40
    // wide. The inert check comes first because an empty range would divide by zero.
    return inert() ? size.x : numberVisible * size.x / std::fabs(minimum - maximum);
}

// Turns the track's rectangle into the cursor's in place, so callers that still need the track
// pass a copy.
void GwSlider::calculateCursorRectangleFromNodeRect(Rectangle& rectangle) const {
    rectangle.size.x = sliderWidth(rectangle.size);
    rectangle.position.x += mCursorPosition;
}

void GwSlider::alignValue(System& system, const Coordinate2& size) {
    if (inert()) {
        mCursorPosition = 0.0f;
        return;
    }
    // The cursor's left edge can travel the track less its own width. With a track of 200, a
    // cursor of 40 and a range of 0 to 10, a value of 5 gives 160 / 10 x 5 = 80.
    if (value)
        mCursorPosition = (size.x - sliderWidth(size)) / (maximum - minimum) * (value->value(system) - minimum);
}

// The inverse of alignValue; onUpdate calls it only with a value present. On the same 200 track, a
// pointer 100 from the left and a grab offset of 20 put the cursor at 80, which gives 80 / (160 /
// 10) = 5.
void GwSlider::followPointer(System& system, const Rectangle& rectangle) {
    const float x = rectangle.position.x;
    const float w = rectangle.size.x;
    const float free = w - sliderWidth(rectangle.size);
    const float px = std::clamp(system.pointerPosition().x, x, x + w);
    mCursorPosition = px - x - mGrabOffset;
    if (mCursorPosition < 0.0f)
        mCursorPosition = 0.0f;
    if (mCursorPosition >= free)
        mCursorPosition = free;
    // A cursor as wide as the track maps no place to a value.
    if (free == 0.0f)
        return;
    value->set(system, minimum + mCursorPosition / (free / (maximum - minimum)));
    // A step changes the value but not the cursor, so the cursor follows the pointer smoothly
    // during a drag and meets the stepped value on release.
    step(system);
}

void GwSlider::checkRelease(System& system, Rectangle& rectangle, Mode& mode, float seconds) {
    mReleaseTimer += seconds;
    if (mReleaseTimer <= kReleaseCheck)
        return;
    // The button is asked for only once the summed time passes kReleaseCheck, not on every update.
    // A missed release then goes the same way as a real one outside the node.
    if (mouseButtonUp() && system.focusLockCount() > 0)
        onButtonReleaseOutside(system, rectangle, mode, Button::SELECT, 1);
    mReleaseTimer = 0.0f;
}

bool GwSlider::onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    if (!value)
        return true;
    if (inert()) {
        mCursorPosition = 0.0f;
        return true;
    }
    const bool drag = dragging(system, mode);
    if (drag)
        followPointer(system, rectangle);
    else
        alignValue(system, rectangle.size);
    // Read again after the drag, since step may have rounded past the range: with an interval of 3
    // and a maximum of 10, 9.5 becomes 12 and is held at 10.
    float v = value->value(system);
    if (v > maximum)
        v = maximum;
    if (v < minimum)
        v = minimum;
    value->set(system, v);
    // Comes last, as it can end the drag that this update was still following.
    if (drag)
        checkRelease(system, rectangle, mode, seconds);
    return true;
}

bool GwSlider::onButtonPress(System& system, Rectangle& rectangle, Mode& mode, int button, int, int repeat) {
    if (inert() || mode.isLockedFocus(system) || button != Button::SELECT || repeat != 1)
        return false;
    // At most one lock is raised per slider, however many presses arrive before a release. The
    // System is remembered because endDrag also runs from the destructor, which is given none.
    if (!mLocked) {
        system.increaseLockCount();
        mLocked = &system;
    }
    const float w = rectangle.size.x;
    const float sw = sliderWidth(rectangle.size);
    const float e = system.pointerPosition().x - rectangle.position.x;
    // From 0 to the cursor's width the pointer is on the cursor and no paging happens.
    mGrabOffset = e - mCursorPosition;
    // Whole cursor widths towards the pointer, counted rather than stepped one by one: a pointer left of the
    // track would page for ever.
    if (mGrabOffset < 0.0f) {
        // With a cursor 40 wide at 80 and the pointer at 30, the offset is -50: ceil(1.25) = 2
        // pages move the cursor to 0 and the offset becomes 30.
        const float pages = std::ceil(-mGrabOffset / sw);
        mCursorPosition -= pages * sw;
        mGrabOffset += pages * sw;
        if (mCursorPosition < 0.0f) {
            mCursorPosition = 0.0f;
            // After a stop at an end the offset is taken afresh, so that pointer minus offset
            // still gives the cursor's place when followPointer works it out.
            mGrabOffset = e;
        }
    } else if (mGrabOffset > sw) {
        // Here the distance counts from the cursor's right edge. With the cursor at 0, 40 wide,
        // and the pointer at 130, ceil(90 / 40) = 3 pages give a place of 120 and an offset of 10.
        const float pages = std::ceil((mGrabOffset - sw) / sw);
        mCursorPosition += pages * sw;
        mGrabOffset -= pages * sw;
        if (mCursorPosition + sw >= w) {
            mCursorPosition = w - sw;
            mGrabOffset = e - mCursorPosition;
        }
    }
    // Updates at once instead of waiting for the next frame; the zero seconds add nothing to the
    // release timer.
    onUpdate(system, mode, rectangle, 0.0f);
    return true;
}

void GwSlider::endDrag() {
    if (mLocked)
        mLocked->decreaseLockCount();
    // Cleared so that a later call, such as the destructor's after onDestroy, does not lower the
    // count a second time.
    mLocked = nullptr;
}

bool GwSlider::onButtonRelease(System& system, Rectangle& rectangle, Mode&, int button, int) {
    if (button == Button::SELECT && mLocked) {
        endDrag();
        // Puts the cursor where the value really is, which for a stepped value can differ from
        // where the pointer left it.
        alignValue(system, rectangle.size);
    }
    return false;
}

bool GwSlider::onButtonReleaseOutside(System& system, Rectangle& rectangle, Mode& mode, int button, int inputIndex) {
    return GwSlider::onButtonRelease(system, rectangle, mode, button, inputIndex);
}

bool GwSlider::onPreHide(System&, Rectangle&, Mode&) {
    endDrag();
    return false;
}

bool GwSlider::onDestroy() {
    endDrag();
    return SliderNode::onDestroy();
}

bool GwSlider::iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    Rectangle at = rectangle;
    calculateCursorRectangleFromNodeRect(at);
    // The cursor counts as pointed at only while the pointer is also inside the slider itself. Its
    // mode is updated before its chain, which receives that mode.
    const bool over = mode.inside() && at.contains(system.pointerPosition());
    mCursorMode.update(system, this, cursor, at, seconds, over, mode.state() >= Mode::NORMAL);
    // A false answer from the cursor's chain ends the update before the slider's own.
    if (cursor && !cursor->iterateUpdate(system, mCursorMode, at, seconds))
        return false;
    return Node::iterateUpdate(system, mode, rectangle, seconds);
}

void GwSlider::iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    if (cursor) {
        Rectangle at = rectangle;
        calculateCursorRectangleFromNodeRect(at);
        ModeLink link(system, this, mCursorMode, pipe);
        cursor->iteratePaint(system, mCursorMode, at, clip, link.pipe());
    }
    Node::iteratePaint(system, mode, rectangle, clip, pipe);
}

void GwSlider::iterateIterator(System& system, Mode& mode, Rectangle& rectangle, Iterator& iterator) {
    Rectangle at = rectangle;
    calculateCursorRectangleFromNodeRect(at);
    iterator.iterateChild(system, cursor, at, mCursorMode);
    Node::iterateIterator(system, mode, rectangle, iterator);
}

bool GwSlider::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamChildNode(system, cursor, "Cursor node", nullptr) &&
           stream.streamData(system, value, "Data", nullptr) && stream.streamFloat(minimum, "Minimum value") &&
           stream.streamFloat(maximum, "Maximum value") && stream.streamFloat(numberVisible, "Number visible");
}

bool GwFixedSliderNode::onStream(System& system, Stream& stream) {
    // The interval follows all the shared fields, so the order in the stream is fixed by this call
    // coming first.
    return GwSlider::onStream(system, stream) && stream.streamFloat(interval, "Interval");
}

void GwFixedSliderNode::step(System& system) { value->set(system, stepped(value->value(system))); }

float GwFixedSliderNode::stepped(float raw) const {
    // Counted in double: subtracting the interval in single precision never ends once the value is large
    // against it.
    const double steps = raw > 0.0f ? std::ceil(double(raw) / double(interval)) : 0.0;
    return float(steps * double(interval));
}

}  // namespace quor::vyne
