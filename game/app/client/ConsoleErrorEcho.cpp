// The game prints a failed script line on standard error where that is a terminal: its console shows only in a
// game the menus started, and a modder starting it from a terminal is told there which file and line failed.
#include "game/app/DebugCallback.h"
#include "platform/mac/client/ErrorTerminal.h"

#include <cstdio>

namespace quor::gw {

void echoConsoleErrorLines(const std::string& lines) {
    if (StandardErrorIsTerminal())
        std::fputs(lines.c_str(), stderr);
}

}  // namespace quor::gw
