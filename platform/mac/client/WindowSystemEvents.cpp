/*
 * Owns the one SDL event source and lends it to the event pump as a bare pointer; opening again
 * reuses the source.
 */
#include "platform/mac/client/WindowSystemEvents.h"

#include "platform/host/DisplayLoss.h"
#include "platform/host/client/SdlEventSource.h"
#include "platform/mac/client/EventPump.h"

#include <memory>

namespace {
std::unique_ptr<tarvos::host::SdlEventSource> gEvents;
}  // namespace

bool PSL::OpenWindowSystemEvents() {
    if (!gEvents)
        gEvents = tarvos::host::SdlEventSource::open();
    if (!gEvents)
        return false;
    PSL::InstallEventSource(gEvents.get());
    return true;
}

void PSL::CloseWindowSystemEvents() {
    // The pump must let go of the pointer before the source is destroyed.
    PSL::InstallEventSource(nullptr);
    gEvents.reset();
}

void PSL::SetDisplayLostHook(void (*hook)()) { tarvos::host::setDisplayLostHook(hook); }
