#pragma once
// Where the game gets its matchmaking objects. Until the matchmaking services fill the slot no object is made:
// the lobby, the browsers and the server information page then skip every step that needs one.
#include "game/api/HostMatchmaking.h"
#include "game/api/JoinMatchmaking.h"

#include <memory>
#include <string>

namespace quor::matchmaking {

class KeyMap;

class IMatchmakingFactory {
public:
    // Null in a program without the join side. The listener (none: null) hears what browsing finds; maxQueries is
    // the number of servers queried at once; gameName the game whose servers are listed, engineName the name the
    // browser presents itself under.
    virtual std::unique_ptr<JoinMatchmaking> makeJoin(ServerListListener* listener, unsigned maxQueries,
                                                      const std::string& gameName,
                                                      const std::string& engineName) = 0;
    virtual std::unique_ptr<HostMatchmaking> makeHost(const HostCallbacks& callbacks, const std::string& gameName,
                                                      const std::string& reportName) = 0;
    // The one key map; null in a program without the join side.
    virtual const KeyMap* getKeyMap() = 0;

protected:
    ~IMatchmakingFactory() = default;
};

// Null until the matchmaking services exist.
extern IMatchmakingFactory* matchmakingFactory;

}  // namespace quor::matchmaking
