// The server program's game server: it counts the ticks run beyond the first of a frame and those dropped
// when more than nine were due; it has no host display or create-game page.
#include "game/net/server/GameServer.h"

namespace quor::gw {

void GameServer::countFrameTicks(int due, int run) {
    if (due > kMaxTicksPerFrame)
        mDroppedTicks += due - 1;
    if (run > 1)
        mExtraTicks += run - 1;
}

void GameServer::afterStart() {}

void GameServer::afterDisconnect() {}

}  // namespace quor::gw
