#include "menu/SliderNode.h"

#include <algorithm>
#include <cmath>

#include "menu/Button.h"
#include "menu/Data.h"
#include "menu/Iterator.h"
#include "menu/ModeLink.h"
#include "menu/PaintData.h"
#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(SliderNode, Node, "quor::vyne::SliderNode")

SliderNode::~SliderNode() { releaseLock(); }

void SliderNode::setNextNode(int index, Node* node) {
    if (index == 0)
        Node::setNextNode(0, node);
    else if (index == 1)
        cursorNode = node;
}

float SliderNode::sliderWidth(const Coordinate2& size) const {
    const float range = std::fabs(maximumValue - minimumValue);
    return range == 0.0f ? size.x : numberVisible * (size.x / range);
}

void SliderNode::calculateCursorRectangleFromNodeRect(Rectangle& rectangle) const {
    const float width = sliderWidth(rectangle.size);
    rectangle.position.x += mCursorPosition;
    rectangle.size.x = width;
}

void SliderNode::alignValue(System& system, const Coordinate2& size) {
    if (!data)
        return;
    const float range = maximumValue - minimumValue;
    mCursorPosition =
        range == 0.0f ? 0.0f : (size.x - sliderWidth(size)) / range * (data->value(system) - minimumValue);
}

bool SliderNode::onUpdate(System& system, Mode& mode, Rectangle& rectangle, float) {
    if (!data)
        return true;
    if (!mode.isLockedFocus(system)) {
        alignValue(system, rectangle.size);
        return true;
    }
    const float track = rectangle.size.x;
    const float width = sliderWidth(rectangle.size);
    const Coordinate2& pointer = system.pointerPosition();
    const float px = std::clamp(pointer.x, rectangle.position.x, rectangle.position.x + track) - rectangle.position.x;
    mCursorPosition = std::max(px - mGrabOffset, 0.0f);
    if (mCursorPosition >= track - width)
        mCursorPosition = track - width;
    // An empty range or a cursor filling the track maps no position to a value.
    const float range = maximumValue - minimumValue;
    if (range != 0.0f && track - width != 0.0f)
        data->set(system, minimumValue + mCursorPosition * range / (track - width));
    return true;
}

void SliderNode::page(float px, float width, float trackWidth) {
    // Counted, not stepped: a pointer beyond the track's ends would page for ever.
    if (!(width > 0.0f))
        return;
    if (mGrabOffset < 0.0f) {
        const float steps = std::ceil(-mGrabOffset / width);
        mCursorPosition -= steps * width;
        mGrabOffset += steps * width;
        if (mCursorPosition < 0.0f) {
            mCursorPosition = 0.0f;
            mGrabOffset = px;
        }
    } else if (mGrabOffset > width) {
        const float steps = std::ceil((mGrabOffset - width) / width);
        mCursorPosition += steps * width;
        mGrabOffset -= steps * width;
        if (mCursorPosition + width >= trackWidth) {
            mCursorPosition = trackWidth - width;
            mGrabOffset = px - mCursorPosition;
        }
    }
}

bool SliderNode::onButtonPress(System& system, Rectangle& rectangle, Mode& mode, int button, int, int repeatCount) {
    if (mode.isLockedFocus(system) || button != Button::SELECT || repeatCount != 1)
        return false;
    if (!mLocked) {
        system.increaseLockCount();
        mLocked = &system;
    }
    const float px = system.pointerPosition().x - rectangle.position.x;
    mGrabOffset = px - mCursorPosition;
    page(px, sliderWidth(rectangle.size), rectangle.size.x);
    onUpdate(system, mode, rectangle, 0.0f);
    return true;
}

bool SliderNode::endDrag(System& system, Rectangle& rectangle, int button) {
    if (button == Button::SELECT) {
        releaseLock();
        alignValue(system, rectangle.size);
    }
    return false;
}

bool SliderNode::onButtonRelease(System& system, Rectangle& rectangle, Mode&, int button, int) {
    return endDrag(system, rectangle, button);
}

bool SliderNode::onButtonReleaseOutside(System& system, Rectangle& rectangle, Mode&, int button, int) {
    return endDrag(system, rectangle, button);
}

void SliderNode::releaseLock() {
    if (mLocked)
        mLocked->decreaseLockCount();
    mLocked = nullptr;
}

bool SliderNode::onPreHide(System&, Rectangle&, Mode&) {
    releaseLock();
    return false;
}

bool SliderNode::onDestroy() {
    releaseLock();
    return Node::onDestroy();
}

bool SliderNode::iterateUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    Rectangle cursor = rectangle;
    calculateCursorRectangleFromNodeRect(cursor);
    const bool wantFocus = mode.inside() && cursor.contains(system.pointerPosition());
    mCursorMode.update(system, this, cursorNode, cursor, seconds, wantFocus, mode.state() >= Mode::NORMAL);
    if (cursorNode && !cursorNode->iterateUpdate(system, mCursorMode, cursor, seconds))
        return false;
    return Node::iterateUpdate(system, mode, rectangle, seconds);
}

void SliderNode::iteratePaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    if (cursorNode) {
        Rectangle cursor = rectangle;
        calculateCursorRectangleFromNodeRect(cursor);
        ModeLink link(system, this, mCursorMode, pipe);
        cursorNode->iteratePaint(system, mCursorMode, cursor, clip, link.pipe());
    }
    Node::iteratePaint(system, mode, rectangle, clip, pipe);
}

void SliderNode::iterateIterator(System& system, Mode& mode, Rectangle& rectangle, Iterator& iterator) {
    Rectangle cursor = rectangle;
    calculateCursorRectangleFromNodeRect(cursor);
    iterator.iterateChild(system, cursorNode, cursor, mCursorMode);
    Node::iterateIterator(system, mode, rectangle, iterator);
}

bool SliderNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamChildNode(system, cursorNode, "Cursor node", nullptr) &&
           stream.streamData(system, data, "Data", nullptr) && stream.streamFloat(minimumValue, "Minimum value") &&
           stream.streamFloat(maximumValue, "Maximum value") && stream.streamFloat(numberVisible, "Number visible");
}

void registerSliderNodeClasses() { SliderNode::absoluteClass(); }

}  // namespace quor::vyne
