// The server program has no HUD: votes only go to the clients.
#include "game/net/server/GameServer.h"

namespace quor::gw {

void GameServer::showVote(const VoteEvent&, int, bool) {}

}  // namespace quor::gw
