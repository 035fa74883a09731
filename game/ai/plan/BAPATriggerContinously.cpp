/*
 * Stores an input and three conditions, takes over the conditions when constructed and deletes
 * them when destroyed. Its execute leaves the whole result to standByExecute and never reads the
 * input or the conditions.
 */
#include "game/ai/plan/BAPATriggerContinously.h"

#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/BAPStandBy.h"

namespace quor::gw::ai {

constinit MemoryPool BAPATriggerContinously::s_pool(sizeof(BAPATriggerContinously), 10);

BAPATriggerContinously::BAPATriggerContinously(int input, BAPCondition* pressCondition, BAPCondition* releaseCondition,
    BAPCondition* breakCondition, std::uint64_t controls, int behaviourId)
    : BAPAction(behaviourId), mInput(input), mPressCondition(adopt(pressCondition, this)),
      mReleaseCondition(adopt(releaseCondition, this)), mBreakCondition(adopt(breakCondition, this)) {
    // The member is inherited, so the initialiser list cannot set it, and the parameter of the
    // same name hides it without this->.
    this->controls = controls;
}

BAPATriggerContinously::~BAPATriggerContinously() {
    delete mPressCondition;
    delete mReleaseCondition;
    delete mBreakCondition;
}

bool BAPATriggerContinously::execute(Bot*, bool& ok, bool& finished) { return standByExecute(ok, finished); }

}  // namespace quor::gw::ai
