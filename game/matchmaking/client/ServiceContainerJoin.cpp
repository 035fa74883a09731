// The holder's join form, which only the game program has.
#include "core/Debug.h"
#include "game/matchmaking/ServiceContainer.h"
#include "game/matchmaking/client/MatchnetJoin.h"
#include "game/matchmaking/client/MatchnetLanJoin.h"

namespace quor::matchmaking {

// The raw pointer is taken before the move, because service is empty afterwards. mService owns the
// object and mJoinService only points at it, so both must change together. An unknown id is
// reported and leaves both null.
ServiceContainer::ServiceContainer(const std::string& serviceId, MatchmakingJoin* owner) : mServiceId(serviceId) {
    std::unique_ptr<IJoinService> service;
    if (serviceId == "lan")
        service = std::make_unique<matchnet::MatchnetLanJoin>(serviceId, owner);
    else if (serviceId == "matchnet")
        service = std::make_unique<matchnet::MatchnetJoin>(serviceId, owner);
    else
        tal2::debugError() << "Unknown service id: " << serviceId;
    mJoinService = service.get();
    mService = std::move(service);
}

}  // namespace quor::matchmaking
