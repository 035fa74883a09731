/*
 * Scores the positions of a landing craft for a bot on board and turns the result into a seat
 * change, an exit or no change. A full pass reads the bot's situation once, scores the positions
 * in turn and then asks landed and tipped whether to get out. That test comes before the winning
 * position is compared with the present one, so a bot already in its best seat still leaves a
 * landed or tipping craft.
 */
#include "game/ai/behaviour/BBChangeLandingCraft.h"

#include "game/ai/api/AIRegistries.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/behaviour/CoverTerms.h"
#include "game/ai/behaviour/VehicleParts.h"
#include "game/ai/world/AIObjectPhysical.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <vector>

namespace quor::gw::ai {

namespace {

constexpr SeatWeightTable kLandingWeights{{1.0f, 1.0f, 0.25f}, {1.0f, 0.25f, 0.25f}, {0.5f, 1.0f, 0.25f},
    {0.25f, 1.0f, 0.25f}, {0.25f, 1.5f, 0.25f}};

}  // namespace

bool BBChangeLandingCraft::landed(Bot* bot, Information* craft, const quor::tal2::Pos3& at) const {
    bool inZone = aiLandingZoneManager && aiLandingZoneManager->isInsideLandingZone(craft->getPosition());
    // A craft other than an aircraft must also touch land, and one without a physical plug-in
    // fails here. One without a mobile plug-in has no speed to test, so touching land is enough.
    if (inZone && !craft->isOfType(ITAir)) {
        auto* body = static_cast<IPIPhysical*>(craft->getPlugIn(IPTPhysical));
        auto* mobile = static_cast<IPIMobile*>(craft->getPlugIn(IPTMobile));
        quor::tal2::Vec3 contact;
        inZone = body && body->isTouchingLand(contact) && (!mobile || mobile->getSpeedMagnitude() < 2.0f);
    }
    Information* soldier = lookUpInformation(soldierHandleOf(bot));
    // A soldier that can move also needs a valid cell at the given position for its vehicle
    // number; with no such soldier the zone result stands.
    if (inZone && soldier && soldier->hasPlugIn(IPTMobile))
        inZone = validCell(vehicleNumberOf(soldier), at.x, at.z);
    return inZone;
}

bool BBChangeLandingCraft::tipped(Information* craft, const quor::tal2::Pos3& at) const {
    if (craft->isOfType(ITAir) || craft->isOfType(ITSoldier))
        return false;
    const float ground = aiEnvironment ? aiEnvironment->getHeight(at.x, at.z) : 0.0f;
    const float water = aiEnvironment ? aiEnvironment->getWaterLevel(at.x, at.z) : 0.0f;
    // With ground at 10, water at 11.5 counts as shallow and water at 12.5 as deep. Without an
    // environment both heights are 0, which takes the shallow branch.
    if (water <= ground + 2.0f)
        return uprightness(craft) < kUprightDot;
    return craft->getTransformation().at(1).y < kUprightDot;
}

float BBChangeLandingCraft::calculateUrgency(Bot* bot, bool fullEvaluation, float) {
    if (!fullEvaluation)
        return resetChange(bot);
    const Pass pass = passOf(bot);
    Information* own = pass.currentRecord;
    if (!own)
        return resetChange(bot);
    const float order = orderFactorFor(bot);
    Information* craft = pass.vehicleRecord;
    const SeatWeights weights = seatWeightsFor(kLandingWeights, own, craft);
    const float stay = 1.0f - leaveStrength(bot, own);

    unsigned int bestHandle = pass.current;
    float best = 0.0f;
    float current = 0.0f;
    std::vector<unsigned int> positions{pass.vehicle};
    for (unsigned int handle : secondaryHandlesOf(craft, pass.side))
        positions.push_back(handle);
    for (unsigned int handle : positions) {
        Information* seat = lookUpInformation(handle);
        if (!seat || !unitPartOf(seat))
            continue;
        const float weight = seat == own ? weights.current : isPrimaryRecord(seat) ? weights.driver : weights.other;
        const float u = value(pass, seat, seat != own) * weight * order * stay;
        if (seat == own)
            current = u;
        // Strictly greater: on a tie the earlier position wins, and if nothing scores above 0 the
        // bot keeps its present one.
        if (u > best) {
            best = u;
            bestHandle = handle;
        }
    }

    const quor::tal2::Pos3 at = own->getPosition();
    if (landed(bot, craft, at) || tipped(craft, at)) {
        leaveFor(bot, bestHandle);
        bot->resetAllControls(true, true, true);
        AIObjectPhysical* body = physicalPartOf(craft);
        // Physics is switched off only when the bot holds the craft itself, not a seat in it.
        if (craft == own && body && body->hasPhysicsEnabled())
            body->disablePhysics(pass.side);
        return settle(bot, 4.0f);
    }
    if (bestHandle == pass.current) {
        resetChange(bot);
        setChangeTarget(bot, kNoHandle);
        return 0.0f;
    }
    choose(bot, bestHandle, true);
    const bool claimed = bot->getPlayerRequestedPlayerControlObject() == pass.current;
    return settle(bot, claimed ? 6.0f : 4.0f * curve(best, current, true));
}

}  // namespace quor::gw::ai
