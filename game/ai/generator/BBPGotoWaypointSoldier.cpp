/*
 * Makes the soldier generator and leaves planning to the shared followWaypoints, where
 * GotoMover::Soldier selects the keep rule for near goals.
 */
#include "game/ai/generator/BBPGotoWaypointSoldier.h"

#include "game/ai/generator/GotoMoveTrees.h"
#include "game/ai/path/MemoryPool.h"

#include <new>

namespace quor::gw::ai {

PlanGenerator* BBPGotoWaypointSoldier::make(int behaviourId) {
    return checkPointer(new (std::nothrow) BBPGotoWaypointSoldier(behaviourId));
}

BotScript* BBPGotoWaypointSoldier::createPlan(Bot* bot) {
    return followWaypoints(bot, behaviourId, GotoMover::Soldier);
}

}  // namespace quor::gw::ai
