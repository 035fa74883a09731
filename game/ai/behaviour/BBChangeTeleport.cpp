/*
 * Picks the best-scoring position of the bot's vehicle, starting from the vehicle itself and then
 * going through its secondary seats. A better position than the present one is asked for through
 * choose. When the present one wins, the bot is either handed over through leaveFor or the
 * behaviour is dropped.
 */
#include "game/ai/behaviour/BBChangeTeleport.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/behaviour/VehicleParts.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

namespace {

constexpr SeatWeightTable kTeleportWeights{{1.0f, 1.0f, 0.5f}, {1.0f, 0.5f, 0.5f}, {0.5f, 1.0f, 0.65f},
    {0.5f, 1.0f, 0.7f}, {0.5f, 1.5f, 0.5f}};

}  // namespace

float BBChangeTeleport::calculateUrgency(Bot* bot, bool fullEvaluation, float) {
    if (!fullEvaluation)
        return resetChange(bot);
    const Pass pass = passOf(bot);
    Information* own = pass.currentRecord;
    if (!own)
        return resetChange(bot);
    const float order = orderFactorFor(bot);
    unsigned int bestHandle = pass.vehicle;
    Information* vehicle = pass.vehicleRecord;
    const SeatWeights weights = seatWeightsFor(kTeleportWeights, own, vehicle);
    const float stay = 1.0f - leaveStrength(bot, own);

    const bool drives = vehicle == own;
    float best = value(pass, vehicle, !drives) * (drives ? weights.current : weights.driver) * stay;
    // The order factor scales only positions the bot would move to: with equal products of 0.8 and
    // a factor of 0.5, the present seat keeps 0.8 and another gets 0.4.
    if (!drives)
        best *= order;
    float current = drives ? best : 0.0f;
    for (unsigned int handle : secondaryHandlesOf(vehicle, pass.side)) {
        Information* seat = lookUpInformation(handle);
        if (!seat || !unitPartOf(seat))
            continue;
        float u = value(pass, seat, seat != own) * (seat == own ? weights.current : weights.other) * stay;
        if (seat == own)
            current = u;
        else
            u *= order;
        if (u > best) {
            best = u;
            bestHandle = handle;
        }
    }

    if (bestHandle == pass.current) {
        // Tested before the fire share, so a request for the present object settles at 6 even
        // while the bot fights.
        if (bot->getPlayerRequestedPlayerControlObject() == pass.current) {
            leaveFor(bot, bestHandle);
            return settle(bot, 6.0f);
        }
        if (pass.fireShare < 0.05f && bot->getLodLevel() != BLLFull) {
            leaveFor(bot, bestHandle);
            return settle(bot, 2.0f);
        }
        resetChange(bot);
        setChangeTarget(bot, kNoHandle);
        return 0.0f;
    }
    choose(bot, bestHandle, true);
    return settle(bot, 4.0f * curve(best, current, true));
}

}  // namespace quor::gw::ai
