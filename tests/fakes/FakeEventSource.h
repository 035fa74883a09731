#pragma once
// An event source a test feeds: queued events come out in order (those the mask holds back stay queued),
// and the state now (tick, mouse, button, keys, modifiers, the layout's characters) is what the test sets.
// Queued events take the tick, modifiers and mouse position of when they were queued.
#include "platform/host/EventSource.h"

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
        events.emplace_back(event, std::move(typed));
    }
    void key(std::uint16_t what, unsigned macKeyCode, unsigned character = 0, std::string typed = {}) {
        push(what, tarvos::host::keyMessage(macKeyCode, character), std::move(typed));
    }
    // A click at the point; extra modifiers (the control key) for this event only.
    void click(std::uint16_t what, int x, int y, std::uint16_t extra = 0) {
        h = x;
        v = y;
        std::uint16_t kept = modifierBits;
        modifierBits = static_cast<std::uint16_t>(modifierBits | extra);
        push(what, 0);
        modifierBits = kept;
    }

    bool nextEvent(std::uint16_t mask, tarvos::host::EventRecord& event, std::string& typed) override {
        for (auto at = events.begin(); at != events.end(); ++at) {
            if (!(mask & tarvos::host::eventMaskBit(at->first.what)))
                continue;
            event = at->first;
            typed = at->second;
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

    std::deque<std::pair<tarvos::host::EventRecord, std::string>> events;
    std::uint32_t tick = 100;
    int h = 0;
    int v = 0;
    bool buttonDown = false;
    std::set<unsigned> keys;
    std::uint16_t modifierBits = 0;
    std::map<unsigned, unsigned> layout;
};

}  // namespace tarvos::test
