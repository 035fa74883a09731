/*
 * Owns the two conditions and passes direct execution to standByExecute, which is given neither
 * the bot nor the conditions.
 */
#include "game/ai/plan/BAPASense.h"

#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/BAPStandBy.h"

namespace quor::gw::ai {

constinit MemoryPool BAPASense::s_pool(sizeof(BAPASense), 5);

BAPASense::BAPASense(BAPCondition* senseCondition, BAPCondition* breakCondition, int behaviourId)
    : BAPAction(behaviourId), mSenseCondition(adopt(senseCondition, this)),
      mBreakCondition(adopt(breakCondition, this)) {}

// The conditions must be two distinct objects, since each is deleted here.
BAPASense::~BAPASense() {
    delete mSenseCondition;
    delete mBreakCondition;
}

bool BAPASense::execute(Bot*, bool& ok, bool& finished) { return standByExecute(ok, finished); }

}  // namespace quor::gw::ai
