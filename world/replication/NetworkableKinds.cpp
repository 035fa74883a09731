#include "world/replication/NetworkableKinds.h"

#include "world/replication/EngineNetworkable.h"
#include "world/replication/ObjectiveNetworkable.h"
#include "world/replication/ProjectileNetworkable.h"
#include "world/replication/ReplicationIds.h"
#include "world/replication/RotationalBundleNetworkable.h"
#include "world/replication/SimpleObjectNetworkable.h"
#include "world/replication/SpringNetworkable.h"

namespace quor::tal2::world {

void addObjectNetworkableKinds(std::vector<ClassRegInfo>& classes) {
    const std::string prefix = "quor.tal2.world.Networkable.";
    classes.emplace_back(CID_SimpleObjectNetworkable, prefix + "SimpleObject", &SimpleObjectNetworkable::create);
    classes.emplace_back(CID_RotationalBundleNetworkable, prefix + "RotationalBundle",
        &RotationalBundleNetworkable::create);
    classes.emplace_back(CID_SpringNetworkable, prefix + "Spring", &SpringNetworkable::create);
    classes.emplace_back(CID_PlayerControlObjectNetworkable, prefix + "PlayerControlObject",
        &PlayerControlObjectNetworkable::create);
    classes.emplace_back(CID_ProjectileNetworkable, prefix + "Projectile", &ProjectileNetworkable::create);
    classes.emplace_back(CID_EngineNetworkable, prefix + "Engine", &EngineNetworkable::create);
    classes.emplace_back(CID_ObjectiveNetworkable, prefix + "Objective", &ObjectiveNetworkable::create);
}

}  // namespace quor::tal2::world
