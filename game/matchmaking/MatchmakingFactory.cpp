/*
 * Makes host matchmaking objects, each owned by the caller, and holds the one shared factory.
 */
#include "game/matchmaking/MatchmakingFactory.h"

#include "game/matchmaking/MatchmakingHost.h"

namespace quor::matchmaking {

std::unique_ptr<HostMatchmaking> MatchmakingFactory::makeHost(
    const HostCallbacks& callbacks, const std::string& gameName, const std::string& reportName) {
    return std::make_unique<MatchmakingHost>(callbacks, gameName, reportName);
}

MatchmakingFactory& matchmakingServices() {
    // Built on the first call and kept until the program ends.
    static MatchmakingFactory factory;
    return factory;
}

}  // namespace quor::matchmaking
