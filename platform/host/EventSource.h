#pragma once
// Where the porting shell's event pump gets its events: the window system (SDL) or a test's feeder. Events
// come as the Mac OS event records the pump was written against; keyboard codes are Mac key codes.
#include <bitset>
#include <cstdint>
#include <string>

namespace tarvos::host {

// A Mac OS event record: what kind, message, when (ticks of 1/60 s), where (window-local), modifiers.
struct EventRecord {
    std::uint16_t what = 0;
    std::uint32_t message = 0;
    std::uint32_t when = 0;
    std::int16_t v = 0;
    std::int16_t h = 0;
    std::uint16_t modifiers = 0;
};

// Event kinds.
inline constexpr std::uint16_t kNullEvent = 0;
inline constexpr std::uint16_t kMouseDown = 1;
inline constexpr std::uint16_t kMouseUp = 2;
inline constexpr std::uint16_t kKeyDown = 3;
inline constexpr std::uint16_t kKeyUp = 4;
inline constexpr std::uint16_t kAutoKey = 5;
inline constexpr std::uint16_t kUpdateEvent = 6;
inline constexpr std::uint16_t kActivateEvent = 8;
inline constexpr std::uint16_t kOSEvent = 15;
inline constexpr std::uint16_t kHighLevelEvent = 23;
inline constexpr std::uint16_t kEveryEvent = 0xFFFF;
inline constexpr std::uint16_t kUpdateMask = 0x0040;
inline constexpr std::uint16_t kHighLevelEventMask = 0x0400;

// The event mask's bit of an event kind.
inline std::uint16_t eventMaskBit(std::uint16_t what) {
    return what == kHighLevelEvent ? kHighLevelEventMask : static_cast<std::uint16_t>(what < 16 ? 1u << what : 0);
}

// Modifier bits.
inline constexpr std::uint16_t kActiveFlag = 0x0001;  // activate events: activation
inline constexpr std::uint16_t kCommandKey = 0x0100;
inline constexpr std::uint16_t kShiftKey = 0x0200;
inline constexpr std::uint16_t kAlphaLock = 0x0400;
inline constexpr std::uint16_t kOptionKey = 0x0800;
inline constexpr std::uint16_t kControlKey = 0x1000;

// OS events: the suspend/resume message (bit 0 set: resume).
inline constexpr std::uint32_t kSuspendResumeMessage = 0x01000000;
// High-level events: the message is the Apple event's id.
inline constexpr std::uint32_t kAEOpenApplication = 0x6F617070;  // 'oapp'
inline constexpr std::uint32_t kAEQuitApplication = 0x71756974;  // 'quit'

// Key events: the message is the key code shifted left by 8 and the character the key typed in its low byte.
inline std::uint32_t keyMessage(unsigned macKeyCode, unsigned character) {
    return ((macKeyCode & 0x7F) << 8) | (character & 0xFF);
}
inline unsigned keyCodeOf(const EventRecord& event) { return (event.message >> 8) & 0x7F; }

// The system's double-click time, in ticks.
inline constexpr std::uint32_t kDoubleClickTicks = 30;

// The keys held down, by USB usage (the numbers SDL's scancodes are).
inline constexpr int kScancodeCount = 512;
using ScancodeState = std::bitset<kScancodeCount>;

class EventSource {
public:
    virtual ~EventSource() = default;
    // The next event of a kind in the mask (eventMaskBit): true. None: false, with a null event that
    // carries the current modifiers and mouse position. Typed is the text (UTF-8, one character) a key-down
    // or auto-key typed, which replaces the message's character; empty when the key typed none.
    virtual bool nextEvent(std::uint16_t mask, EventRecord& event, std::string& typed) = 0;
    // Ticks of 1/60 s on the source's clock.
    virtual std::uint32_t ticks() = 0;
    // The state now: mouse position (window-local), button, keys by Mac key code, modifier bits.
    virtual void mouse(int& h, int& v) = 0;
    virtual bool button() = 0;
    virtual bool keyDown(unsigned macKeyCode) = 0;
    virtual std::uint16_t modifiers() = 0;
    // The ASCII character the keyboard layout gives the key without shift; 0 when none or unknown.
    virtual unsigned layoutCharacter(unsigned macKeyCode) = 0;
    // What the DirectInput mouse and keyboard read: the cursor in global coordinates, moving it there,
    // relative mode (the cursor stays put, moves come as deltas; false when the window system refuses it),
    // and every key held down.
    virtual void globalMouse(int& h, int& v) = 0;
    virtual void warpMouse(int h, int v) = 0;
    virtual bool setRelativeMouseMode(bool on) = 0;
    virtual void keyboardState(ScancodeState& down) = 0;
};

// The process's event source; null while there is no window system (no events, nothing held).
void setEventSource(EventSource* source);
EventSource* eventSource();

// The Mac's event fetch: a quit signal (SIGTERM, SIGINT) first, as the 'quit' Apple event, then the source's
// next event. Without an event: false and a null event.
bool waitNextEvent(std::uint16_t mask, EventRecord& event, std::string& typed);
// Ticks of the source's clock; of the process's monotonic clock without a source.
std::uint32_t tickCount();
// The source's mouse and keys; without a source the cursor is at (0, 0), does not move, relative mode is
// granted (no moves come) and no key is down.
void globalMouse(int& h, int& v);
void warpMouse(int h, int v);
bool setRelativeMouseMode(bool on);
void keyboardState(ScancodeState& down);

}  // namespace tarvos::host
