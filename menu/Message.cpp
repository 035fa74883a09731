/*
 * Queues input messages in a linked list and turns each into passes of iterators over the System's
 * nodes. A record moves from the spare list to the tail of the queue when posted, and back to the
 * head of the spare list once delivered, so steady traffic allocates nothing new. The node tree is
 * updated after each message, before the next is delivered.
 */
#include "menu/Message.h"

#include "core/MathScalar.h"
#include "menu/Button.h"
#include "menu/Iterator.h"
#include "menu/Node.h"
#include "menu/System.h"

namespace quor::vyne {

// The loop includes spareCount itself: 3 makes four records.
MessageManager::MessageManager(int spareCount) {
    for (int i = 0; i <= spareCount; ++i) {
        auto* m = new Message(0, 0, 0, 0, 0);
        m->next = mSpare;
        mSpare = m;
    }
}

// Messages still queued are freed without being delivered.
MessageManager::~MessageManager() {
    freeList(mSpare);
    freeList(mFirst);
}

void MessageManager::freeList(Message* list) {
    while (list) {
        // The link is read first because the record is gone after the delete.
        Message* next = list->next;
        delete list;
        list = next;
    }
}

Message* MessageManager::postMessage(System&, const Message& message) {
    Message* record = mSpare;
    if (record) {
        mSpare = record->next;
        *record = message;
    } else {
        record = new Message(message);
    }
    // Copying the message also copied its next pointer, which must not stay in the queue as a
    // link.
    record->next = nullptr;
    if (mLast)
        mLast->next = record;
    else
        mFirst = record;
    mLast = record;
    return record;
}

void MessageManager::deliver(System& system, const Message& m) {
    // Codes travel as floats in the message and are cut back to whole numbers here, before the
    // type decides the meaning.
    const int code = tal2::truncToInt(m.value);
    switch (m.type) {
    case MESSAGE_BUTTON_PRESS:
        buttonPress(system, code, m.inputIndex, tal2::truncToInt(m.repeatCount));
        break;
    case MESSAGE_BUTTON_RELEASE:
        buttonRelease(system, code, m.inputIndex);
        break;
    case MESSAGE_UNICODE_PRESS:
        unicodePress(system, code, m.inputIndex, tal2::truncToInt(m.repeatCount));
        break;
    case MESSAGE_UNICODE_RELEASE:
        unicodeRelease(system, code, m.inputIndex);
        break;
    default:
        break;
    }
}

bool MessageManager::processMessages(System& system) {
    // A message posted during a delivery joins the tail and is handled in this same call.
    while (mFirst) {
        deliver(system, *mFirst);
        // What the message changed is in place before the next one arrives.
        if (Node* start = system.firstNode())
            start->iterateUpdate(system, system.mode(), system.clipRect(), 0.0f);
        if (!mFirst)
            return true;
        // The record leaves the queue only after its delivery and update, so a post made meanwhile
        // cannot take it from the spare list and overwrite it.
        Message* done = mFirst;
        mFirst = done->next;
        done->next = mSpare;
        mSpare = done;
    }
    // The tail still points at a record that is now spare; left so, the next post would link
    // behind it and never reach mFirst.
    mLast = nullptr;
    return true;
}

bool MessageManager::buttonPress(System& system, int button, int inputIndex, int repeatCount) {
    // Selection comes before the press pass and only for a first press with focus unlocked; a
    // repeat with count 2 goes straight to the press iterator.
    if (repeatCount == 1 && button == Button::SELECT && system.focusLockCount() == 0) {
        SelectIterator select;
        select.iterate(system, system.firstNode(), system.clipRect(), system.mode());
    }
    ButtonPressIterator press(button, inputIndex, repeatCount);
    press.iterate(system, system.firstNode(), system.clipRect(), system.mode());
    return press.handled();
}

bool MessageManager::buttonRelease(System& system, int button, int inputIndex) {
    ButtonReleaseIterator release(button, inputIndex);
    release.iterate(system, system.firstNode(), system.clipRect(), system.mode());
    // Deselection follows the release pass and, unlike selection, does not depend on the focus
    // lock.
    if (button == Button::SELECT) {
        DeselectIterator deselect;
        deselect.iterate(system, system.firstNode(), system.clipRect(), system.mode());
    }
    return true;
}

bool MessageManager::unicodePress(System& system, int character, int inputIndex, int repeatCount) {
    UnicodePressIterator press(character, inputIndex, repeatCount);
    press.iterate(system, system.firstNode(), system.clipRect(), system.mode());
    return true;
}

bool MessageManager::unicodeRelease(System& system, int character, int inputIndex) {
    UnicodeReleaseIterator release(character, inputIndex);
    release.iterate(system, system.firstNode(), system.clipRect(), system.mode());
    return true;
}

int MessageManager::spareCount() const {
    int n = 0;
    for (const Message* m = mSpare; m; m = m->next)
        ++n;
    return n;
}

int MessageManager::queuedCount() const {
    int n = 0;
    for (const Message* m = mFirst; m; m = m->next)
        ++n;
    return n;
}

}  // namespace quor::vyne
