/*
 * Keeps the data of an aircraft's flight to a point, seeding the remembered axes once at
 * construction and owning the break condition until destruction.
 */
#include "game/ai/plan/BAPAMoveTo3d.h"

#include "game/ai/plan/BAPCondition.h"
#include "game/ai/world/Information.h"

namespace quor::gw::ai {

constinit MemoryPool BAPAMoveTo3d::s_pool(sizeof(BAPAMoveTo3d), 5);

BAPAMoveTo3d::BAPAMoveTo3d(Bot* bot, const quor::tal2::Pos3& goal, const quor::tal2::Pos3&, float firstValue,
    float secondValue, BAPCondition* breakCondition, std::uint64_t controls, float heightMargin, int behaviourId)
    : BAPAction(behaviourId), mFirstValue(firstValue), mSecondValue(secondValue),
      mBreakCondition(adopt(breakCondition, this)), mGoal(goal), mHeightMargin(heightMargin) {
    this->controls = controls;
    // Seeding happens only here, so an aircraft the bot boards later does not replace these
    // starting axes.
    if (Information* aircraft = flownRecord(bot))
        mPrevious.take(aircraft->getTransformation());
}

BAPAMoveTo3d::~BAPAMoveTo3d() { delete mBreakCondition; }

bool BAPAMoveTo3d::execute(Bot*, bool& ok, bool& finished) {
    ok = false;
    finished = true;
    return false;
}

}  // namespace quor::gw::ai
