#pragma once
// Where a server's logs go and its event log: the overlay folder given on the command line (the running
// mod's folder without one) and the event log open from world start-up to its close.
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

    // Empty and "---" name no folder; a folder ends in '/'.
    void setOverlayPath(const std::string& path);
    const std::string& getOverlayPath() const { return mOverlayPath; }
    bool useOverlayPath() const { return !mOverlayPath.empty(); }
    // The overlay folder, or the mod's folder without one.
    const std::string& folder(const std::string& modPath) const { return useOverlayPath() ? mOverlayPath : modPath; }

    void openEventLog(const std::string& modPath);
    // Ends the log, so it is well-formed, once.
    void closeEventLog();
    EventLogger* eventLogger() const { return mEventLogger.get(); }

private:
    std::string mOverlayPath;
    std::unique_ptr<EventLogger> mEventLogger;
};

}  // namespace quor::gw
