/*
 * Supplies the steps of a vehicle change decision. passOf gathers what is read of the bot once,
 * value rates a position with it, and curve turns the best and the current rating into one figure.
 * choose, leaveFor and resetChange then record the outcome: each sets the target-changed flag from
 * the old state before overwriting that state, and switches the generator to match.
 */
#include "game/ai/behaviour/ChangeBehaviour.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/behaviour/BehaviourTerms.h"
#include "game/ai/behaviour/VehicleParts.h"
#include "game/ai/behaviour/VehicleUrgency.h"
#include "game/ai/generator/BBPChangePattern.h"
#include "game/ai/util/ResponseCurves.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "menu/api/RadioMessage.h"

namespace quor::gw::ai {

// A generator of another kind leaves mChange null. Passing that on as not fitting makes planner()
// null too, and this is what guards the later calls through mChange.
ChangeBehaviour::ChangeBehaviour(unsigned char behaviourId, unsigned char group, PlanGenerator* generator,
    UrgeCurve* curve, float* weights)
    : BotBehaviour(weights, curve), mChange(dynamic_cast<BBPChangePattern*>(generator)) {
    setIdentity(behaviourId, group, generator, mChange != nullptr);
    allocateTargets();
    fillUrgencies(0.0f);
}

ChangeBehaviour::Pass ChangeBehaviour::passOf(Bot* bot) {
    const float fire = bot->getFireInclination();
    const float move = bot->getMoveInclination();
    float fireShare = 0.5f, moveShare = 0.5f;
    // The shares add up to 1: fire 3 and move 1 give 0.75 and 0.25. If only one inclination is
    // above 0 it takes the whole share, and if neither is, both stay at 0.5.
    if (fire > 0.0f && move > 0.0f) {
        fireShare = fire / (fire + move);
        moveShare = move / (fire + move);
    } else if (move > 0.0f) {
        fireShare = 0.0f;
        moveShare = 1.0f;
    } else if (fire > 0.0f) {
        fireShare = 1.0f;
        moveShare = 0.0f;
    }
    const unsigned int current = bot->getCurrentEquipment();
    Information* record = lookUpInformation(current);
    unsigned int vehicle = isPrimaryRecord(record) ? current : primaryHandleOf(record, bot->getSide());
    Information* vehicleRecord = lookUpInformation(vehicle);
    // Falls back to the current position so that handle and record keep describing the same thing;
    // vehicleRecord is then null only if the current equipment does not resolve either.
    if (!vehicleRecord) {
        vehicle = current;
        vehicleRecord = record;
    }
    // The values must follow the order of Pass's members. Both enemy tables are null without an
    // environment.
    return {bot, current, record, vehicle, vehicleRecord, bot->getSide(), fireShare, moveShare,
        aiEnvironment ? aiEnvironment->getEnemyStrengths(bot) : nullptr,
        aiEnvironment ? aiEnvironment->getEnemyTypes(bot) : nullptr};
}

float ChangeBehaviour::value(const Pass& pass, Information* position, bool occupancyCheck) {
    return calculateVehicleUrgency(pass.bot, position, pass.enemyStrengths, pass.enemyTypes, occupancyCheck,
        pass.currentRecord, pass.fireShare, pass.moveShare, pass.side);
}

// An order that lists objects gets 1 here, so the factor raises or lowers only an order for the
// behaviour as a whole.
float ChangeBehaviour::orderFactorFor(Bot* bot) const {
    if (orderFactorApplies(bot, getBehaviourId()) && bot->getOrderList(getBehaviourId()).empty())
        return orderFactor(bot);
    return 1.0f;
}

float ChangeBehaviour::leaveStrength(Bot* bot, Information* vehicle) {
    using namespace quor::gw::menu;
    return radioStrength(hasType(vehicle, ITNaval) ? RMLocalAbandonShip : RMLocalBailOut, bot);
}

float ChangeBehaviour::resetChange(Bot* bot) {
    // Has to be read before the generator is switched off, or the flag could no longer tell that a
    // change was under way.
    setTargetChanged(bot, initiated(bot));
    unInitGenerator(bot);
    setUrgency(bot, 0.0f);
    return 0.0f;
}

void ChangeBehaviour::choose(Bot* bot, unsigned int target, bool seatChange) {
    setTargetChanged(bot, getTarget(bot) != target);
    setTarget(bot, target);
    if (planner())
        mChange->init(target, seatChange, bot);
}

// best goes to the generator only and is not kept as target, so a second call in a row reports no
// change of target.
void ChangeBehaviour::leaveFor(Bot* bot, unsigned int best) {
    setTargetChanged(bot, getTarget(bot) != kNoHandle);
    setTarget(bot, kNoHandle);
    if (planner())
        mChange->init(best, false, bot);
}

// The special case avoids dividing by 0. Best 0.6 against current 0.3 passes 1 to the slope,
// against current 0 it passes 0.3; with atMostZero a current of -0.2 also passes 0.3 and not -1.5.
float ChangeBehaviour::curve(float best, float current, bool atMostZero) {
    const bool undivided = atMostZero ? current <= 0.0f : current == 0.0f;
    return DecleiningSlopeCurve::calculate(undivided ? 0.5f * best : 0.5f * best / current);
}

// The order of the tests decides: driving comes before the occupancy test, which would otherwise
// see the bot's own seat, and a taken driver position outranks the kind of vehicle.
SeatWeights seatWeightsFor(const SeatWeightTable& table, Information* current, Information* primary) {
    if (current == primary)
        return table.driving;
    if (unitOccupied(primary))
        return table.driverTaken;
    if (hasType(current, ITNaval))
        return table.naval;
    if (hasType(current, ITGround))
        return table.ground;
    if (hasType(current, ITAir))
        return table.air;
    return table.ground;
}

}  // namespace quor::gw::ai
