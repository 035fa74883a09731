/*
 * Holds the reply callbacks and passes start, stop and update calls to the added backend services.
 * Start and stop share one walk that selects by id, and update reaches every holder, started or
 * not.
 */
#include "game/matchmaking/MatchmakingHost.h"

namespace quor::matchmaking {

MatchmakingHost::MatchmakingHost(const HostCallbacks& callbacks, std::string firstGameName, std::string secondGameName)
    : Matchmaking(true, std::move(firstGameName), std::move(secondGameName)), mCallbacks(callbacks) {}

bool MatchmakingHost::addBackendService(const std::string& serviceId, const std::string& bindAddress,
    unsigned queryPort) {
    // The holder gets a pointer back to this object, along with the address and port for its
    // service.
    mServices.push_back(std::make_unique<ServiceContainer>(serviceId, this, bindAddress, queryPort));
    return true;
}

template <typename Action>
void MatchmakingHost::forEachHost(const std::string& serviceId, Action action) {
    // The null test comes first, as the action takes a reference to the service.
    for (const auto& holder : mServices)
        if (holder->host() && (serviceId.empty() || holder->getServiceId() == serviceId))
            action(*holder->host());
}

void MatchmakingHost::startHost(const std::string& serviceId) {
    forEachHost(serviceId, [](IHostService& service) { service.start(); });
}

void MatchmakingHost::stopHost(const std::string& serviceId) {
    forEachHost(serviceId, [](IHostService& service) { service.stop(); });
}

void MatchmakingHost::update() {
    for (const auto& holder : mServices)
        holder->update();
}

}  // namespace quor::matchmaking
