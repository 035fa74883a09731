#pragma once
// The fire behaviour of the driver of a vehicle whose gun another seat works: while the gun seat is manned it
// evaluates a large-bore behaviour for the gun (which hands its target to the shared driver generator, so
// that the driver moves for the gunner); otherwise an unarmed one, whose urgency is always 0. The driver's
// own targets stay unset.
#include "game/ai/behaviour/BotBehaviour.h"

#include <memory>

namespace quor::gw::ai {

class BBFireLargeBore;
class BBFireUnarmed;
class BBPFire;

class BBFireArtilleryDriver : public BotBehaviour {
public:
    BBFireArtilleryDriver(unsigned char behaviourId, unsigned char group, BBPFire* generator,
        const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights);
    ~BBFireArtilleryDriver() override;

    float calculateUrgency(Bot* bot, bool fullEvaluation, float factor) override;

    BBFireLargeBore* getLargeBore() const { return mLargeBore.get(); }
    BBFireUnarmed* getUnarmed() const { return mUnarmed.get(); }

private:
    std::unique_ptr<BBFireUnarmed> mUnarmed;
    std::unique_ptr<BBFireLargeBore> mLargeBore;
};

}  // namespace quor::gw::ai
