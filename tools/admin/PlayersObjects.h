#pragma once
// The objects the players are in. Destroyed, they would leave the players (and the game's ticks through them)
// holding freed objects, so the commands and tools that destroy objects keep them.
#include <set>

namespace quor::tal2::world {
class IObject;
}

namespace quor::tal2::tool {

std::set<world::IObject*> objectsPlayersAreIn();
// Whether destroying the object would take one a player is in (that object itself or a part of it); when it
// would, an error names the object for the one who asked (what) and the caller keeps it.
bool keepsWhatAPlayerIsIn(const world::IObject* object, const char* what);

}  // namespace quor::tal2::tool
