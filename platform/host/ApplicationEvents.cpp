/*
 * Keeps a list of handlers, each with a bit mask of the event kinds it wants, and offers a mouse
 * event to them from the newest to the oldest until one takes it.
 */
#include "platform/host/ApplicationEvents.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tarvos::host {

namespace {

struct Installed {
    ApplicationEventHandler* handler;
    std::uint32_t kinds;
};

// Built at first use, so a handler installed during static initialisation already finds the list.
std::vector<Installed>& installed() {
    static std::vector<Installed> handlers;
    return handlers;
}

// The result points into the vector and is good only until a handler is installed or removed.
Installed* find(ApplicationEventHandler* handler) {
    for (Installed& entry : installed())
        if (entry.handler == handler)
            return &entry;
    return nullptr;
}

}  // namespace

void installApplicationEventHandler(ApplicationEventHandler* handler, std::uint32_t kinds) {
    // Installing a handler again replaces its kinds but keeps its place in the order.
    if (Installed* entry = find(handler))
        entry->kinds = kinds;
    else
        installed().push_back({handler, kinds});
}

void removeApplicationEventHandler(ApplicationEventHandler* handler) {
    std::erase_if(installed(), [handler](const Installed& entry) { return entry.handler == handler; });
}

void addApplicationEventKinds(ApplicationEventHandler* handler, std::uint32_t kinds) {
    if (Installed* entry = find(handler))
        entry->kinds |= kinds;
}

void removeApplicationEventKinds(ApplicationEventHandler* handler, std::uint32_t kinds) {
    // A handler left with no kinds stays installed and keeps its place.
    if (Installed* entry = find(handler))
        entry->kinds &= ~kinds;
}

bool runApplicationEventHandlers(const MouseEvent& event) {
    // A copy: a handler may install or remove handlers.
    const std::vector<Installed> handlers = installed();
    for (auto at = handlers.rbegin(); at != handlers.rend(); ++at) {
        // The second look in the live list skips a handler that an earlier one removed during this
        // event, since it may no longer exist. Kinds come from the copy, so changes to them count
        // from the next event.
        if ((at->kinds & mouseKindBit(event.kind)) && find(at->handler) && at->handler->handleMouseEvent(event))
            return true;
    }
    return false;
}

}  // namespace tarvos::host
