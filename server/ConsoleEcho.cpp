#include "server/ConsoleEcho.h"

#include "io/api/Console.h"

#include <cstdio>
#include <string>

namespace tarvos::ded {

namespace {

// Each piece up to a line feed on a line of its own, as the console's history keeps them (without cutting long
// lines). Blank ones are left out: those after a level's load clear a screen, and a file has none.
void writeLine(const std::string& text) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::size_t shown = text.find_first_not_of(' ', start);
        if (shown != std::string::npos && shown < end) {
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
