// The game-event stream's builders that only a client of the game application sends.
#include "game/api/IStreamManagers.h"
#include "game/net/events/ChatEvents.h"
#include "game/net/events/PlayerEvents.h"

namespace quor::gw {

bool IGameEventManager::createPlayerRequest(const std::string& name, int team) {
    return addEventToSendQueue(new CreatePlayerEvent(name, team));
}

bool IGameEventManager::execRemoteCommand(const std::string& password, const std::string& command) {
    if (command.size() > RemoteCommandEvent::kCommandBytes - 1)
        return false;
    return addEventToSendQueue(new RemoteCommandEvent(password, command));
}

}  // namespace quor::gw
