// The application's services that need more than their parts' headers: the event log and the chat line to
// every player.
#include "game/app/SetupServicesLayer.h"

#include "game/api/IGameServer.h"
#include "game/rules/EventLogger.h"

namespace quor::gw {

IEventLogger* SetupServicesLayer::getEventLogger() { return mServerLogs.eventLogger(); }

void SetupServicesLayer::sayAll(const std::string& text) {
    if (IGameServer* server = getGameServer())
        server->say(-1, text, false, false);
}

}  // namespace quor::gw
