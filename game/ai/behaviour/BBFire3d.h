#pragma once
// The fire behaviour of an aircraft (or of a fixed gun given the aircraft generator): each full evaluation
// scores the enemies the bot spotted by their primary object's value, the weapon, the range (ground targets
// count more the farther off they are, for an attack run needs room) and how far ahead of the aircraft they
// lie; when the previous target is no longer among them it also weighs the enemies around it that it has not
// spotted, with harmless units and structures as fallbacks. Hysteresis, radio factor and urgency are those of
// the ground fire behaviour.
#include "game/ai/api/IBotManager.h"
#include "game/ai/behaviour/BotBehaviour.h"

#include <map>
#include <memory>
#include <vector>

namespace quor::gw::ai {

class BBPFire;

class BBFire3d : public BotBehaviour {
public:
    // When a generator last gave up on a target; -10000 for never.
    struct BBPFeedback {
        float time = -10000.0f;
    };

    BBFire3d(unsigned char behaviourId, unsigned char group, BBPFire* generator,
        const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights);
    ~BBFire3d() override;

    float calculateUrgency(Bot* bot, bool fullEvaluation, float factor) override;
    // Sets the bot's firing target to its target and initiates the generator with it and the weapon.
    virtual void initializeGenerator(Bot* bot, int weaponIndex, bool wrapperFlag, bool secondFlag);

    // The target's record, made on first use; null (reported) when it cannot be allocated.
    BBPFeedback* getBBPFeedback(unsigned int handle);
    int getKeptWeapon(Bot* bot) const { return mKeptWeapons.get(bot); }

    struct Evaluation;
    struct Candidate;
    // The best of one category of targets.
    struct Best {
        unsigned int handle = 0xFFFFFFFFu;
        float score = 0.0f;
        int weapon = -1;
    };

private:
    float stand(Bot* bot, bool targetChanged);
    void cleanFeedback(float now);
    // What both passes read of a target; false for a target to skip.
    bool prepare(Evaluation& e, unsigned int handle, const Bot::SpottedObject* spotted, Candidate& c);
    float firstPassScore(Evaluation& e, Bot::SpottedObject& spotted, Candidate& c, bool& skip);
    void secondPass(Evaluation& e, Best& best, Best& harmless, Best& structure, float& structureSum);
    // The best is a candidate of the previous target, or better than the best so far.
    void consider(Evaluation& e, unsigned int handle, float score, int weapon, Best& best);
    float orderFactorOf(Evaluation& e, unsigned int handle);

    PerBotArray<int> mKeptWeapons;
    float mFeedbackCleanUpTime = 0.0f;
    std::map<unsigned int, std::unique_ptr<BBPFeedback>> mFeedback;
};

}  // namespace quor::gw::ai
