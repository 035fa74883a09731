// The process's one message queue: posted messages and messages made from events that no peek took yet.
#include "platform/host/EventSource.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/client/EventPump.h"
#include "platform/mac/client/Window.h"

#include <list>

// The event behind the last message that PeekMessageA handed out with PM_REMOVE, whether queued or
// fresh.
EventRecord PSL::mCurrentEvent;
DWORD PSL::mLastMessageTime = 0;

namespace {

// A static inside the function is built on first use, so the queue is ready for calls made during
// static initialization.
std::list<MSG>& queue() {
    static std::list<MSG> messages;
    return messages;
}

bool inRange(UINT message, UINT minimum, UINT maximum) { return message >= minimum && message <= maximum; }

WNDPROC procedureOf(HWND window) { return reinterpret_cast<WNDPROC>(GetWindowLongA(window, GWL_WNDPROC)); }

// The synthesis switches narrowed to a peek's range, restored when the peek is done.
class NarrowedSwitches {
public:
    // The current values are saved in the initializers, before the body changes them.
    NarrowedSwitches(UINT minimum, UINT maximum)
        : mModifiers(PSL::mGenerateModifierKeyEvents), mUpdates(PSL::mGenerateUpdateEvents),
          mMouseMoves(PSL::mGenerateMouseMovedEvents), mMask(PSL::mEventMask) {
        // The &= can switch synthesis off but never on. A peek for WM_KEYDOWN alone leaves the
        // modifier switch as it was and turns mouse moves and updates off.
        PSL::mGenerateMouseMovedEvents &= inRange(WM_MOUSEMOVE, minimum, maximum);
        PSL::mGenerateModifierKeyEvents &= inRange(WM_KEYDOWN, minimum, maximum) || inRange(WM_KEYUP, minimum, maximum);
        if (!inRange(WM_PAINT, minimum, maximum)) {
            PSL::mGenerateUpdateEvents = false;
            PSL::mEventMask &= static_cast<std::uint16_t>(~tarvos::host::kUpdateMask);
        }
    }
    // Restoring in the destructor covers each way out of the scope, exceptions included.
    ~NarrowedSwitches() {
        PSL::mGenerateModifierKeyEvents = mModifiers;
        PSL::mGenerateUpdateEvents = mUpdates;
        PSL::mGenerateMouseMovedEvents = mMouseMoves;
        PSL::mEventMask = mMask;
    }

private:
    bool mModifiers;
    bool mUpdates;
    bool mMouseMoves;
    std::uint16_t mMask;
};

}  // namespace

void QueueMSG(const MSG* msg) {
    if (!msg)
        return;
    // Moves and paints are merged per window: the newer message takes the older one's place in the
    // order. Move to (10,10), key, move to (20,20) leaves the move to (20,20), then the key.
    if (msg->message == WM_MOUSEMOVE || msg->message == WM_PAINT) {
        for (MSG& queued : queue()) {
            if (queued.message == msg->message && queued.hwnd == msg->hwnd) {
                queued = *msg;
                return;
            }
        }
    }
    queue().push_back(*msg);
}

void PurgeMSGQueue(HWND window) {
    for (MSG& queued : queue()) {
        // Messages are detached, not removed, so they still come out of a peek. DispatchMessageA
        // then hands them to the main window's procedure with a null window. A null argument
        // detaches the whole queue.
        if (!window || queued.hwnd == window)
            queued.hwnd = nullptr;
    }
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg{};
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = GetTickCount();
    // The mouse position is taken at the time of posting and stays (0, 0) without an event source.
    if (tarvos::host::EventSource* source = tarvos::host::eventSource()) {
        int h = 0;
        int v = 0;
        source->mouse(h, v);
        msg.pt = {h, v};
    }
    QueueMSG(&msg);
    return TRUE;
}

// The exit code is not kept. The quit waits behind earlier messages, but a peek for any range can
// take it.
void PostQuitMessage(int) { PostMessageA(nullptr, WM_QUIT, 0, 0); }

