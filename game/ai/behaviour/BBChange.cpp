/*
 * Chooses the position a bot should hold and turns the lead of that choice over the present one
 * into an urgency. The full pass carries one running best value and handle through the positions
 * of the bot's vehicle, the soldier on foot and, unless getting out has won, the hardware nearby.
 * The quick pass compares staying with going on foot and otherwise keeps or resets the stored
 * choice. Both end in settle after choose has recorded a target, or in resetChange when there is
 * nothing to change to.
 */
#include "game/ai/behaviour/BBChange.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IAITimer.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/behaviour/CoverTerms.h"
#include "game/ai/behaviour/VehicleParts.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>

namespace quor::gw::ai {

using quor::tal2::Pos2;
using quor::tal2::Pos3;

namespace {

// Favours the position already held, so that near-equal choices do not make the bot swap back and
// forth: a held position worth 1.0 counts 1.25 and beats another worth 1.2.
constexpr float kStayBonus = 1.25f;

// A position the change may weigh: it resolves and has a unit part.
Information* weighablePosition(unsigned int handle) {
    Information* record = lookUpInformation(handle);
    return record && unitPartOf(record) ? record : nullptr;
}

}  // namespace

float BBChange::calculateUrgency(Bot* bot, bool fullEvaluation, float factor) {
    return fullEvaluation ? fullPass(bot, factor) : quickPass(bot, factor);
}

float BBChange::quickPass(Bot* bot, float factor) {
    const Pass pass = passOf(bot);
    const unsigned int soldier = soldierHandleOf(bot);
    const bool allowed = isBailAllowed(bot);
    // Comes before everything else, so even a choice made earlier is given up while the bot may
    // not get out.
    if (!allowed)
        return resetChange(bot);
    if (pass.current != soldier) {
        float stay = value(pass, pass.currentRecord, false) * kStayBonus;
        // A mounted position loses value while the driver's position is free, for example to 0.77
        // in a ground vehicle; with a driver in place the factor is 1.
        if (!isPrimaryRecord(pass.currentRecord))
            stay *= modifyForDriver(lookUpInformation(primaryHandleOf(pass.currentRecord, pass.side)), false);
        const float foot = value(pass, lookUpInformation(soldier), false);
        // A tie goes to getting out.
        if (stay <= foot) {
            choose(bot, soldier, false);
            return settle(bot, 4.0f * factor * curve(foot, stay, false));
        }
    }
    Information* target = lookUpInformation(getTarget(bot));
    // The last choice survives while its target still resolves, is unoccupied and the generator is
    // on; its stored urgency is answered unchanged.
    if (target && !unitOccupied(target) && initiated(bot)) {
        setTargetChanged(bot, false);
        return getUrgency(bot);
    }
    return resetChange(bot);
}

float BBChange::fullPass(Bot* bot, float factor) {
    const Pass pass = passOf(bot);
    Information* own = pass.currentRecord;
    if (!own)
        return resetChange(bot);
    const Pos3 at = own->getPosition();
    const bool soldierHere = own->isOfType(ITSoldier);
    // A soldier has nothing to get out of, so the check applies to other equipment only.
    if (!soldierHere && !isBailAllowed(bot))
        return resetChange(bot);

    const unsigned int primary = pass.vehicle;
    Information* vehicle = pass.vehicleRecord;
    const bool drives = primary == pass.current;
    float current = 0.0f;
    // Number of the vehicle whose path map decides what is within reach. It stays -1 if the bot
    // does not drive or the vehicle cannot move, and weighNearby then uses the soldier's map.
    int walkVehicle = -1;
    float base;
    if (drives) {
        base = value(pass, vehicle, false) * kStayBonus;
        current = base;
        walkVehicle = vehicle->hasPlugIn(IPTMobile) ? vehicleNumberOf(vehicle) : -1;
    } else {
        // No stay bonus, as the bot would have to move to the driver's position; current stays 0
        // until the loop below meets the position it holds.
        base = value(pass, vehicle, true);
    }

    unsigned int bestHandle = primary;
    float best = 0.0f;
    // The positions of an overturned vehicle are not weighed, which leaves best at 0 so that
    // another option with a positive value wins. Aircraft and soldiers are exempt.
    if (vehicle->isOfType(ITAir) || soldierHere || !isUpsideDown(vehicle, aiEnvironment, kUprightDot)) {
        const float radio = getRadioStrength(vehicle, bot);
        best = base * radio;
        const float driver = modifyForDriver(vehicle, drives);
        for (unsigned int handle : secondaryHandlesOf(vehicle, pass.side)) {
            Information* seat = weighablePosition(handle);
            if (!seat)
                continue;
            float u;
            if (handle == pass.current) {
                u = value(pass, seat, false) * kStayBonus * driver * radio;
                current = u;
            } else {
                u = value(pass, seat, true) * driver * radio;
            }
            if (u > best) {
                best = u;
                bestHandle = handle;
            }
        }
    }

    const unsigned int soldier = soldierHandleOf(bot);
    Information* soldierRecord = lookUpInformation(soldier);
    // Without the soldier's path map no walk reaches anything.
    const int walker = soldierRecord && soldierRecord->hasPlugIn(IPTMobile) ? vehicleNumberOf(soldierRecord) : -1;
    bool getOut = false;
    if (soldier == pass.current) {
        // A soldier on a cell that is invalid for its own map gives up the value of staying, and a
        // usable candidate nearby then wins.
        if (walkVehicle != -1 && own->hasPlugIn(IPTMobile) && !own->isOfType(ITAir) &&
            !validCell(walkVehicle, at.x, at.z))
            best = 0.0f;
    } else if (soldierRecord) {
        const float foot = value(pass, soldierRecord, false);
        if (foot > best) {
            best = foot;
            bestHandle = soldier;
            getOut = true;
        }
    }
    const float order = orderFactorFor(bot);
    // When going on foot has won, nearby vehicles are left out of this pass.
    if (!getOut)
        weighNearby(pass, walkVehicle, walker, best, bestHandle);

    if (bestHandle == pass.current)
        return resetChange(bot);
    Information* chosen = lookUpInformation(bestHandle);
    // The last argument tells whether the move stays within one vehicle, judged by equal primary
    // handles.
    choose(bot, bestHandle, primaryHandleOf(own, pass.side) == primaryHandleOf(chosen, pass.side));

    float ramp = 1.0f;
    // Bots of type 0 regain their urge gradually after a change: 3 units of game time after it the
    // factor is 0.3, from 10 on it is 1.
    if (bot->getBotType() == 0 && aiTimer)
        ramp = std::min(1.0f, 0.1f * (aiTimer->getGameTime() - bot->getCurrentEquipmentChangeTime()));
    // A matching player request replaces ramp, order, factor and curve with a fixed 6, which
    // getting out still doubles to 12.
    float urgency = bot->getPlayerRequestedPlayerControlObject() == pass.current
                        ? 6.0f
                        : order * (4.0f * (ramp * factor) * curve(best, current, false));
    if (getOut)
        urgency *= 2.0f;
    return settle(bot, urgency);
}

void BBChange::weighNearby(const Pass& pass, int vehicle, int walker, float& best, unsigned int& bestHandle) {
    mCandidates.clear();
    const Pos3 at = pass.currentRecord->getPosition();
    const float radius = aiEnvironment ? aiEnvironment->getHardware(mCandidates, at, pass.bot) : 0.0f;
    // Written so that NaN leaves as well; past this point the division by the squared radius is
    // sound.
    if (!(radius > 0.0f))
        return;
    const float radiusSquared = radius * radius;
    int side = pass.side;
    for (unsigned int handle : mCandidates) {
        Information* candidate = weighablePosition(handle);
        if (!candidate || isMannedByEnemy(handle, candidate, side))
            continue;
        const Pos3 q = candidate->getPosition();
        const bool mobile = candidate->hasPlugIn(IPTMobile);
        const bool air = candidate->isOfType(ITAir);
        if (mobile && !air && !candidate->isOfType(ITSoldier) && isUpsideDown(candidate, aiEnvironment, kUprightDot))
            continue;
        const float squared = (q - at).getMagnitudeSqr();
        // Full weight up to about 0.71 of the radius, then falling to 0.5 at its edge. With radius
        // 100, distance 50 gives 1.0 and distance 90 gives 0.5 + 0.19 = 0.69.
        const float weight = 0.5f + std::min(0.5f, (radiusSquared - squared) / radiusSquared);
        bool reachable;
        if (vehicle == -1) {
            reachable = walker != -1 && validCell(walker, q.x, q.z);
        } else if (usesNoPathfinding(candidate)) {
            // The candidate's own cell may be closed to the bot's vehicle, so a valid point is
            // sought on the line from it to 12 behind it.
            const quor::tal2::Vec3 forward(candidate->getTransformation().at(2));
            Pos2 out;
            reachable = aiPathfinding && aiPathfinding->traceValidPoint(vehicle, Pos2(q.x, q.z),
                                             Pos2(q.x - 12.0f * forward.x, q.z - 12.0f * forward.z), out);
        } else {
            // Within 12 (144 is its square) the cell does not matter.
            reachable = squared <= 144.0f || validCell(vehicle, q.x, q.z);
        }
        // A ground or naval vehicle must also stand on a cell valid for its own map, not just be
        // reachable by the bot.
        const bool standable = !mobile || air || validCell(vehicleNumberOf(candidate), q.x, q.z);
        if (!reachable || !standable)
            continue;
        const float radio = getRadioStrength(candidate, pass.bot);
        const float u = value(pass, candidate, true) * weight * radio;
        // The runway is queried only for an aircraft that would take the lead. A blocked runway
        // rules out this position, but the aircraft's other positions are still weighed below.
        if (u > best && (!air || runwayClear(candidate, side))) {
            best = u;
            bestHandle = handle;
        }
        const float driver = modifyForDriver(candidate, false);
        for (unsigned int seatHandle : secondaryHandlesOf(candidate, side)) {
            Information* seat = weighablePosition(seatHandle);
            if (!seat)
                continue;
            const float v = value(pass, seat, true) * radio * weight * driver;
            if (v > best) {
                best = v;
                bestHandle = seatHandle;
            }
        }
    }
}

}  // namespace quor::gw::ai
