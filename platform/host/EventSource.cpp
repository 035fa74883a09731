/*
 * Forwards the input calls to the one installed source, which is borrowed and not freed here, with
 * neutral answers and the steady clock standing in while there is none.
 */
#include "platform/host/EventSource.h"

#include "platform/host/Signals.h"

#include <chrono>

namespace tarvos::host {

namespace {

EventSource* gSource = nullptr;

}  // namespace

void setEventSource(EventSource* source) { gSource = source; }

EventSource* eventSource() { return gSource; }

std::uint32_t tickCount() {
    if (gSource)
        return gSource->ticks();
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    // Multiplied before dividing, so that parts of a second count: 50 ms give 50 * 60 / 1000 = 3
    // ticks. The cast wraps the count at 32 bits.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count() * 60 / 1000);
}

void globalMouse(int& h, int& v) {
    h = v = 0;
    if (gSource)
        gSource->globalMouse(h, v);
}

void warpMouse(int h, int v) {
    if (gSource)
        gSource->warpMouse(h, v);
}

bool setRelativeMouseMode(bool on) { return !gSource || gSource->setRelativeMouseMode(on); }

void keyboardState(ScancodeState& down) {
    down.reset();
    if (gSource)
        gSource->keyboardState(down);
}

bool waitNextEvent(std::uint16_t mask, EventRecord& event, std::string& typed) {
    typed.clear();
    event = EventRecord{};
    // The mask is tested first, so a caller that leaves out high-level events does not take the
    // signal.
    if ((mask & kHighLevelEventMask) && takeQuitSignal()) {
        event.what = kHighLevelEvent;
        event.message = kAEQuitApplication;
        event.when = tickCount();
        if (gSource)
            event.modifiers = gSource->modifiers();
        return true;
    }
    if (!gSource) {
        event.when = tickCount();
        return false;
    }
    return gSource->nextEvent(mask, event, typed);
}

}  // namespace tarvos::host
