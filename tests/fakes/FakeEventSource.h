#pragma once
// An event source a test feeds: queued events come out in order (those the mask holds back stay queued),
// and the state now (tick, mouse, button, keys, modifiers, the layout's characters) is what the test sets.
// Queued events take the tick, modifiers and mouse position of when they were queued. Clicks, moves and wheel
// steps go to the application's mouse handlers when they come out of the queue; a click no handler consumed
// becomes its event, a move no handler consumed moves the cursor.
#include "platform/host/ApplicationEvents.h"
#include "platform/host/EventSource.h"

#include <iterator>
#include <optional>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace tarvos::test {

class FakeEventSource : public tarvos::host::EventSource {
public:
    ~FakeEventSource() override;
    void push(std::uint16_t what, std::uint32_t message, std::string typed = {}) {
        tarvos::host::EventRecord event;
        event.what = what;
        event.message = message;
        event.when = tick;
        event.h = static_cast<std::int16_t>(h);
        event.v = static_cast<std::int16_t>(v);
        event.modifiers = modifierBits;
        events.push_back({event, std::move(typed), std::nullopt});
    }
    void key(std::uint16_t what, unsigned macKeyCode, unsigned character = 0, std::string typed = {}) {
        push(what, tarvos::host::keyMessage(macKeyCode, character), std::move(typed));
    }
    // A click of the left button at the point; extra modifiers (the control key) for this event only.
    void click(std::uint16_t what, int x, int y, std::uint16_t extra = 0) {
        h = x;
        v = y;
        mouseButton(what, 1, extra);
    }
    // A click of a button (1 left, 2 right, 3 middle) where the cursor is. Unconsumed, the left button's is
    // its event and the right one's a click with the control key, as the window system's source makes them.
    void mouseButton(std::uint16_t what, int number, std::uint16_t extra = 0) {
        std::uint16_t kept = modifierBits;
        modifierBits = static_cast<std::uint16_t>(modifierBits | extra);
        tarvos::host::MouseEvent mouse;
        mouse.kind = what == tarvos::host::kMouseDown ? tarvos::host::kEventMouseDown : tarvos::host::kEventMouseUp;
        mouse.button = number;
        mouse.modifiers = modifierBits;
        if (number == 2)
            modifierBits = static_cast<std::uint16_t>(modifierBits | tarvos::host::kControlKey);
        push(number <= 2 ? what : tarvos::host::kNullEvent, 0);
        events.back().mouse = mouse;
        modifierBits = kept;
    }
    void mouseMove(float dx, float dy) {
        tarvos::host::MouseEvent mouse;
        mouse.kind = buttonDown ? tarvos::host::kEventMouseDragged : tarvos::host::kEventMouseMoved;
        mouse.deltaX = dx;
        mouse.deltaY = dy;
        mouse.modifiers = modifierBits;
        pushMouse(mouse);
    }
    void wheel(int delta, int axis = 1) {
        tarvos::host::MouseEvent mouse;
        mouse.kind = tarvos::host::kEventMouseWheelMoved;
        mouse.wheelAxis = axis;
        mouse.wheelDelta = delta;
        mouse.modifiers = modifierBits;
        pushMouse(mouse);
    }

    bool nextEvent(std::uint16_t mask, tarvos::host::EventRecord& event, std::string& typed) override {
        for (auto at = events.begin(); at != events.end();) {
            if (at->mouse && handled(*at->mouse)) {
                at = events.erase(at);
                continue;
            }
            at->mouse.reset();
            if (at->record.what == tarvos::host::kNullEvent || !(mask & tarvos::host::eventMaskBit(at->record.what))) {
                at = at->record.what == tarvos::host::kNullEvent ? events.erase(at) : std::next(at);
                continue;
            }
            event = at->record;
            typed = at->typed;
            events.erase(at);
            return true;
        }
        event = tarvos::host::EventRecord{};
        event.when = tick;
        event.h = static_cast<std::int16_t>(h);
        event.v = static_cast<std::int16_t>(v);
        event.modifiers = modifierBits;
        return false;
    }
    std::uint32_t ticks() override { return tick; }
    void mouse(int& x, int& y) override {
        x = h;
        y = v;
    }
    bool button() override { return buttonDown; }
    bool keyDown(unsigned macKeyCode) override { return keys.count(macKeyCode) != 0; }
    std::uint16_t modifiers() override { return modifierBits; }
    unsigned layoutCharacter(unsigned macKeyCode) override {
        auto at = layout.find(macKeyCode);
        return at == layout.end() ? 0 : at->second;
    }
    void globalMouse(int& x, int& y) override {
        x = h + originH;
        y = v + originV;
    }
    void warpMouse(int x, int y) override {
        h = x - originH;
        v = y - originV;
        ++warps;
    }
    bool setRelativeMouseMode(bool on) override {
        if (refuseRelativeMode)
            return false;
        relativeMode = on;
        return true;
    }
    void keyboardState(tarvos::host::ScancodeState& down) override { down = scancodes; }

    struct Queued {
        tarvos::host::EventRecord record;
        std::string typed;
        std::optional<tarvos::host::MouseEvent> mouse;
    };

    std::deque<Queued> events;
    std::uint32_t tick = 100;
    int h = 0;
    int v = 0;
    bool buttonDown = false;
    std::set<unsigned> keys;
    std::uint16_t modifierBits = 0;
    std::map<unsigned, unsigned> layout;
    // The window's content origin in global coordinates.
    int originH = 0;
    int originV = 0;
    int warps = 0;
    bool relativeMode = false;
    bool refuseRelativeMode = false;
    // Keys held, by USB usage.
    tarvos::host::ScancodeState scancodes;

private:
    void pushMouse(const tarvos::host::MouseEvent& mouse) {
        push(tarvos::host::kNullEvent, 0);
        events.back().mouse = mouse;
    }
    // Runs the handlers; an unconsumed move moves the cursor.
    bool handled(const tarvos::host::MouseEvent& mouse) {
        if (tarvos::host::runApplicationEventHandlers(mouse))
            return true;
        if (mouse.kind == tarvos::host::kEventMouseMoved || mouse.kind == tarvos::host::kEventMouseDragged) {
            h += static_cast<int>(mouse.deltaX);
            v += static_cast<int>(mouse.deltaY);
        }
        return false;
    }
};

}  // namespace tarvos::test
