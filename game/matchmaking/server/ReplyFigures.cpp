// The server program's figures in its matchmaking replies: its own frame rate, and always a dedicated server.
#include "game/api/ISetup.h"
#include "game/matchmaking/HostReplies.h"

namespace quor::gw {

float replyFrameRate() { return setup ? setup->getDedicatedAverageFPS() : 0.0f; }

const char* replyDedicated(bool) { return "1"; }

}  // namespace quor::gw
