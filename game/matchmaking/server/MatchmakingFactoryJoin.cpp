// The server has no join side.
#include "game/matchmaking/MatchmakingFactory.h"

namespace quor::matchmaking {

std::unique_ptr<JoinMatchmaking> MatchmakingFactory::makeJoin(ServerListListener*, unsigned, const std::string&,
    const std::string&) {
    return nullptr;
}

const KeyMap* MatchmakingFactory::getKeyMap() { return nullptr; }

}  // namespace quor::matchmaking
