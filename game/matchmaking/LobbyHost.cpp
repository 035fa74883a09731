/*
 * Creates the host matchmaking on demand and passes the lobby's calls to it. The host call must
 * succeed before update, start or stop have an effect; until then they do nothing. Hosting only
 * adds the two services, and startHost starts them.
 */
#include "game/matchmaking/LobbyHost.h"

#include "core/Debug.h"
#include "game/api/IMatchmakingFactory.h"
#include "game/api/ISetup.h"
#include "game/api/ServerSettings.h"

namespace quor::gw {

namespace lobbyhost {

// The setting's port, or the service's own when the setting is 0.
unsigned portOr(int setting, unsigned fallback) { return setting != 0 ? static_cast<unsigned>(setting) : fallback; }

}  // namespace lobbyhost

LobbyHost::~LobbyHost() = default;

void LobbyHost::host(const std::string& address) {
    // With a host already made, a new address is ignored. When the factory gives none, mHost stays
    // null and a later call tries again.
    if (mHost || !matchmaking::matchmakingFactory)
        return;
    mHost = matchmaking::matchmakingFactory->makeHost(mReplies, "tarvosnet", "tarvosnet");
    if (!mHost)
        return;
    const ServerSettings* settings = setup ? &setup->getServerSettings() : nullptr;
    // Without a setup both settings count as 0, which selects 23000 here and 22000 for the LAN
    // port.
    const unsigned matchnetPort = lobbyhost::portOr(settings ? settings->matchnetPort : 0, kDefaultMatchnetPort);
    const unsigned lanPort = lobbyhost::portOr(settings ? settings->matchnetLANPort : 0, kDefaultLanPort);
    // A service that cannot be added is logged, and hosting goes on with the other.
    if (!mHost->addBackendService("matchnet", address, matchnetPort))
        tal2::debugError() << "Failed to add backend service: matchnet";
    if (!mHost->addBackendService("lan", address, lanPort))
        tal2::debugError() << "Failed to add backend service: lan";
}

void LobbyHost::update() {
    if (mHost)
        mHost->update();
}

void LobbyHost::hostWithPort(const std::string& address, int port) {
    host(address);
    // Hosting comes first because the port needs a host to hold it; a repeated call still updates
    // the port.
    if (mHost)
        mHost->setPort(port);
}

void LobbyHost::startHost(const std::string& serviceId) {
    if (mHost)
        mHost->startHost(serviceId);
}

void LobbyHost::stopHost(const std::string& serviceId) {
    if (mHost)
        mHost->stopHost(serviceId);
}

}  // namespace quor::gw
