#pragma once
// The fire behaviour of a ground gunner (a vehicle's gun or a fixed gun): each full evaluation scores every
// enemy the bot spotted by value, weapon, range, geometry, sight, attack and a fixed jitter, keeps the
// previous target unless a new one scores more than 1.2 times it, and hands target and weapon to its fire
// generator. The urgency grows with the best score and the bot's fire radio messages.
#include "game/ai/api/IBotManager.h"
#include "game/ai/behaviour/FireBehaviourBase.h"

#include <memory>
#include <vector>

namespace quor::gw::ai {

class BBPFire;
class CustomCurve;

class BBFire : public FireBehaviourBase {
public:
    BBFire(unsigned char behaviourId, unsigned char group, BBPFire* generator, const std::vector<unsigned short>& list,
        UrgeCurve* curve, float* weights);
    ~BBFire() override;

    float calculateUrgency(Bot* bot, bool fullEvaluation, float factor) override;
    // The score jitter of a target for the equipment: the jitter curve at the first uniform draw seeded with
    // (equipment + 2 x target) modulo 2^31.
    float jitter(unsigned int equipment, unsigned int target) const;
    // The uniform draw behind it.
    static float jitterDraw(unsigned int equipment, unsigned int target);

private:
    struct Scored {
        float score = 0.0f;
        int weapon = -1;
    };
    struct Evaluation;

    // The target's score, or a score of 0 for a target to skip.
    Scored scoreTarget(Evaluation& e, Bot::SpottedObject& spotted);
    float targetValue(Evaluation& e, Information& target, unsigned int handle, float f, float& threat, bool& skip);

    std::unique_ptr<CustomCurve> mJitterCurve;
};

}  // namespace quor::gw::ai
