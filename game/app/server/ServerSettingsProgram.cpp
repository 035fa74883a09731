// The server program's server settings: dedicated by default, the content check as set, no command-line
// overrides, and loading always ends in dedicated mode.
#include "game/app/ServerSettingsAccess.h"
#include "game/app/ServerSettingsLoad.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupServerRecord.h"

namespace quor::gw {

ServerSettings ServerSettingsAccess::programDefaults() {
    ServerSettings defaults;
    defaults.serverDedicated = true;
    return defaults;
}

int ServerSettingsAccess::programContentCheck(int mode) { return mode; }

void ServerSettingsFile::applyProgramOverrides() {}

void ServerSettingsFile::endProgramDedicatedMode() {
    mRecord.edit().serverDedicated = true;
    mMode.setDedicated(true);
}

}  // namespace quor::gw
