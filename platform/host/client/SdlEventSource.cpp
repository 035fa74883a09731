/*
 * Takes SDL's queue one event at a time and turns each into an event record, or into changed state
 * alone. nextEvent drives it: text left from earlier goes out first, then the queue is pumped and
 * translate offers each event to the application's handlers before the window, key or button code
 * sees it. Pointer position, modifiers and held keys are kept from the events themselves, so the
 * records follow the order of the queue and include events a program queued itself. Typed text
 * waits in mPendingText, one character an entry.
 */
#include "platform/host/client/SdlEventSource.h"

#include "platform/host/ApplicationEvents.h"
#include "platform/host/Display.h"
#include "platform/host/DisplayLoss.h"
#include "platform/host/KeyChanges.h"
#include "platform/host/client/SdlKeyCodes.h"

#include <SDL2/SDL.h>

#include <utility>

namespace tarvos::host {

namespace {

// The characters of keys that type no text: those with an ASCII key symbol (and so the letters while Ctrl,
// the command key, is held), the keypad's enter (3) and the arrows.
unsigned keyCharacter(const SDL_Keysym& key) {
    switch (key.scancode) {
    case SDL_SCANCODE_KP_ENTER:
        return 3;
    case SDL_SCANCODE_LEFT:
        return 0x1C;
    case SDL_SCANCODE_RIGHT:
        return 0x1D;
    case SDL_SCANCODE_UP:
        return 0x1E;
    case SDL_SCANCODE_DOWN:
        return 0x1F;
    default:
        // SDL sets bit 30 in the symbols of keys without a character, so these lie far above 127
        // and give 0.
        return key.sym >= 0 && key.sym < 128 ? static_cast<unsigned>(key.sym) : 0;
    }
}

std::uint16_t modifiersOf(std::uint16_t sdlModifiers) {
    std::uint16_t bits = 0;
    // Ctrl stands for the command key here; kControlKey comes from the right button or from
    // handlerModifiers.
    if (sdlModifiers & KMOD_CTRL)
        bits |= kCommandKey;
    if (sdlModifiers & KMOD_SHIFT)
        bits |= kShiftKey;
    if (sdlModifiers & KMOD_CAPS)
        bits |= kAlphaLock;
    if (sdlModifiers & KMOD_ALT)
        bits |= kOptionKey;
    return bits;
}

// The handlers' modifiers: Ctrl is the control key of a control-click.
std::uint16_t handlerModifiers() {
    // SDL's live state, not mModifiers. Ctrl sets two bits here, kCommandKey and kControlKey.
    const SDL_Keymod held = SDL_GetModState();
    return static_cast<std::uint16_t>(
        modifiersOf(static_cast<std::uint16_t>(held)) | (held & KMOD_CTRL ? kControlKey : 0));
}

// Sixtieths of a second: 17 ms give 1020 / 1000 = 1, and 1000 ms give 60. The product is taken in
// 64 bits, as 32 would overflow after about 20 hours.
std::uint32_t ticksNow() { return static_cast<std::uint32_t>(SDL_GetTicks64() * 60 / 1000); }

}  // namespace

std::unique_ptr<SdlEventSource> SdlEventSource::open() {
    // The hints count when video starts, so they are set before it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A headless run has the fake display: its events come from SDL's driver without a display.
    if (headlessRequested())
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return nullptr;
    watchForDisplayLoss();
    // SDL sends typed characters as SDL_TEXTINPUT only while text input is on.
    SDL_StartTextInput();
    return std::unique_ptr<SdlEventSource>(new SdlEventSource());
}

SdlEventSource::~SdlEventSource() {
    // Only if it is still the current one: a source set since then stays.
    if (eventSource() == this)
        setEventSource(nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::uint32_t SdlEventSource::ticks() { return ticksNow(); }

void SdlEventSource::mouse(int& h, int& v) {
    h = mMouseH;
    v = mMouseV;
}

std::uint16_t SdlEventSource::modifiers() {
    return static_cast<std::uint16_t>(mModifiers | (mRightButton ? kControlKey : 0));
}

unsigned SdlEventSource::layoutCharacter(unsigned macKeyCode) {
    int scancode = scancodeOfMacKeyCode(macKeyCode);
    if (!scancode)
        return 0;
    SDL_Keycode key = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode));
    // The key's unshifted symbol under the current layout. Space, control codes and keys without a
    // character give 0.
    return key > ' ' && key < 127 ? static_cast<unsigned>(key) : 0;
}

void SdlEventSource::globalMouse(int& h, int& v) { SDL_GetGlobalMouseState(&h, &v); }

void SdlEventSource::warpMouse(int h, int v) { SDL_WarpMouseGlobal(h, v); }

bool SdlEventSource::setRelativeMouseMode(bool on) { return SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE) == 0; }

