#pragma once
// The fire behaviour of large-bore guns (artillery, ship and tank guns): a first pass scores the bot's own
// sightings for direct fire, keeping them as fallback targets only; unless the guns are anti-aircraft, a
// second pass scores the enemies the side knows within 850 for indirect fire.
#include "game/ai/behaviour/HeavyFireBehaviour.h"

namespace quor::gw::ai {

class BBFireLargeBore : public HeavyFireBehaviour {
public:
    // With the secondary flag the guns are those of the unit's first secondary object.
    BBFireLargeBore(unsigned char behaviourId, unsigned char group, BBPFire* generator,
        const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights, bool useSecondaryArmament);

    bool usesSecondaryArmament() const { return mUseSecondaryArmament; }

protected:
    void search(Evaluation& e, Round& round) override;

private:
    void directPass(Evaluation& e, Round& round);
    void indirectPass(Evaluation& e, Round& round);

    bool mUseSecondaryArmament;
};

}  // namespace quor::gw::ai
