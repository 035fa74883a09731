/*
 * Builds a flight towards a target handle and wraps it so that the target can be read back from
 * the running plan. init stores the handle, and createPlan compares it with the wrapper's before
 * building anything new. Parts are made from the inside out, condition, flight, wrapper, with a
 * failure check between them because each is passed to the next.
 */
#include "game/ai/generator/BBPRoam3d.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/generator/PlanParts.h"
#include "game/ai/generator/VehicleReads.h"
#include "game/ai/plan/BAPAMoveTo3dObject.h"
#include "game/ai/plan/BAPConObjectState.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <new>

namespace quor::gw::ai {

namespace {

// The flight's height margin.
constexpr float kRoamHeightMargin = 50.0f;

}  // namespace

PlanGenerator* BBPRoam3d::make(int behaviourId) { return checkPointer(new (std::nothrow) BBPRoam3d(behaviourId)); }

void BBPRoam3d::init(unsigned int target, Bot* bot) {
    roamTargets.set(bot, target);
    forceInitiated(bot);
}

BotScript* BBPRoam3d::createPlan(Bot* bot) {
    if (!isInitiated(bot))
        return notInitiated(bot);
    VehicleReads aircraft;
    // An unreadable aircraft also loses its plan here, but its initiated flag stays set, so a
    // later call can try again.
    if (!readVehicle(bot, aircraft, VNBody))
        return notInitiated(bot);
    const unsigned int target = roamTargets.get(bot);
    if (holdsPlanOf(bot, behaviourId)) {
        auto* wrapper = dynamic_cast<BAPIWRoam*>(bot->getPlan());
        // The handles themselves are compared, so a new handle means a new plan.
        if (wrapper && wrapper->getObject() == target)
            return bot->getPlan();
    }
    clearPlanState(bot);
    Information* roamed = lookUpInformation(target);
    auto* body = roamed ? static_cast<IPIPhysical*>(roamed->getPlugIn(IPTPhysical)) : nullptr;
    if (!body)
        return nullptr;
    // A fixed target is flown right at by an aircraft without a radius.
    const bool atTarget = aircraft.radius == 0.0f && !roamed->hasPlugIn(IPTMobile);
    // Otherwise the flight keeps twice the target's radius away: a radius of 10 gives 20.
    const float distance = atTarget ? 0.0f : 2.0f * body->getRadius();
    PlanParts parts;
    BAPCondition* seen = parts.add(new BAPConObjectVisible(target));
    if (parts.failed())
        return nullptr;
    auto* flight = parts.around(new BAPAMoveTo3dObject(target, distance, aircraft.topSpeed, 0.5f * aircraft.topSpeed,
                                    kRoamHeightMargin, seen, aircraft.driveControls, behaviourId),
        seen);
    if (parts.failed())
        return nullptr;
    return parts.finish(parts.around(new BAPIWRoam(target, flight, behaviourId), flight), this);
}

}  // namespace quor::gw::ai
