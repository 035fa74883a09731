#include "menu/Pointer.h"

#include "menu/EffectPipe.h"
#include "menu/Message.h"
#include "menu/Mode.h"
#include "menu/Node.h"
#include "menu/PaintData.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(Pointer, Object, "quor::vyne::Pointer")

namespace {

Rectangle pointerRectangle(System& system, float width, float height) {
    Rectangle r;
    r.position = system.pointerPosition();
    r.size.x = width;
    r.size.y = height;
    return r;
}

}  // namespace

bool Pointer::onPaint(System& system) {
    if (mGraphicalNode) {
        Mode mode(Mode::NORMAL, Mode::NORMAL, false);
        Rectangle r = pointerRectangle(system, mWidth, mHeight);
        EffectPipe root;
        mGraphicalNode->iteratePaint(system, mode, r, nullptr, root);
    }
    return true;
}

bool Pointer::onUpdate(System& system, float seconds) {
    system.pointerOldPosition() = system.pointerPosition();
    if (!mGraphicalNode)
        return true;
    Mode mode(Mode::NORMAL, Mode::NORMAL, false);
    Rectangle r = pointerRectangle(system, mWidth, mHeight);
    return mGraphicalNode->iterateUpdate(system, mode, r, seconds);
}

bool Pointer::onMove(System& system, float x, float y) {
    system.pointerPosition().x = x;
    system.pointerPosition().y = y;
    float hookX = x;
    float hookY = y;
    system.setPointerPosition(hookX, hookY);
    return true;
}

bool Pointer::onButtonPress(System& system, int button, int inputIndex, int repeatCount) {
    system.postMessage(MESSAGE_BUTTON_PRESS, inputIndex, static_cast<float>(button), static_cast<float>(repeatCount),
        0);
    return true;
}

bool Pointer::onButtonRelease(System& system, int button, int inputIndex) {
    system.postMessage(MESSAGE_BUTTON_RELEASE, inputIndex, static_cast<float>(button), 0, 0);
    return true;
}

bool Pointer::onUnicodePress(System& system, int character, int inputIndex, int repeatCount) {
    system.postMessage(MESSAGE_UNICODE_PRESS, inputIndex, static_cast<float>(character),
        static_cast<float>(repeatCount), 0);
    return true;
}

bool Pointer::onUnicodeRelease(System& system, int character, int inputIndex) {
    system.postMessage(MESSAGE_UNICODE_RELEASE, inputIndex, static_cast<float>(character), 0, 0);
    return true;
}

bool Pointer::paint(System& system, Pointer* pointer) { return !pointer || pointer->onPaint(system); }

bool Pointer::update(System& system, Pointer* pointer, float seconds) {
    return !pointer || pointer->onUpdate(system, seconds);
}

bool Pointer::move(System& system, Pointer* pointer, float x, float y) {
    return !pointer || pointer->onMove(system, x, y);
}

bool Pointer::buttonPress(System& system, Pointer* pointer, int button, int inputIndex, int repeatCount) {
    return !pointer || pointer->onButtonPress(system, button, inputIndex, repeatCount);
}

bool Pointer::buttonRelease(System& system, Pointer* pointer, int button, int inputIndex) {
    return !pointer || pointer->onButtonRelease(system, button, inputIndex);
}

bool Pointer::unicodePress(System& system, Pointer* pointer, int character, int inputIndex, int repeatCount) {
    return !pointer || pointer->onUnicodePress(system, character, inputIndex, repeatCount);
}

bool Pointer::unicodeRelease(System& system, Pointer* pointer, int character, int inputIndex) {
    return !pointer || pointer->onUnicodeRelease(system, character, inputIndex);
}

void Pointer::setGraphicalNode(System& system, Node* node) {
    // Setting the node already held keeps it.
    if (node == mGraphicalNode)
        return;
    Node::clear(system, mGraphicalNode);
    mGraphicalNode = node;
}

void registerPointerClasses() { Pointer::absoluteClass(); }

}  // namespace quor::vyne
