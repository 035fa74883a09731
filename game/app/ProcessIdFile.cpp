#include "game/app/ProcessIdFile.h"

#include "platform/mac/Kernel.h"
#include "platform/mac/Paths.h"

#include <cstdio>
#include <string>

namespace quor::gw {

namespace {

constexpr const char* kPidFile = "TARVOS.pid";

// What this process wrote last; empty before it wrote.
std::string& writtenText() {
    static std::string text;
    return text;
}

std::string readPidFile() {
    std::FILE* file = PSL::posix::fopen(kPidFile, "rb");
    if (!file)
        return std::string();
    char buffer[64];
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
    std::fclose(file);
    return std::string(buffer, got);
}

}  // namespace

bool storePidToFile(bool restarting) {
    // Written before the file manager exists, under a fixed name in the current folder.
    std::FILE* file = PSL::posix::fopen(kPidFile, "w");
    if (!file)
        return false;
    const std::string text = restarting ? std::string("-1")
                                        : std::to_string(static_cast<int>(GetCurrentProcessId())) + "\n" +
                                              std::to_string(static_cast<int>(GetCurrentThreadId()));
    std::fputs(text.c_str(), file);
    std::fclose(file);
    writtenText() = text;
    return true;
}

bool removePidFile() {
    if (writtenText().empty() || readPidFile() != writtenText())
        return false;
    writtenText().clear();
    return PSL::posix::remove(kPidFile) == 0;
}

}  // namespace quor::gw
