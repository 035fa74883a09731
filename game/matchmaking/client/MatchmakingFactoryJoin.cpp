// The game's join side of the factory.
#include "game/matchmaking/MatchmakingFactory.h"
#include "game/matchmaking/client/KeyMapTable.h"
#include "game/matchmaking/client/MatchmakingJoin.h"

namespace quor::matchmaking {

// The caller owns the result but not the listener in it, which must stay valid as long as reports
// can come.
std::unique_ptr<JoinMatchmaking> MatchmakingFactory::makeJoin(ServerListListener* listener, unsigned maxQueries,
    const std::string& gameName, const std::string& engineName) {
    return std::make_unique<MatchmakingJoin>(listener, maxQueries, gameName, engineName);
}

// Points to the shared singleton, so the caller must not delete it.
const KeyMap* MatchmakingFactory::getKeyMap() { return &KeyMapTable::getSingleton(); }

}  // namespace quor::matchmaking
