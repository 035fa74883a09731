#pragma once
// The singletons whose classes come with the game's drawing of geometry (none in the server program); each
// program's form is in base/client/ or base/server/.
#include "core/IModule.h"

#include <vector>

namespace quor::tal2::geom {

void addDrawingSingletons(std::vector<SingletonRegInfo>& singletons);

}  // namespace quor::tal2::geom
