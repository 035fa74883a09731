/*
 * Chooses between two inner behaviours on each call, depending on whether the gun seat is
 * occupied, and passes the chosen one's urgency through settle. The large-bore behaviour is given
 * the gun's record together with the driver's own mobile, so it scores with the gun but moves with
 * the vehicle.
 */
#include "game/ai/behaviour/BBFireArtilleryDriver.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/behaviour/BBFireLargeBore.h"
#include "game/ai/behaviour/BBFireUnarmed.h"
#include "game/ai/behaviour/BehaviourTerms.h"
#include "game/ai/behaviour/VehicleParts.h"
#include "game/ai/generator/BBPFire.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/world/AIObjectUnit.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/Information.h"

#include <new>

namespace quor::gw::ai {

BBFireArtilleryDriver::BBFireArtilleryDriver(unsigned char behaviourId, unsigned char group, BBPFire* generator,
    const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights)
    : BotBehaviour(weights, curve), mUnarmed(checkPointer(new (std::nothrow) BBFireUnarmed(behaviourId, group))),
      mLargeBore(checkPointer(
          new (std::nothrow) BBFireLargeBore(behaviourId, group, generator, list, curve, weights, false))) {
    // This must follow the construction of the large-bore behaviour in the initialiser list,
    // because the last registration with the generator is the one that counts.
    setUpWithTargets(behaviourId, group, generator, list);
    // The generator reports to the driver, not to the large-bore behaviour that registered first.
    if (generator)
        generator->setUrgencyGenerator(this);
}

// Defined here because the unique pointers need the complete inner classes, which the header only
// declares.
BBFireArtilleryDriver::~BBFireArtilleryDriver() = default;

float BBFireArtilleryDriver::calculateUrgency(Bot* bot, bool fullEvaluation, float factor) {
    Information* own = ownInformation(bot);
    Information* gun = firstSecondaryRecordOf(own, bot->getSide());
    AIObjectUnit* seat = unitPartOf(gun);
    float urgency = 0.0f;
    if (seat && seat->isOccupied() && mLargeBore) {
        urgency = mLargeBore->calculateUrgency(bot, fullEvaluation, factor, gun,
            static_cast<IPIMobile*>(own->getPlugIn(IPTMobile)));
        // The flag is copied after the inner calculation, which is what brings it up to date for
        // this bot.
        setTargetChanged(bot, mLargeBore->hasChangedTarget(bot));
    } else {
        // An empty or missing gun seat: nothing to fire with.
        setTargetChanged(bot, false);
        if (mUnarmed)
            urgency = mUnarmed->calculateUrgency(bot, fullEvaluation, factor);
    }
    return settle(bot, urgency);
}

}  // namespace quor::gw::ai
