// The server program has no HUD: nothing paces a vote display.
#include "game/net/server/ServerVotes.h"

namespace quor::gw {

void ServerVotes::makeHelper() {}

void ServerVotes::updateHelper(float) {}

}  // namespace quor::gw
