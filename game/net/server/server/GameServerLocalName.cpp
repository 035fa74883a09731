// The server program has no local player to rename.
#include "game/net/server/GameServer.h"

namespace quor::gw {

bool GameServer::changePlayerName(const std::string&) { return true; }

}  // namespace quor::gw
