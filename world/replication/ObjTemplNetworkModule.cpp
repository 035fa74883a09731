#include "world/replication/ObjTemplNetworkModule.h"

#include "core/ConsoleObjects.h"
#include "io/api/INetworkableInfoManager.h"
#include "world/replication/NetworkableBase.h"
#include "world/replication/NetworkableInfoManager.h"
#include "world/replication/NetworkableKinds.h"

namespace quor::tal2::world {

void ObjTemplNetworkModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(io::CID_NetworkableInfoManager, "quor.tal2.world.NetworkableInfoManager.Standard",
        &NetworkableInfoManager::create);
    addObjectNetworkableKinds(classes);
}

bool ObjTemplNetworkModule::init() {
    mainConsoleObjects.registerConsoleObjects(networkableInfoCommands().objects());
    NetworkableBase::initMemory();
    return true;
}

bool ObjTemplNetworkModule::close() {
    mainConsoleObjects.unregisterConsoleObjects(networkableInfoCommands().objects());
    return true;
}

}  // namespace quor::tal2::world
