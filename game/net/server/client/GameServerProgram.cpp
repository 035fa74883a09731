// The game application's listen server: it keeps no tick counts, shows blood as
// the game allows and stops advertising its game when it closes.
#include "game/api/IFrontEnd.h"
#include "game/api/ISetup.h"
#include "game/net/server/GameServer.h"

namespace quor::gw {

void GameServer::countFrameTicks(int, int) {}

void GameServer::afterStart() {
    if (setup)
        setup->updateBloodStatus();
}

void GameServer::afterDisconnect() {
    if (frontEnd)
        frontEnd->stopHost();
}

}  // namespace quor::gw
