// The network manager's module: the pool of the networkables' state masks, and the network manager offered to
// the application (io::makeNetworkManager), which makes it when it prepares multiplayer play.
#include "core/ModuleBase.h"
#include "io/api/INetworkManager.h"
#include "io/api/IoModules.h"
#include "io/net/NetworkManager.h"
#include "io/net/NetworkableStatsSlot.h"
#include "io/net/NetworkableStateMask.h"

namespace quor::tal2::io {

namespace {

struct NetworkParts : ModuleParts {
    static bool init() {
        NetworkableStateMask::initMemory();
        if (!makeNetworkManager)
            makeNetworkManager = &NetworkManager::make;
        installNetworkableStats(true);
        return true;
    }
    static bool close() {
        if (makeNetworkManager == &NetworkManager::make)
            makeNetworkManager = nullptr;
        installNetworkableStats(false);
        return true;
    }
};

}  // namespace

IModule* newNetworkModule() { return new ModuleOf<NetworkParts>(); }

}  // namespace quor::tal2::io
