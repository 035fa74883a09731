// One event at a time from the host, with the key events of modifier changes and the mouse moves made here,
// and the events that are the shell's business handled here.
#include "platform/mac/client/EventPump.h"

#include "platform/host/EventSource.h"
#include "platform/mac/Charsets.h"
#include "platform/mac/GameDisplay.h"
#include "platform/mac/client/Keyboard.h"
#include "platform/mac/client/Paint.h"
#include "platform/mac/client/Window.h"

#include <string>

namespace host = tarvos::host;

bool PSL::mGenerateModifierKeyEvents = true;
bool PSL::mGenerateUpdateEvents = true;
bool PSL::mGenerateMouseMovedEvents = true;
std::uint16_t PSL::mEventMask = host::kEveryEvent;
bool PSL::mAppSuspended = false;

namespace {

constexpr std::uint16_t kModifierBits = 0x1F00;
constexpr std::uint32_t kMouseMovedMessage = 0xFA000000;

// The modifier keys' bits, highest first, with the Mac key code of their key events (control has none).
constexpr std::pair<std::uint16_t, unsigned> kModifierKeys[] = {{host::kControlKey, 0}, {host::kOptionKey, 0x3A},
    {host::kAlphaLock, 0x39}, {host::kShiftKey, 0x38}, {host::kCommandKey, 0x37}};

std::uint16_t gModifierMemory = 0;
std::int16_t gMouseH = 0;
std::int16_t gMouseV = 0;
std::uint32_t gMouseCheckTick = 0;

// The highest changed modifier bit becomes a key-down (set now) or key-up; control gives no event.
bool modifierCheck(EventRecord& event) {
    std::uint16_t changed = (event.modifiers & kModifierBits) ^ gModifierMemory;
    if (!changed)
        return false;
    for (auto [bit, keyCode] : kModifierKeys) {
        if (!(changed & bit))
            continue;
        const bool wasSet = (gModifierMemory & bit) != 0;
        gModifierMemory ^= bit;
        if (!keyCode)
            return false;
        event.what = wasSet ? host::kKeyUp : host::kKeyDown;
        event.message = host::keyMessage(keyCode, 0);
        return true;
    }
    return false;
}

bool mouseMoveCheck(EventRecord& event) {
    const std::uint32_t now = host::tickCount();
    if (PSL::mAppSuspended || now - gMouseCheckTick <= 1)
        return false;
    gMouseCheckTick = now;
    if (event.h == gMouseH && event.v == gMouseV)
        return false;
    gMouseH = event.h;
    gMouseV = event.v;
    host::EventSource* source = host::eventSource();
    event.what = host::kOSEvent;
    event.message = kMouseMovedMessage + (source && source->button() ? 1 : 2);
    return true;
}

void sendActivateApp(WPARAM active) {
    if (HWND main = HWND_Mac::GetMainHWND())
        SendMessageA(main, WM_ACTIVATEAPP, active, 0);
}

}  // namespace

void PSL::ResetEventMemory() {
    gModifierMemory = 0;
    gMouseH = gMouseV = 0;
    gMouseCheckTick = 0;
    mAppSuspended = false;
    ResetClickMemory();
    ResetKeyboardLayout();
}

void PSL::InstallEventSource(host::EventSource* source) {
    host::setEventSource(source);
    ResetEventMemory();
}

bool PSL::GetMacOSEvent(EventRecord* event) {
    std::string typed;
    bool fetched = host::waitNextEvent(mEventMask, *event, typed);
    // The window system's expose or resize only marks the window: its update event comes from the pending
    // region below, once, however often the window system asked. The fetch goes on to the next event.
    while (fetched && event->what == host::kUpdateEvent) {
        InvalidateHostWindow(event->message);
        fetched = host::waitNextEvent(mEventMask, *event, typed);
    }
    if (fetched && !typed.empty()) {
        // Where the window system's text becomes the engine's.
        std::string narrow = Utf8ToWindows1252(typed);
        event->message = (event->message & ~0xFFu) | static_cast<unsigned char>(narrow[0]);
    }
    if (!fetched && mGenerateModifierKeyEvents)
        fetched = modifierCheck(*event);
    if (!fetched && mGenerateUpdateEvents)
        fetched = CheckUpdate(*event);
    if (!fetched && mGenerateMouseMovedEvents)
        fetched = mouseMoveCheck(*event);
    return fetched;
}

bool PSL::HandleMacOSEvent(EventRecord* event) {
    if (GameDisplay::HandleMacOSEvent(event))
        return true;
    switch (event->what) {
    case host::kOSEvent:
        if (!(event->message & host::kSuspendResumeMessage))
            return false;
        if (event->message & 1)
            ResumeApp();
        else
            SuspendApp();
        return true;
    case host::kHighLevelEvent:
        if (event->message == host::kAEQuitApplication)
            DoQuit();
        return true;
    default:
        // Clicks reach the window's content (the window system owns its frame); keys reach the game.
        return false;
    }
}

void PSL::SuspendApp() {
    mAppSuspended = true;
    sendActivateApp(0);
}

void PSL::ResumeApp() {
    mAppSuspended = false;
    sendActivateApp(1);
}

void PSL::DoQuit() { PostQuitMessage(0); }
