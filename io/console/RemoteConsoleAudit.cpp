#include "io/console/RemoteConsoleAudit.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"

#include <algorithm>
#include <atomic>
#include <cctype>

namespace quor::tal2::io {

namespace {

constexpr std::size_t kLongestShown = 200;

bool namesPassword(std::string line) {
    std::transform(line.begin(), line.end(), line.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return line.find("password") != std::string::npos;
}

}  // namespace

std::string auditText(const std::string& text) {
    const std::string shown = withControlBytesShown(text.substr(0, kLongestShown));
    return text.size() > kLongestShown ? shown + "..." : shown;
}

unsigned int noteRemoteLogin(const std::string& address, const std::string& user, bool accepted) {
    static std::atomic<unsigned int> sessions{0};
    if (!accepted) {
        Debug(DebugType::Warning) << "Remote console: failed login from " << address << " as \"" << auditText(user)
                                  << "\"";
        return 0;
    }
    const unsigned int session = ++sessions;
    Debug(DebugType::Log) << "Remote console: " << auditText(user) << " logged in from " << address << " (session "
                          << session << ")";
    return session;
}

void noteRemoteLine(const std::string& address, const std::string& user, unsigned int session, const std::string& line) {
    const std::string shown = namesPassword(line) ? line.substr(0, line.find(' ')) + " (a password line, not shown)"
                                                  : line;
    // Each line its own record (a number the log does not show): the same line run again within seconds, a second
    // admin.runNextLevel say, is in the trail again rather than held back as a repeat.
    static std::atomic<unsigned long> lines{0};
    Debug(DebugType::Log, std::string(), 0, std::to_string(++lines))
        << "Remote console: " << auditText(user) << " from " << address << " (session " << session << ") runs "
        << auditText(shown);
}

}  // namespace quor::tal2::io
