/*
 * Makes the ground vehicle generator and hands planning to the shared followWaypoints, where
 * GotoMover::Ground selects the keep rule for far goals.
 */
#include "game/ai/generator/BBPGotoWaypoint2d.h"

#include "game/ai/generator/GotoMoveTrees.h"
#include "game/ai/path/MemoryPool.h"

#include <new>

namespace quor::gw::ai {

PlanGenerator* BBPGotoWaypoint2d::make(int behaviourId) {
    return checkPointer(new (std::nothrow) BBPGotoWaypoint2d(behaviourId));
}

BotScript* BBPGotoWaypoint2d::createPlan(Bot* bot) { return followWaypoints(bot, behaviourId, GotoMover::Ground); }

}  // namespace quor::gw::ai
