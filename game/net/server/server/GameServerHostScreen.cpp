// The server program shows nothing of its players; its players' views take the fixed aspect.
#include "game/net/server/GameServer.h"

namespace quor::gw {

void GameServer::showJoinLine(GWPlayer*) {}

void GameServer::showHostRadio(GWPlayer*, int, bool) {}

void GameServer::reloadBuddyList() {}

void GameServer::showUserDisconnected(int) {}

void GameServer::showVehicleDisplay(GWPlayer*, IObject*, bool) {}

float GameServer::displayAspect() { return 0.75f; }

}  // namespace quor::gw
