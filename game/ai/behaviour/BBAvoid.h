#pragma once
// Keeps a bot's vehicle, or the soldier, from running into moving objects: every full evaluation predicts,
// sphere against sphere, which moving objects near the bot touch it within its look-ahead time, scores each
// by its mass and closing speed over its distance, hands the top one to the avoid-collision generator and
// answers the sum. Slow movers predicted to touch, and anything already touching, go to the bot's path
// finding as potential obstacles instead.
#include "core/Vector.h"
#include "game/ai/behaviour/BotBehaviour.h"

#include <vector>

namespace quor::gw::ai {

class BBPAvoidCollision;

class BBAvoid final : public BotBehaviour {
public:
    using Vec3 = quor::tal2::Vec3;

    BBAvoid(unsigned char behaviourId, unsigned char group, PlanGenerator* generator,
        const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights);

    // Light: the stored urgency while the generator is on for the bot, else 0. Full: the summed threat.
    float calculateUrgency(Bot* bot, bool fullEvaluation, float factor) override;

    // 1 when the other sphere (P and V relative to the own) first touches within the look-ahead time L, with
    // the time and the contact point (the other's relative position then); else 0. Already touching: time 0,
    // contact untouched.
    static float collisionPredicted(const Vec3& P, const Vec3& V, float L, float R, Vec3& contact, float& time);
    // Hands the object and the slow movers around it to the bot's path finding.
    void addSlowMovingPathfindingObstacle(Bot* bot, unsigned int handle);

private:
    float drop(Bot* bot);

    BBPAvoidCollision* mAvoid;
    std::vector<unsigned int> mCandidates;
};

}  // namespace quor::gw::ai
