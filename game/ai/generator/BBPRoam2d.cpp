/*
 * Rebuilds a single drive to the stored roam position on each call, after init has stored that
 * position and set the flag. The old plan goes before the vehicle is read, so a failed read leaves
 * the bot without one.
 */
#include "game/ai/generator/BBPRoam2d.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/generator/PlanParts.h"
#include "game/ai/generator/VehicleReads.h"
#include "game/ai/plan/BAPAMoveToFinding.h"
#include "game/ai/plan/BAPConPosition.h"

#include <new>

namespace quor::gw::ai {

PlanGenerator* BBPRoam2d::make(int behaviourId) { return checkPointer(new (std::nothrow) BBPRoam2d(behaviourId)); }

void BBPRoam2d::init(Bot* bot, const Pos3& position) {
    forceInitiated(bot);
    roamPositions.set(bot, position);
}

BotScript* BBPRoam2d::createPlan(Bot* bot) {
    if (!isInitiated(bot))
        return notInitiated(bot);
    clearPlanState(bot);
    dropPlan(bot);
    VehicleReads vehicle;
    if (!readVehicle(bot, vehicle, VNBody))
        return nullptr;
    const Pos3 goal = roamPositions.get(bot);
    PlanParts parts;
    // The arrival distance grows with the vehicle: a radius of 2.5 gives 10. The drive takes this
    // condition as its end, so it has to exist first.
    BAPCondition* arrived = parts.add(new BAPConPosition(goal, 4.0f * vehicle.radius));
    if (parts.failed())
        return nullptr;
    return parts.finish(parts.around(new BAPAMoveToFinding(bot, goal, vehicle.topSpeed, vehicle.topSpeed, arrived,
                                         vehicle.driveControls, behaviourId, false, 0.0f),
                            arrived),
        this);
}

}  // namespace quor::gw::ai
