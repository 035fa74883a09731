#pragma once
// The 13 networkable kinds of the world's objects as class registry entries, in the replication module's
// order, under the class ids the objects ask for when they attach their networkable
// ("quor.tal2.world.Networkable." and the kind's name).
#include "core/IModule.h"

#include <vector>

namespace quor::tal2::world {

void addObjectNetworkableKinds(std::vector<ClassRegInfo>& classes);

}  // namespace quor::tal2::world
