/*
 * Chooses between the two shared trees by the bot's seat-change flag alone; the own record is
 * ignored, and the target matters only for its seat key.
 */
#include "game/ai/generator/BBPChangeLandingCraft.h"

#include "game/ai/path/MemoryPool.h"

#include <new>

namespace quor::gw::ai {

PlanGenerator* BBPChangeLandingCraft::make(int behaviourId) {
    return checkPointer(new (std::nothrow) BBPChangeLandingCraft(behaviourId));
}

BAPStatement* BBPChangeLandingCraft::buildTree(PlanBuild& build, Bot* bot, Information*, Information* target) {
    return getSeatChange(bot) ? seatChangeTree(build, bot, target) : useOnceTree(build, bot);
}

}  // namespace quor::gw::ai
