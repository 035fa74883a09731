#include "game/app/SetupServerLogs.h"

#include "game/rules/EventLogger.h"

namespace quor::gw {

SetupServerLogs::SetupServerLogs() = default;

// Defined here because deleting the EventLogger needs its full type, which the header only
// declares.
SetupServerLogs::~SetupServerLogs() = default;

void SetupServerLogs::openEventLog(const std::string& modPath) {
    // The qualified name calls the namespace's function; unqualified it would find this method.
    mEventLogger = quor::gw::openEventLog(folder(modPath));
}

void SetupServerLogs::closeEventLog() {
    if (mEventLogger) {
        mEventLogger->endLog();
        mEventLogger.reset();
    }
}

}  // namespace quor::gw
