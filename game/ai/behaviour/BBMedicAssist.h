#pragma once
// Sends a bot with a healing or repairing weapon to the damaged friendly unit that most needs it. The
// urgency grows with the number of damaged friends in reach, their temperature, their damage and their
// nearness; the choice also weighs the radio calls for a medic or for repairs. A friend's distance counts as
// at least 0.01, and a healing weapon with unlimited ammunition counts as loaded.
#include "game/ai/behaviour/BotBehaviour.h"

#include <vector>

namespace quor::gw::ai {

class BBPMedicAssist;

class BBMedicAssist final : public BotBehaviour {
public:
    BBMedicAssist(unsigned char behaviourId, unsigned char group, PlanGenerator* generator, UrgeCurve* curve,
        float* weights);

    float calculateUrgency(Bot* bot, bool fullEvaluation, float factor) override;
    // Units with a healing weapon only.
    bool isAplicable(Information* unit) override;

private:
    float lightEvaluation(Bot* bot);
    float fullEvaluation(Bot* bot, float factor);
    // Urgency 0 and the generator off; the target flag says whether the urgency was not 0.
    float drop(Bot* bot);

    BBPMedicAssist* mMedic;
    std::vector<unsigned int> mFriends;
};

}  // namespace quor::gw::ai
