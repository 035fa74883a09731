/*
 * Keeps backend services in holders and passes start, stop and update calls on to them. Services
 * are added first, because a start or stop reaches just the holders present at that moment. Start
 * and stop select by id through one shared walk, while update goes to every holder.
 */
#include "game/matchmaking/HostMatchmaking.h"

namespace quor::matchmaking {

HostMatchmaking::HostMatchmaking(Callback basic, Callback info, Callback players, Callback teams, Callback rules,
    void* context, std::string firstGameName, std::string secondGameName)
    : Matchmaking(true, std::move(firstGameName), std::move(secondGameName)), mContext(context), mBasic(basic),
      mInfo(info), mPlayers(players), mTeams(teams), mRules(rules) {}

bool HostMatchmaking::addBackendService(const std::string& serviceId, const std::string& bindAddress,
    unsigned queryPort) {
    // A repeated id is not refused: it adds a second holder, and later calls by that id consider
    // both.
    mServices.push_back(std::make_unique<ServiceContainer>(serviceId, this, bindAddress, queryPort));
    return true;
}

template <typename Action>
void HostMatchmaking::forEachHost(const std::string& serviceId, Action action) {
    // A holder whose host() is null is passed over, even when its id matches.
    for (const auto& holder : mServices)
        if (holder->host() && (serviceId.empty() || holder->getServiceId() == serviceId))
            action(*holder->host());
}

void HostMatchmaking::startHost(const std::string& serviceId) {
    forEachHost(serviceId, [](IHostService& service) { service.start(); });
}

void HostMatchmaking::stopHost(const std::string& serviceId) {
    forEachHost(serviceId, [](IHostService& service) { service.stop(); });
}

void HostMatchmaking::update() {
    for (const auto& holder : mServices)
        holder->update();
}

}  // namespace quor::matchmaking
