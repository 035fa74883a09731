#pragma once
// The fire behaviour of an aircraft (or of a fixed gun given the aircraft generator): each full evaluation
// scores the enemies the bot spotted by their primary object's value, the weapon, the range (ground targets
// count more the farther off they are, for an attack run needs room) and how far ahead of the aircraft they
// lie; when the previous target is no longer among them it also weighs the enemies around it that it has not
// spotted, with harmless units and structures as fallbacks. Hysteresis, radio factor and urgency are those of
// the ground fire behaviour.
#include "game/ai/api/IBotManager.h"
#include "game/ai/behaviour/FireBehaviourBase.h"

#include <vector>

namespace quor::gw::ai {

class BBFire3d : public FireBehaviourBase {
public:
    BBFire3d(unsigned char behaviourId, unsigned char group, BBPFire* generator,
        const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights)
        : FireBehaviourBase(behaviourId, group, generator, list, curve, weights) {}
    ~BBFire3d() override = default;

    float calculateUrgency(Bot* bot, bool fullEvaluation, float factor) override;

private:
    struct Evaluation;
    struct Candidate;

    // What both passes read of a target; false for a target to skip.
    bool prepare(Evaluation& e, unsigned int handle, const Bot::SpottedObject* spotted, Candidate& c);
    float firstPassScore(Evaluation& e, Bot::SpottedObject& spotted, Candidate& c, bool& skip);
    void secondPass(Evaluation& e, Best& best, Best& harmless, Best& structure, float& structureSum);
    // The urgency of a harmless unit or of the structures when no other unit scores.
    float fallBack(Evaluation& e, const Best& harmless, const Best& structure, float structureSum);
};

}  // namespace quor::gw::ai
