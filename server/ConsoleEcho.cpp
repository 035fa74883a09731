#include "server/ConsoleEcho.h"

#include "io/api/Console.h"

#include <cstdio>
#include <string>

namespace tarvos::ded {

namespace {

// Each piece up to a line feed on a line of its own, empty ones left out, as the console's history keeps
// them (without cutting long lines).
void writeLine(const std::string& text) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start) {
            std::fwrite(text.data() + start, 1, end - start, stdout);
            std::fputc('\n', stdout);
        }
        start = end + 1;
    }
    std::fflush(stdout);
}

}  // namespace

bool echoConsoleToStandardOutput() {
    if (quor::tal2::io::mainConsoleEcho == &writeLine)
        return false;
    quor::tal2::io::mainConsoleEcho = &writeLine;
    return true;
}

void stopConsoleEcho() {
    if (quor::tal2::io::mainConsoleEcho == &writeLine)
        quor::tal2::io::mainConsoleEcho = nullptr;
}

}  // namespace tarvos::ded
