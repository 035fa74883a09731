#include "io/net/NetworkModule.h"

#include "io/api/INetworkManager.h"
#include "io/net/NetworkManager.h"
#include "io/net/NetworkableStateMask.h"

namespace quor::tal2::io {

bool NetworkModule::init() {
    NetworkableStateMask::initMemory();
    if (!makeNetworkManager)
        makeNetworkManager = &NetworkManager::make;
    installNetworkableStats(true);
    return true;
}

bool NetworkModule::close() {
    if (makeNetworkManager == &NetworkManager::make)
        makeNetworkManager = nullptr;
    installNetworkableStats(false);
    return true;
}

}  // namespace quor::tal2::io
