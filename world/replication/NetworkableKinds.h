#pragma once
// The networkable kinds of the world's objects as class registry entries, under the class ids the objects
// ask for when they attach their networkable ("quor.tal2.world.Networkable." and the kind's name). The
// replication module offers them with its classes.
#include "core/IModule.h"

#include <vector>

namespace quor::tal2::world {

void addObjectNetworkableKinds(std::vector<ClassRegInfo>& classes);

}  // namespace quor::tal2::world
