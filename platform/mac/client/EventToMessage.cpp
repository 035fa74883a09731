// Events as Win32 messages: mouse buttons with double clicks and the control key's right button, keys with
// their scan codes and virtual keys (through the keyboard hook), activation and mouse moves.
#include "platform/host/EventSource.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/client/EventPump.h"
#include "platform/mac/client/Keyboard.h"
#include "platform/mac/client/Window.h"

#include <cstdlib>

namespace host = tarvos::host;

namespace {

constexpr int kDoubleClickDistance = 4;

// The last single click, and the modifiers of the last click of either kind.
bool gHaveClick = false;
EventRecord gLastClick;
std::uint16_t gLastClickModifiers = 0;

// The control key gets no bit here, since mouseDown uses it to choose the right button; the
// command key gives MK_CONTROL instead.
WPARAM modifierBits(std::uint16_t modifiers) {
    WPARAM bits = 0;
    if (modifiers & host::kShiftKey)
        bits |= MK_SHIFT;
    if (modifiers & host::kCommandKey)
        bits |= MK_CONTROL;
    if (modifiers & host::kOptionKey)
        bits |= MK_ALT;
    return bits;
}

// The modifiers must match exactly, so a plain click followed by a control click counts as two
// single clicks. gHaveClick keeps the zeroed record from passing for a click after a reset.
bool isDoubleClick(const EventRecord& event) {
    return gHaveClick && event.modifiers == gLastClick.modifiers &&
           event.when - gLastClick.when <= host::kDoubleClickTicks &&
           std::abs(event.h - gLastClick.h) <= kDoubleClickDistance &&
           std::abs(event.v - gLastClick.v) <= kDoubleClickDistance;
}

// Needs msg zeroed and msg.pt set, as EventToMessage does. A double click leaves gLastClick as it
// is, so a third press is still measured from the first.
void mouseDown(const EventRecord& event, MSG& msg) {
    const bool control = (event.modifiers & host::kControlKey) != 0;
    msg.hwnd = GetHWNDfromMouseEvent(&event);
    msg.lParam = MAKELPARAM(msg.pt.x, msg.pt.y);
    if (isDoubleClick(event)) {
        msg.message = control ? WM_RBUTTONDBLCLK : WM_LBUTTONDBLCLK;
    } else {
        msg.message = control ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
        msg.wParam = control ? MK_RBUTTON : MK_LBUTTON;
        gLastClick = event;
        gHaveClick = true;
    }
    msg.wParam |= modifierBits(event.modifiers);
    // Kept for both kinds of press: the release and the moves in between take their button from
    // it, even when the control key is let go first.
    gLastClickModifiers = event.modifiers;
}

void key(const EventRecord& event, MSG& msg) {
    const bool up = event.what == host::kKeyUp;
    const unsigned keyCode = host::keyCodeOf(event);
    msg.hwnd = GetFocus() ? GetFocus() : GetActiveHWND();
    const auto scan = static_cast<unsigned>(MacToPCScanCode(static_cast<short>(keyCode)));
    // The scan code goes to bits 16 to 22 and its 0x80 bit to bit 24, so 0x9C gives 0x011C0000.
    // The repeat count in the low bits is 1 only for auto-repeat.
    msg.lParam = (event.what == host::kAutoKey ? 1 : 0) | static_cast<LPARAM>((scan & 0x7F) << 16);
    if (scan & 0x80)
        msg.lParam |= 1 << 24;
    msg.wParam = static_cast<WPARAM>(MacScanCodeToPCVirtual(static_cast<short>(keyCode)));
    const bool system = msg.wParam == 121 || msg.wParam == 18;  // F10 and the menu key
    msg.message = up ? (system ? WM_SYSKEYUP : WM_KEYUP) : (system ? WM_SYSKEYDOWN : WM_KEYDOWN);
    constexpr std::uintptr_t kKeyboardHook = 1;
    // The hook runs during translation and its answer is not used. It sees bit 31 set for a
    // release; msg.lParam does not get that bit.
    if (HOOKPROC hook = MacGetWindowsHook(reinterpret_cast<HHOOK>(kKeyboardHook)))
        hook(0, msg.wParam, up ? msg.lParam | static_cast<LPARAM>(0x80000000u) : msg.lParam);
}

}  // namespace

void ResetClickMemory() {
    gHaveClick = false;
    gLastClick = EventRecord{};
    gLastClickModifiers = 0;
}

// Starts from a zeroed message, so an event that no case translates keeps message 0.
void EventToMessage(const EventRecord* event, MSG* msg) {
    *msg = MSG{};
    msg->time = GetTickCount();
    msg->pt = {event->h, event->v};
    msg->macEvent = *event;
    switch (event->what) {
    case host::kNullEvent:
        msg->hwnd = GetActiveHWND();
        break;
    case host::kMouseDown:
        mouseDown(*event, *msg);
        break;
    case host::kMouseUp:
        msg->hwnd = GetHWNDfromMouseEvent(event);
        msg->message = gLastClickModifiers & host::kControlKey ? WM_RBUTTONUP : WM_LBUTTONUP;
        msg->wParam = modifierBits(event->modifiers);
        msg->lParam = MAKELPARAM(msg->pt.x, msg->pt.y);
        break;
    case host::kKeyDown:
    case host::kAutoKey:
    case host::kKeyUp:
        key(*event, *msg);
        break;
    case host::kUpdateEvent:
        msg->hwnd = GetHWNDFromWindowRef(event->message);
        // An update for a window ref without an HWND stays message 0, so no WM_PAINT is made with
        // a null window.
        if (msg->hwnd)
            msg->message = WM_PAINT;
        break;
    case host::kActivateEvent:
        msg->hwnd = GetActiveHWND();
        msg->message = WM_ACTIVATE;
        msg->wParam = event->modifiers & host::kActiveFlag ? 1 : 0;
        break;
    case host::kOSEvent:
        // A top byte of 0xFA marks a mouse move; other OS events keep message 0. A low byte of 1
        // adds the button of the last press: 0xFA000001 after a control click gives MK_RBUTTON.
        if ((event->message >> 24) != 0xFA)
            break;
        msg->hwnd = GetHWNDfromMouseEvent(event);
        msg->message = WM_MOUSEMOVE;
        msg->lParam = MAKELPARAM(msg->pt.x, msg->pt.y);
        msg->wParam = modifierBits(event->modifiers);
        if ((event->message & 0xFF) == 1)
            msg->wParam |= gLastClickModifiers & host::kControlKey ? MK_RBUTTON : MK_LBUTTON;
        break;
    default:
        break;
    }
}
