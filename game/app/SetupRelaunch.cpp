/*
 * Owns the quit event's handle from opening to close and settles which mod a relaunch runs.
 */
#include "game/app/SetupRelaunch.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "game/api/ISetupContent.h"
#include "game/app/Relaunch.h"
#include "platform/mac/Kernel.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

const char kQuitEventName[] = "tarvos_server_quit_event";

}  // namespace

void SetupRelaunch::openQuitEvent() {
    // Auto-reset and unsignalled at first: one signal releases one wait, then the event clears
    // itself.
    mQuitEvent = CreateEventA(nullptr, FALSE, FALSE, kQuitEventName);
    if (!mQuitEvent)
        debugError() << "Couldn't create quit event with name '" << kQuitEventName << "'";
}

void SetupRelaunch::closeQuitEvent() {
    if (mQuitEvent) {
        CloseHandle(mQuitEvent);
        // Cleared so that the destructor's close after an explicit one does nothing.
        mQuitEvent = nullptr;
    }
}

std::string SetupRelaunch::chooseMod(const std::string& modId, ISetupContent* content,
    const std::string& runningMod) const {
    std::string mod = mNextModForClientRestart.empty() ? modId : mNextModForClientRestart;
    if (mod.empty())
        mod = runningMod;
    // A mod a server announced reaches the command line: only an installed one with a plain name.
    const bool installed = content ? content->isModInstalled(mod) : equalsIgnoreCase(mod, runningMod);
    if (installed && isPlainModId(mod))
        return mod;
    debugError() << "Relaunch: '" << mod << "' is no installed mod, staying with " << runningMod;
    return runningMod;
}

}  // namespace quor::gw
