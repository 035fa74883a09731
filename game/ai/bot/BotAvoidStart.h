#pragma once
// Where a soldier standing in an obstacle starts its path: its own position, then points that lead out of
// the nearest obstacle it overlaps and on towards the nearest strategic position. Any other body starts
// where it is. False when the body does not resolve or no way out is found.
#include "core/Vector.h"

#include <map>
#include <vector>

namespace quor::gw::ai {

struct BotPotentialObstacle;

bool resolveAvoidStartingPoint(std::vector<quor::tal2::Pos3>& starts, unsigned int equipment,
    const std::map<unsigned int, BotPotentialObstacle*>& obstacles);

}  // namespace quor::gw::ai
