#include "server/ConsoleEcho.h"

#include "io/api/Console.h"

#include <cstdio>
#include <string>

namespace tarvos::ded {

namespace {

void writeLine(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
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