// The window argument is not used as a filter: a peek sees the messages of every window.
BOOL PeekMessageA(MSG* msg, HWND, UINT minimum, UINT maximum, UINT remove) {
    if (!msg)
        return FALSE;
    MacYield();
    // Two zeros ask for the full range. Raising a minimum of 0 to 1 below keeps WM_NULL from
    // counting as wanted.
    if (minimum == 0 && maximum == 0)
        maximum = 0xFFFF;
    if (minimum == 0)
        minimum = 1;

    // Queued messages go before new events, and the oldest one in range is taken.
    for (auto at = queue().begin(); at != queue().end(); ++at) {
        if (at->message != WM_QUIT && !inRange(at->message, minimum, maximum))
            continue;
        *msg = *at;
        if (remove & PM_REMOVE) {
            // The event is copied before erase, which invalidates the iterator; the return that
            // follows keeps the loop from stepping it.
            PSL::mCurrentEvent = at->macEvent;
            queue().erase(at);
        }
        return TRUE;
    }

    EventRecord event;
    bool fetched = false;
    {
        // The switches are narrowed for the fetch alone. They are back at their former values
        // before the event is handled.
        NarrowedSwitches narrowed(minimum, maximum);
        fetched = PSL::GetMacOSEvent(&event);
    }
    // An event used up by the handler still fills msg, but FALSE tells the caller that there is
    // nothing to dispatch.
    if (!fetched || PSL::HandleMacOSEvent(&event)) {
        EventToMessage(&event, msg);
        return FALSE;
    }
    EventToMessage(&event, msg);
    const bool wanted = inRange(msg->message, minimum, maximum);
    // A message outside the range, or one that was just looked at, goes into the queue so that a
    // later peek can find it.
    if ((remove & PM_REMOVE) && wanted) {
        PSL::mCurrentEvent = event;
        PSL::mLastMessageTime = msg->time;
    } else if (msg->message != WM_NULL) {
        // A message 0 could never be taken from the queue: it is not kept.
        QueueMSG(msg);
    }
    return wanted ? TRUE : FALSE;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    // The character comes from the key event carried by the message, so a key message without such
    // an event gives none.
    if (msg->macEvent.what != tarvos::host::kKeyDown && msg->macEvent.what != tarvos::host::kAutoKey)
        return FALSE;
    unsigned character = msg->macEvent.message & 0xFF;
    // Of the control characters, 3, 8, 13 and 27 get through; function and arrow keys that carry
    // other ones give no WM_CHAR.
    if ((character < 32 || character == 127) && character != 3 && character != 8 && character != 13 && character != 27)
        return FALSE;
    if (character == 3)
        character = 13;  // the enter key
    // Command plays the part of Control: 'c' is 99 - 96 = 3, and 'C' is 67 - 64 = 3 as well. A
    // character outside these ranges, such as a digit, gives no WM_CHAR.
    if (msg->macEvent.modifiers & tarvos::host::kCommandKey) {
        if (character >= 'A' && character <= '_')
            character -= 64;
        else if (character >= 'a' && character <= 'z')
            character -= 96;
        else
            return FALSE;
    }
    // The character is Windows-1252 already: the pump converted the window system's text.
    PostMessageA(msg->hwnd, WM_CHAR, character, 1);
    // WM_CHAR is not merged by QueueMSG, so the message just posted is the last one. It gets the
    // key's event, which PeekMessageA later puts into mCurrentEvent.
    queue().back().macEvent = msg->macEvent;
    return TRUE;
}

LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg)
        return 0;
    // A message without a window goes to the main window's procedure, which still receives the
    // null window.
    HWND window = msg->hwnd ? msg->hwnd : HWND_Mac::GetMainHWND();
    WNDPROC procedure = procedureOf(window);
    const LRESULT result = procedure ? procedure(msg->hwnd, msg->message, msg->wParam, msg->lParam) : 0;
    // A window that was given its paint is not asked again until the window system exposes it anew: one whose
    // procedure paints nothing (or that has none) would otherwise get WM_PAINT at every peek.
    if (msg->message == WM_PAINT && HWND_Mac::IsHWND(msg->hwnd))
        msg->hwnd->validate();
    return result;
}

// Calls the procedure directly, past the queue, so the result is there on return. A null window
// gives 0.
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC procedure = window ? procedureOf(window) : nullptr;
    return procedure ? procedure(window, message, wParam, lParam) : 0;
}
