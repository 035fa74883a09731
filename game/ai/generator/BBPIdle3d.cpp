/*
 * Idles an aircraft with a serial plan: one reset of controls, followed by a flight around its
 * present position if it is moving or airborne. init stores a value per bot that createPlan later
 * passes to the flight node, so a new value takes effect only when a plan is next built.
 */
#include "game/ai/generator/BBPIdle3d.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/generator/PlanParts.h"
#include "game/ai/generator/VehicleReads.h"
#include "game/ai/plan/BAPAMoveTo3d.h"
#include "game/ai/plan/BAPAResetControls.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPInfoWrapper.h"

#include <new>

namespace quor::gw::ai {

namespace {

constexpr int kIdleInfoType = 3;
// Slower than this an aircraft on the ground counts as at rest.
constexpr float kRestingSpeed = 0.1f;

}  // namespace

PlanGenerator* BBPIdle3d::make(int behaviourId) { return checkPointer(new (std::nothrow) BBPIdle3d(behaviourId)); }

void BBPIdle3d::init(float value, Bot* bot) {
    idleValues.set(bot, value);
    forceInitiated(bot);
}

BotScript* BBPIdle3d::createPlan(Bot* bot) {
    if (!isInitiated(bot))
        return notInitiated(bot);
    VehicleReads aircraft;
    const bool known = readVehicle(bot, aircraft, VNMotion);
    // The plan must also be wrapped as idle; one of the same behaviour with another root is
    // dropped and rebuilt.
    if (holdsPlanOf(bot, behaviourId) && rootInfoType(bot->getPlan()) == kIdleInfoType)
        return bot->getPlan();
    dropPlan(bot);
    clearPlanState(bot);
    if (!known)
        return nullptr;

    PlanParts parts;
    auto* serial = parts.add(new BAPCombinerSerial(behaviourId));
    // The first flag is false to spare the movement controls, which the flight node drives.
    BAPStatement* reset = parts.add(new BAPAResetControls(false, true, true, behaviourId));
    BAPStatement* flight = nullptr;
    // Either sign is enough: a speed of 0.05 on the ground gives the reset alone, the same speed
    // in the air adds the flight.
    if (aircraft.speed > kRestingSpeed || bot->isAirBorn()) {
        BAPCondition* never = parts.add(new BAPConFalse());
        if (parts.failed())
            return nullptr;
        flight = parts.around(new BAPAMoveTo3d(bot, aircraft.position, aircraft.position, aircraft.topSpeed,
                                  aircraft.topSpeed, never, aircraft.driveControls, idleValues.get(bot), behaviourId),
            never);
    }
    if (parts.failed())
        return nullptr;
    // The reset must come first, because the flight's end condition stays false and a step placed
    // after it would not get its turn.
    parts.append(serial, reset);
    if (flight)
        parts.append(serial, flight);
    return parts.finish(parts.around(new BAPIWIdle(aircraft.position, serial, behaviourId), serial), this);
}

}  // namespace quor::gw::ai