void SdlEventSource::keyboardState(ScancodeState& down) {
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    for (int scancode = 0; keys && scancode < count && scancode < kScancodeCount; ++scancode)
        down.set(static_cast<std::size_t>(scancode), keys[scancode] != 0);
    // Events a program pushes do not reach SDL's own key state, so the keys noted in translateKey
    // are added.
    down |= mScancodes;
}

bool SdlEventSource::handled(const SDL_Event& in) {
    MouseEvent event;
    event.modifiers = handlerModifiers();
    switch (in.type) {
    case SDL_MOUSEMOTION:
        event.kind = in.motion.state ? kEventMouseDragged : kEventMouseMoved;
        event.deltaX = static_cast<float>(in.motion.xrel);
        event.deltaY = static_cast<float>(in.motion.yrel);
        return runApplicationEventHandlers(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        event.kind = in.type == SDL_MOUSEBUTTONDOWN ? kEventMouseDown : kEventMouseUp;
        // SDL numbers the middle button 2 and the right one 3.
        event.button = in.button.button == SDL_BUTTON_RIGHT    ? 2
                       : in.button.button == SDL_BUTTON_MIDDLE ? 3
                                                               : in.button.button;
        return runApplicationEventHandlers(event);
    case SDL_MOUSEWHEEL: {
        const int sign = in.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        event.kind = kEventMouseWheelMoved;
        bool consumed = false;
        // One event for each axis that moved, 1 for y and 0 for x: a flipped wheel with y = 2
        // gives axis 1, delta -2. The handlers' call stands before ||, so a consumed y does not
        // keep x from them.
        for (auto [axis, delta] : {std::pair{1, in.wheel.y}, std::pair{0, in.wheel.x}}) {
            if (!delta)
                continue;
            event.wheelAxis = axis;
            event.wheelDelta = sign * delta;
            consumed = runApplicationEventHandlers(event) || consumed;
        }
        return consumed;
    }
    default:
        return false;
    }
}

bool SdlEventSource::nextEvent(std::uint16_t, EventRecord& event, std::string& typed) {
    event = EventRecord{};
    typed.clear();
    event.when = ticksNow();
    if (takePendingText(event, typed))
        return true;
    // Taken one by one from SDL's queue: a poll would end its round at a marker and miss later events.
    SDL_PumpEvents();
    SDL_Event in;
    while (SDL_PeepEvents(&in, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        // False means the event only changed state, was consumed or has no record, so the loop
        // goes on.
        if (translate(in, event, typed))
            return true;
        // A modifier key: the pump makes its key event from the changed modifiers before later events.
        if ((in.type == SDL_KEYDOWN || in.type == SDL_KEYUP) && isModifierScancode(in.key.keysym.scancode))
            break;
        if (takePendingText(event, typed))
            return true;
    }
    // The null event still carries the present pointer and modifiers; after a modifier key this is
    // how the caller sees the change, with later events left in the queue.
    event.what = kNullEvent;
    event.message = 0;
    event.h = static_cast<std::int16_t>(mMouseH);
    event.v = static_cast<std::int16_t>(mMouseV);
    event.modifiers = modifiers();
    return false;
}

bool SdlEventSource::translate(const SDL_Event& in, EventRecord& event, std::string& typed) {
    event.modifiers = modifiers();
    // A consumed event goes no further: no record is made of it.
    if (handled(in))
        return false;
    switch (in.type) {
    case SDL_QUIT:
        event.what = kHighLevelEvent;
        event.message = kAEQuitApplication;
        return true;
    case SDL_WINDOWEVENT:
        return translateWindow(in, event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return translateKey(in, event, typed);
    case SDL_TEXTINPUT:
        queueText(in.text.text);
        return false;
    case SDL_MOUSEMOTION:
        mMouseH = in.motion.x;
        mMouseV = in.motion.y;
        return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return translateButton(in, event);
    default:
        return false;
    }
}

bool SdlEventSource::translateWindow(const SDL_Event& in, EventRecord& event) {
    switch (in.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        event.what = kOSEvent;
        event.message = kSuspendResumeMessage | (in.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ? 1 : 0);
        return true;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The window needs painting: an update event for the display's window (its id is SDL's).
        event.what = kUpdateEvent;
        event.message = in.window.windowID;
        event.h = static_cast<std::int16_t>(mMouseH);
        event.v = static_cast<std::int16_t>(mMouseV);
        return true;
    default:
        return false;
    }
}

bool SdlEventSource::translateKey(const SDL_Event& in, EventRecord& event, std::string& typed) {
    const SDL_Keysym& key = in.key.keysym;
    // From the event, not SDL's live state, which may be ahead of the queue by now. It is set
    // before the returns below, so modifier keys count too.
    mModifiers = modifiersOf(key.mod);
    if (key.scancode >= 0 && key.scancode < kScancodeCount) {
        mScancodes.set(static_cast<std::size_t>(key.scancode), in.type == SDL_KEYDOWN);
        // Every press and release in order, for the buffered keyboard reads; a repeat changes nothing.
        if (!in.key.repeat)
            noteKeyChange(key.scancode, in.type == SDL_KEYDOWN);
    }
    // Modifier keys and keys without a code make no record, but their state above is already
    // noted.
    unsigned code = macKeyCodeOfScancode(key.scancode);
    if (isModifierScancode(key.scancode) || code == kNoMacKey)
        return false;
    const bool down = in.type == SDL_KEYDOWN;
    mKeys.set(code, down);
    event.what = down ? (in.key.repeat ? kAutoKey : kKeyDown) : kKeyUp;
    event.message = keyMessage(code, keyCharacter(key));
    event.modifiers = modifiers();
    event.h = static_cast<std::int16_t>(mMouseH);
    event.v = static_cast<std::int16_t>(mMouseV);
    // The text a key types follows its key-down at once.
    SDL_Event next;
    if (down && SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
        next.type == SDL_TEXTINPUT) {
        // The peek showed a text event at the head, so this takes that one. mPendingText was
        // empty, as nextEvent drains it before each translate; the front is therefore this key's
        // first character, and further ones go out later by takePendingText.
        SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
        queueText(next.text.text);
        typed = std::move(mPendingText.front());
        mPendingText.pop_front();
    }
    return true;
}

bool SdlEventSource::translateButton(const SDL_Event& in, EventRecord& event) {
    const bool down = in.type == SDL_MOUSEBUTTONDOWN;
    if (in.button.button == SDL_BUTTON_LEFT)
        mLeftButton = down;
    else if (in.button.button == SDL_BUTTON_RIGHT)
        mRightButton = down;
    else
        return false;
    mMouseH = in.button.x;
    mMouseV = in.button.y;
    event.what = down ? kMouseDown : kMouseUp;
    event.h = static_cast<std::int16_t>(mMouseH);
    event.v = static_cast<std::int16_t>(mMouseV);
    // The event's own button decides, not modifiers(): at a right release mRightButton is already
    // false, yet the mouse-up carries kControlKey like its mouse-down.
    event.modifiers = static_cast<std::uint16_t>(mModifiers | (in.button.button == SDL_BUTTON_RIGHT ? kControlKey : 0));
    return true;
}

void SdlEventSource::queueText(const char* utf8) {
    // One entry per character: a character starts at every byte that is not a continuation byte.
    for (const char* at = utf8; *at; ++at) {
        // For é, bytes C3 A9: C3 & C0 = C0 starts an entry, A9 & C0 = 80 joins it. The empty test
        // keeps back() valid when the text begins with a continuation byte.
        if ((static_cast<unsigned char>(*at) & 0xC0) != 0x80 || mPendingText.empty())
            mPendingText.emplace_back();
        mPendingText.back() += *at;
    }
}

bool SdlEventSource::takePendingText(EventRecord& event, std::string& typed) {
    if (mPendingText.empty())
        return false;
    typed = std::move(mPendingText.front());
    mPendingText.pop_front();
    event.what = kKeyDown;
    // This key-down stands for text alone: the code is fixed, the character is 0, and the text
    // itself goes out in typed. No key-up follows it, and mKeys is not touched.
    event.message = keyMessage(0x7F, 0);
    event.modifiers = modifiers();
    event.h = static_cast<std::int16_t>(mMouseH);
    event.v = static_cast<std::int16_t>(mMouseV);
    return true;
}

}  // namespace tarvos::host
