// The server's console prints a failed script line on its terminal already: nothing more.
#include "game/app/DebugCallback.h"

namespace quor::gw {

void echoConsoleErrorLines(const std::string&) {}

}  // namespace quor::gw
