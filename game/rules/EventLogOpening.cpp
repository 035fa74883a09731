// The event log's file name and the setup's opening sequence.
#include "core/Debug.h"
#include "game/api/ISetup.h"
#include "game/rules/EventLogger.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"
#include "platform/mac/Kernel.h"

#include <cstdio>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Names tried after the minute's and the second's: a counter on the second's, up to this.
constexpr int kLastNameAttempt = 99;

}  // namespace

LogTime localLogTime() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

std::string eventLogPath(const std::string& modPath, int port, bool compress, const LogTime& t, int attempt) {
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d_%02d%02d", t.year, t.month, t.day, t.hour, t.minute);
    std::string name = stamp;
    if (attempt >= 1) {
        std::snprintf(stamp, sizeof stamp, "%02d", t.second);
        name += stamp;
    }
    if (attempt >= 2)
        name += "_" + std::to_string(attempt);
    return modPath + "Logs/ev_" + std::to_string(port) + "-" + name + (compress ? ".zxml" : ".xml");
}

std::unique_ptr<EventLogger> openEventLog(const std::string& folder, LogTime (*now)()) {
    if (!setup)
        return nullptr;
    const ServerSettings& settings = setup->getServerSettings();
    const LogTime time = now();
    auto logger = std::make_unique<EventLogger>(settings.eventLogCompression);
    // A log already there (a restart within the minute) is never opened again: the next name is tried.
    for (int attempt = 0; attempt <= kLastNameAttempt; ++attempt) {
        const std::string path = eventLogPath(folder, settings.serverPort, settings.eventLogCompression, time, attempt);
        // The folder comes from the command line or a settings file: confined before the file is made.
        const std::optional<tal2::io::GamePath> confined = tal2::io::GamePath::confine(path);
        if (confined && logger->openFile(*confined)) {
            logger->beginLog();
            return logger;
        }
        if (!confined || !tal2::io::fileManager || !tal2::io::fileManager->fileExists(*confined)) {
            Debug(DebugType::Log) << "Couldn't open event log " << path;
            return nullptr;
        }
    }
    Debug(DebugType::Log) << "Couldn't open event log "
                          << eventLogPath(folder, settings.serverPort, settings.eventLogCompression, time, 0)
                          << ": every name it may take is in use";
    return nullptr;
}

}  // namespace quor::gw
