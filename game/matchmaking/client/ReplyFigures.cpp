// The game application's figures in its matchmaking replies.
#include "game/api/ISetup.h"
#include "game/matchmaking/HostReplies.h"

namespace quor::gw {

float replyFrameRate() { return setup ? setup->getRenderAverageFps() : 0.0f; }

const char* replyDedicated(bool serverDedicated) { return serverDedicated ? "1" : "mac"; }

}  // namespace quor::gw
