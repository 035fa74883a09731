// The event log's file name and the setup's opening sequence.
#include "core/Debug.h"
#include "game/api/ISetup.h"
#include "game/rules/EventLogger.h"
#include "io/api/GamePath.h"
#include "platform/mac/Kernel.h"

#include <cstdio>

namespace quor::gw {

using namespace quor::tal2;

LogTime localLogTime() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute};
}

std::string eventLogPath(const std::string& modPath, int port, bool compress, const LogTime& t) {
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d_%02d%02d", t.year, t.month, t.day, t.hour, t.minute);
    return modPath + "Logs/ev_" + std::to_string(port) + "-" + stamp + (compress ? ".zxml" : ".xml");
}

std::unique_ptr<EventLogger> openEventLog(const std::string& folder, LogTime (*now)()) {
    if (!setup)
        return nullptr;
    const ServerSettings& settings = setup->getServerSettings();
    const std::string path = eventLogPath(folder, settings.serverPort, settings.eventLogCompression, now());
    // The folder comes from the command line or a settings file: confined before the file is made.
    const std::optional<tal2::io::GamePath> confined = tal2::io::GamePath::confine(path);
    auto logger = std::make_unique<EventLogger>(settings.eventLogCompression);
    if (!confined || !logger->openFile(*confined)) {
        Debug(DebugType::Log) << "Couldn't open event log " << path;
        return nullptr;
    }
    logger->beginLog();
    return logger;
}

}  // namespace quor::gw
