#pragma once
// What fills the matchmaking factory slot: host matchmaking in both programs, join matchmaking and the key map
// in the game's only (null in the server's).
#include "game/api/IMatchmakingFactory.h"

namespace quor::matchmaking {

class MatchmakingFactory final : public IMatchmakingFactory {
public:
    std::unique_ptr<JoinMatchmaking> makeJoin(ServerListListener* listener, unsigned maxQueries,
        const std::string& gameName, const std::string& engineName) override;
    std::unique_ptr<HostMatchmaking> makeHost(
        const HostCallbacks& callbacks, const std::string& gameName, const std::string& reportName) override;
    const KeyMap* getKeyMap() override;
};

// The program's one factory, for its composition root to put in the slot.
MatchmakingFactory& matchmakingServices();

}  // namespace quor::matchmaking
