#pragma once
// The window system's events through SDL2, the application's mouse handlers run first: keys by scancode as Mac key
// codes (PC Ctrl is the command key, Alt the option key), the right mouse button as a click with the control key, the
// window's focus as suspend and resume, its exposure and resizing as update events (message: the window's id),
// closing the window as the 'quit' Apple event. Modifier keys give no events of their own: they change the
// modifiers, from which the pump makes its key events.
#include "platform/host/EventSource.h"

#include <bitset>
#include <deque>
#include <memory>
#include <string>

union SDL_Event;

namespace tarvos::host {

class SdlEventSource final : public EventSource {
public:
    // Starts SDL's video and events; null when SDL cannot start (no display, no driver). SDL's own signal
    // handlers stay off: the quit signals are the shell's.
    static std::unique_ptr<SdlEventSource> open();
    ~SdlEventSource() override;
    SdlEventSource(const SdlEventSource&) = delete;
    SdlEventSource& operator=(const SdlEventSource&) = delete;

    // The mask holds nothing back: the pump keeps a held-back update as the window's pending region.
    bool nextEvent(std::uint16_t mask, EventRecord& event, std::string& typed) override;
    std::uint32_t ticks() override;
    void mouse(int& h, int& v) override;
    bool button() override { return mLeftButton || mRightButton; }
    bool keyDown(unsigned macKeyCode) override { return mKeys.test(macKeyCode & 0x7F); }
    std::uint16_t modifiers() override;
    unsigned layoutCharacter(unsigned macKeyCode) override;
    void globalMouse(int& h, int& v) override;
    void warpMouse(int h, int v) override;
    bool setRelativeMouseMode(bool on) override;
    void keyboardState(ScancodeState& down) override;

private:
    SdlEventSource() = default;
    // True when the SDL event became the Mac event; false for events that only change the state.
    bool translate(const SDL_Event& in, EventRecord& event, std::string& typed);
    bool translateWindow(const SDL_Event& in, EventRecord& event);
    bool translateKey(const SDL_Event& in, EventRecord& event, std::string& typed);
    bool translateButton(const SDL_Event& in, EventRecord& event);
    // The application's handlers see clicks, moves and wheel steps first; true when one consumed it.
    bool handled(const SDL_Event& in);
    // Characters typed without a key of their own (composed, from an input method): key-downs of no key.
    bool takePendingText(EventRecord& event, std::string& typed);
    void queueText(const char* utf8);

    std::uint16_t mModifiers = 0;
    int mMouseH = 0;
    int mMouseV = 0;
    bool mLeftButton = false;
    bool mRightButton = false;
    std::bitset<128> mKeys;
    // The keys the events seen hold down: SDL's own state misses events a program queues itself.
    ScancodeState mScancodes;
    std::deque<std::string> mPendingText;
};

}  // namespace tarvos::host
