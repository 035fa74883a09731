// The holder's host form; the join form is the join side's (client/).
#include "game/matchmaking/ServiceContainer.h"

#include "core/Debug.h"
#include "game/matchmaking/MatchnetHost.h"

namespace quor::matchmaking {

ServiceContainer::ServiceContainer(
    const std::string& serviceId, MatchmakingHost* owner, const std::string& bindAddress, unsigned queryPort)
    : mServiceId(serviceId) {
    // Both ids build the same class, which is handed the id.
    if (serviceId == "matchnet" || serviceId == "lan") {
        auto service = std::make_unique<matchnet::MatchnetHost>(serviceId, owner, bindAddress, queryPort);
        // The plain pointer is taken before the move, which leaves service null. It only views the
        // object that mService owns, and mJoinService stays null in this form.
        mHostService = service.get();
        mService = std::move(service);
    } else {
        tal2::debugError() << "unknown service: " << serviceId;
    }
}

ServiceContainer::~ServiceContainer() = default;

}  // namespace quor::matchmaking
