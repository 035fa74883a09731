#pragma once
// The aircraft's take-cover behaviour: how much danger the bot's aircraft is in, from the fire coming in and
// from enemy aircraft (those ahead of it count double, those behind nothing). It chooses no cover; the
// aircraft's take-cover generator flies the evasion.
#include "game/ai/behaviour/TakeCoverBehaviour.h"

namespace quor::gw::ai {

class BBPTakeCover3d;

class BBTakeCover3d final : public TakeCoverBehaviour {
public:
    BBTakeCover3d(unsigned char behaviourId, unsigned char group, PlanGenerator* generator,
        const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights);

    // Without any threat it answers 1 plus the check-your-six strength and stores nothing.
    float calculateUrgency(Bot* bot, bool fullEvaluation, float factor) override;

private:
    BBPTakeCover3d* mEvade;
};

}  // namespace quor::gw::ai
