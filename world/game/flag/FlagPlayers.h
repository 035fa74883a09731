#pragma once
// The players that capture-the-flag rules look at: those whose controlled object is a soldier on foot,
// near a place, and the scores the rules hand out.
#include "core/Vector.h"
#include "world/api/IObject.h"

#include <functional>

namespace quor::gw {
class IGWPlayer;
}

namespace quor::tal2::world {

class IPlayer;
enum ScoreMsg : int;

// The player's controlled object when it is a soldier (not a vehicle), else null.
IObject* footSoldierOf(IPlayer* player);
// Of the players of the player manager that pass the test and whose soldier is strictly within the radius
// of the place, the nearest; the first in the list among equally near ones; null when none is.
IPlayer* nearestFootSoldier(const Pos3& place, float radius, const std::function<bool(gw::IGWPlayer&)>& test);
// True when the player's soldier is strictly within the radius of the place.
bool footSoldierWithin(IPlayer* player, const Pos3& place, float radius);
void scoreFlagEvent(IPlayer* player, ScoreMsg message);

}  // namespace quor::tal2::world
