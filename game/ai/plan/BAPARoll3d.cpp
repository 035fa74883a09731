/*
 * Takes a snapshot of the flown aircraft when the roll statement is made. The constructor does all
 * the work: facing, up axis and clearance are read once and not refreshed here. Running the
 * statement only reports failure.
 */
#include "game/ai/plan/BAPARoll3d.h"

#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/FlightMemory.h"
#include "game/ai/util/PlaneGeometry.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/Information.h"

namespace quor::gw::ai {

using quor::tal2::Vec2;
using quor::tal2::Vec3;

constinit MemoryPool BAPARoll3d::s_pool(sizeof(BAPARoll3d), 10);

BAPARoll3d::BAPARoll3d(Bot* bot, int rollMode, float firstValue, float secondValue, BAPCondition* breakCondition,
    std::uint64_t controls, float, int behaviourId)
    : BAPAction(behaviourId), mSecondValue(secondValue), mFirstValue(firstValue), mRollMode(rollMode),
      mBreakCondition(adopt(breakCondition, this)) {
    this->controls = controls;
    Information* aircraft = flownRecord(bot);
    // Leaving here keeps the members' default values.
    if (!aircraft)
        return;
    const Vec3 facing = aircraft->getFaceing();
    // The height part is dropped before normalising, so the pitch does not shorten the stored
    // facing; ground.y holds the z part.
    const Vec2 ground = normalisedXZ(Vec2(facing.x, facing.z));
    mStartFacing = Vec3(ground.x, 0.0f, ground.y);
    mStartUp = mCurrentUp = aircraft->getTransformation().at(1);
    // The clearance depends on the speed, which only the mobile view supplies.
    if (auto* mobile = static_cast<IPIMobile*>(aircraft->getPlugIn(IPTMobile)))
        mStartClearance = aircraft->getAltitude(mobile->getSpeed());
}

BAPARoll3d::~BAPARoll3d() { delete mBreakCondition; }

bool BAPARoll3d::execute(Bot*, bool& ok, bool& finished) {
    ok = false;
    finished = true;
    return false;
}

}  // namespace quor::gw::ai
