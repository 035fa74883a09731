#pragma once
// Where a server's logs go and its event log: the overlay folder given on the command line (the running
// mod's folder without one) and the event log open from world start-up to its close.
#include "game/rules/OverlayFolder.h"

#include <memory>
#include <string>

namespace quor::gw {

class EventLogger;

class SetupServerLogs {
public:
    SetupServerLogs();
    ~SetupServerLogs();
    SetupServerLogs(const SetupServerLogs&) = delete;
    SetupServerLogs& operator=(const SetupServerLogs&) = delete;

    OverlayFolder& overlay() { return mOverlay; }
    const OverlayFolder& overlay() const { return mOverlay; }
    // The overlay folder, or the mod's folder without one.
    const std::string& folder(const std::string& modPath) const { return mOverlay.folder(modPath); }

    void openEventLog(const std::string& modPath);
    // Ends the log, so it is well-formed, once.
    void closeEventLog();
    EventLogger* eventLogger() const { return mEventLogger.get(); }

private:
    OverlayFolder mOverlay;
    std::unique_ptr<EventLogger> mEventLogger;
};

}  // namespace quor::gw
