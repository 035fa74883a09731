// The server program has no HUD: votes only go to the clients, and nothing paces a vote display.
#include "game/net/server/GameServer.h"

namespace quor::gw {

void GameServer::makeVoteHelper() {}

void GameServer::showVote(const VoteEvent&, int, bool) {}

}  // namespace quor::gw
