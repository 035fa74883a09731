/*
 * Walks one event list with two cursors: beforeFrame queues input, afterFrame writes screenshots,
 * and each passes over the other's kind. Both stop at the first event of a later frame, so the
 * list must be sorted by frame; an early event behind a later one would wait for it.
 */
#include "game/view/ScriptedInput.h"

#include "game/view/FrontBufferShot.h"
#include "platform/mac/client/ScriptedInput.h"

#include <algorithm>

namespace quor::gw {

void ScriptedInput::beforeFrame(long frame) {
    for (; mNextInput < mEvents.size() && mEvents[mNextInput].frame <= frame; ++mNextInput)
        queue(mEvents[mNextInput]);
}

void ScriptedInput::skipBefore(long frame) {
    while (mNextInput < mEvents.size() && mEvents[mNextInput].frame < frame)
        ++mNextInput;
    // The shot cursor is never moved back, so a picture already written is not written again.
    mNextShot = std::max(mNextShot, mNextInput);
}

void ScriptedInput::queue(const ScriptedEvent& event) {
    switch (event.kind) {
    case ScriptedEvent::KeyDown:
    case ScriptedEvent::KeyUp:
        PSL::queueKey(event.text, event.kind == ScriptedEvent::KeyDown);
        break;
    case ScriptedEvent::MouseDown:
    case ScriptedEvent::MouseUp:
        PSL::queueLeftButton(event.kind == ScriptedEvent::MouseDown);
        break;
    case ScriptedEvent::RightDown:
    case ScriptedEvent::RightUp:
        PSL::queueRightButton(event.kind == ScriptedEvent::RightDown);
        break;
    case ScriptedEvent::MouseMove:
        PSL::queueMouseMotion(event.x, event.y);
        break;
    case ScriptedEvent::Hat:
        if (mPad)
            mPad->hat(0, event.value);
        break;
    case ScriptedEvent::PadDown:
    case ScriptedEvent::PadUp:
        if (mPad)
            mPad->button(event.value, event.kind == ScriptedEvent::PadDown);
        break;
    // Nothing to queue; afterFrame handles it through its own cursor.
    case ScriptedEvent::Screenshot:
        break;
    }
}

bool ScriptedInput::afterFrame(long frame, std::string& why) {
    bool written = true;
    for (; mNextShot < mEvents.size() && mEvents[mNextShot].frame <= frame; ++mNextShot) {
        const ScriptedEvent& event = mEvents[mNextShot];
        if (event.kind != ScriptedEvent::Screenshot)
            continue;
        std::string failure;
        // An absolute name replaces the folder. A failure is added to why and the loop goes on, so
        // one bad shot neither stops the others nor is tried again.
        if (!writeFrontBufferTga((mShotFolder / event.text).string(), failure)) {
            why += (why.empty() ? "" : "; ") + failure;
            written = false;
        }
    }
    return written;
}

}  // namespace quor::gw
