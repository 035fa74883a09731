#pragma once
// The fire behaviour of soldiers: it scores targets exactly as the ground fire behaviour does and hands them
// to the infantry fire generator.
#include "game/ai/behaviour/BBFire.h"

namespace quor::gw::ai {

class BBPFireInfantery;

class BBFireInfantery : public BBFire {
public:
    // Without an infantry generator the urgency is still computed, but it is 0 and no plan is asked for.
    BBFireInfantery(unsigned char behaviourId, unsigned char group, BBPFireInfantery* generator,
        const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights);
    ~BBFireInfantery() override = default;

    void initializeGenerator(Bot* bot, int weaponIndex, bool wrapperFlag, bool secondFlag) override;
    BBPFireInfantery* getInfantryGenerator() const { return mInfantryGenerator; }

private:
    BBPFireInfantery* mInfantryGenerator;
};

}  // namespace quor::gw::ai
