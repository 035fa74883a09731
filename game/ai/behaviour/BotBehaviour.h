#pragma once
// The behaviour base: one object per behaviour id and vehicle type, shared by the bots that use it, with the
// bots' urgencies, active urgencies and target-changed flags in per-bot tables. Each concrete behaviour
// computes its urgency in calculateUrgency; generatePlan asks the behaviour's generator for the bot's plan.
//
// A behaviour keeps, and never frees, its generator (the settings' generator table owns it), its weights
// (a modifier set of the console) and its urge curve (the behaviour manager's). A behaviour whose generator
// is missing or of a kind it cannot use still computes its urgency for what that does to the bot, but its
// urgency is 0 and it plans nothing, so that it never wins a decision it could not carry out.
#include "game/ai/behaviour/UrgencyGenerator.h"
#include "game/ai/util/PerBotArray.h"

#include <vector>

namespace quor::gw::ai {

class BotScript;
class Information;
class PlanGenerator;
class UrgeCurve;

class BotBehaviour : public UrgencyGenerator {
public:
    // The urgency of every bot starts at 0, its active urgency at 0.00001, its target flag set.
    BotBehaviour(float* weights, UrgeCurve* curve, int maxBots = perBotCount());
    ~BotBehaviour() override = default;
    BotBehaviour(const BotBehaviour&) = delete;
    BotBehaviour& operator=(const BotBehaviour&) = delete;

    float getUrgency(Bot* bot) override { return mUrgency.get(bot); }
    float getActiveUrgency(Bot* bot) override { return mActiveUrgency.get(bot); }
    // The urgency becomes the active urgency.
    float updateActiveUrgency(Bot* bot) override;
    bool hasChangedTarget(Bot* bot) override { return mTargetChanged.get(bot) != 0; }
    // Whether urgency / active urgency lies outside [low, high] (see the source for 0 on either side).
    bool quotientChanged(Bot* bot, float low, float high) override;
    // The target flag and then the quotient.
    bool hasChanged(Bot* bot, float low, float high) override;
    UrgencyGenerator* getChosenGenerator() override { return this; }
    // Switches the generator off for the bot; urgency 0, active urgency 0.0001, target flag set, no target.
    void reset(Bot* bot) override;

    // Computes, stores and returns the bot's urgency; a full evaluation searches, a light one keeps up.
    // factor is the decision pass's modifier for the behaviour.
    virtual float calculateUrgency(Bot* bot, bool fullEvaluation, float factor) = 0;
    // The bot's plan from the generator (the current one while the plan lock is set), or null.
    virtual BotScript* generatePlan(Bot* bot);
    virtual bool isParallel(unsigned char) { return false; }
    // Whether the behaviour suits the bot's new vehicle or soldier.
    virtual bool isAplicable(Information*) { return true; }

    unsigned char getBehaviourId() const { return mBehaviourId; }
    unsigned char getDecisionGroup() const { return mDecisionGroup; }
    // As given at creation, whatever its kind.
    PlanGenerator* getGenerator() const { return mGenerator; }
    UrgeCurve* getUrgeCurve() const { return mCurve; }
    float* getWeights() const { return mWeights; }
    const std::vector<unsigned short>& getParameterList() const { return mParameters; }
    // The urge curve at the time since the bot chose the behaviour; 1 without a curve.
    float modifyUrgency(float elapsed) const;
    bool hasTargets() const { return mHasTargets; }
    unsigned int getTarget(Bot* bot) const { return mTargets.get(bot); }

protected:
    // The subclass's part of construction. A generator the subclass cannot use is kept but never asked.
    void setIdentity(unsigned char behaviourId, unsigned char group, PlanGenerator* generator, bool generatorFits);
    void setParameters(const std::vector<unsigned short>& list) { mParameters = list; }
    // A target handle per bot, -1 for none.
    void allocateTargets();
    void setTarget(Bot* bot, unsigned int handle) { mTargets.set(bot, handle); }
    void setTargetChanged(Bot* bot, bool changed) { mTargetChanged.set(bot, changed ? 1 : 0); }
    void setUrgency(Bot* bot, float urgency) { mUrgency.set(bot, urgency); }
    // The generator to ask, null without a usable one.
    PlanGenerator* planner() const { return mGeneratorFits ? mGenerator : nullptr; }
    // Stores the urgency and returns it; 0 without a usable generator.
    float settle(Bot* bot, float urgency);
    // Whether the generator is on for the bot; false without a usable one.
    bool initiated(Bot* bot) const;
    // Switches the generator off for the bot, when there is one.
    void unInitGenerator(Bot* bot);
    void fillUrgencies(float value) { mUrgency.fill(value); }
    void fillTargetFlags(unsigned char value) { mTargetChanged.fill(value); }
    // The target of the bot of that id, for owners that set targets before any bot comes.
    void setTarget(int botId, unsigned int handle) { mTargets.set(botId, handle); }
    // The construction of a behaviour with a target per bot: the parameters, the identity (the generator
    // fits when there is one), the targets all -1 and every urgency 0.
    void setUpWithTargets(unsigned char behaviourId, unsigned char group, PlanGenerator* generator,
        const std::vector<unsigned short>& list);

    int mMaxBots;

private:
    unsigned char mBehaviourId = 0;
    unsigned char mDecisionGroup = 0;
    PerBotArray<unsigned int> mTargets{0xFFFFFFFFu, 0};
    bool mHasTargets = false;
    PlanGenerator* mGenerator = nullptr;
    bool mGeneratorFits = false;
    std::vector<unsigned short> mParameters;
    PerBotArray<float> mUrgency;
    float* mWeights;
    PerBotArray<unsigned char> mTargetChanged;
    PerBotArray<float> mActiveUrgency;
    UrgeCurve* mCurve;
};

}  // namespace quor::gw::ai
