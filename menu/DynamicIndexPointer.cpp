/*
 * Turns the pad behind each button event into a player number and posts the event as a message
 * carrying that number. A press assigns numbers, a release only looks them up, and lock wipes them
 * so that counting starts afresh. The actions and the data reach the pointer through the system
 * and do nothing, or give 0, when it is of another class.
 */
#include "menu/DynamicIndexPointer.h"

#include "menu/Message.h"
#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(DynamicIndexPointer, Pointer, "quor::vyne::DynamicIndexPointer")
VYNE_DEFINE_CLASS(LockPointerAction, Action, "quor::vyne::LockPointerAction")
VYNE_DEFINE_CLASS(UnlockPointerAction, Action, "quor::vyne::UnlockPointerAction")
VYNE_DEFINE_CLASS(PlayerInputIndexData, Data, "quor::vyne::PlayerInputIndexData")

bool DynamicIndexPointer::onRegister(System& system, Stream& stream) {
    if (!Object::onRegister(system, stream))
        return false;
    for (int& order : mOrder)
        if (!stream.streamInt(order, "Index order"))
            return false;
    return stream.streamBool(mLocked, "Is locked");
}

void DynamicIndexPointer::lock(bool locked) {
    for (int& order : mOrder)
        order = kNoNumber;
    mCount = 0;
    mLocked = locked;
}

bool DynamicIndexPointer::onButtonPress(System& system, int button, int inputIndex, int repeatCount) {
    const int i = pad(inputIndex);
    int player = 1;
    if (mLocked && i != 0) {
        int& order = mOrder[i - 1];
        // kNoNumber is above any count reached here, so only a pad without a number passes. With
        // one pad numbered, pad 3's first press turns 100 into 2; its next press finds 2 > 3 false
        // and keeps the 2.
        if (order > mCount + 1)
            order = ++mCount;
        player = order;
    } else {
        // While unlocked, the pad that pressed last holds number 1, so padIndex(0) follows it:
        // after a press on pad 3 it gives 2.
        for (int p = 1; p <= kPads; ++p)
            mOrder[p - 1] = p == i ? 1 : kNoNumber;
    }
    system.postMessage(MESSAGE_BUTTON_PRESS, player, static_cast<float>(button), static_cast<float>(repeatCount), 0);
    return true;
}

bool DynamicIndexPointer::onButtonRelease(System& system, int button, int inputIndex) {
    const int i = pad(inputIndex);
    const int player = mLocked && i > 0 ? mOrder[i - 1] : 1;
    system.postMessage(MESSAGE_BUTTON_RELEASE, player, static_cast<float>(button), 0, 0);
    return true;
}

// Players count from 0 here but numbers from 1, so player 0 is the pad whose order is 1.
int DynamicIndexPointer::padIndex(int player) const {
    for (int p = 0; p < kPads; ++p)
        if (mOrder[p] == player + 1)
            return p;
    return 0;
}

namespace {

DynamicIndexPointer* dynamicPointer(System& system) { return classCast<DynamicIndexPointer>(system.pointer()); }

}  // namespace

bool LockPointerAction::onEvent(System& system, Rectangle&, Mode&, EventData&) {
    if (DynamicIndexPointer* pointer = dynamicPointer(system))
        pointer->lock(true);
    return false;
}

bool LockPointerAction::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamData(system, inputIndexData, "Input index data", nullptr);
}

bool UnlockPointerAction::onEvent(System& system, Rectangle&, Mode&, EventData&) {
    if (DynamicIndexPointer* pointer = dynamicPointer(system))
        pointer->lock(false);
    return false;
}

float PlayerInputIndexData::value(System& system, int index) {
    DynamicIndexPointer* pointer = dynamicPointer(system);
    // An index past the fourth pad gives 0.
    return pointer && index <= 3 ? static_cast<float>(pointer->padIndex(index)) : 0.0f;
}

void registerDynamicIndexPointerClasses() {
    DynamicIndexPointer::absoluteClass();
    LockPointerAction::absoluteClass();
    UnlockPointerAction::absoluteClass();
    PlayerInputIndexData::absoluteClass();
}

}  // namespace quor::vyne
