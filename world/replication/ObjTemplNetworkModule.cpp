// The replication module: the networkable-info manager's class and the networkable kinds
// (world/replication/NetworkableKinds.h), the networkable infos' console commands and the networkables' pools.
#include "core/ConsoleObjects.h"
#include "core/ModuleBase.h"
#include "io/api/INetworkableInfoManager.h"
#include "world/api/WorldModules.h"
#include "world/replication/NetworkableBase.h"
#include "world/replication/NetworkableInfoCommands.h"
#include "world/replication/NetworkableInfoManager.h"
#include "world/replication/NetworkableKinds.h"

namespace quor::tal2::world {

namespace {

struct ObjTemplNetworkParts : ModuleParts {
    // The manager's class, then the kinds.
    static void classes(std::vector<ClassRegInfo>& classes) {
        classes.emplace_back(io::CID_NetworkableInfoManager, "quor.tal2.world.NetworkableInfoManager.Standard",
            &NetworkableInfoManager::create);
        addObjectNetworkableKinds(classes);
    }
    static const ConsoleObjectList& commands() { return networkableInfoCommands().objects(); }
    static bool init() {
        NetworkableBase::initMemory();
        return true;
    }
};

}  // namespace

IModule* newObjTemplNetworkModule() { return new ModuleOf<ObjTemplNetworkParts>(); }

}  // namespace quor::tal2::world
