/*
 * Keeps the per-bot urgency state of a behaviour and turns its generator into plans. settle stores
 * a new urgency, updateActiveUrgency copies it as the reference, and quotientChanged later
 * measures the urgency against that copy. A subclass has to call setIdentity, directly or through
 * setUpWithTargets, since until then planner() is null, settle stores 0 and generatePlan produces
 * no new plan.
 */
#include "game/ai/behaviour/BotBehaviour.h"

#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/behaviour/UrgeCurve.h"
#include "game/ai/plan/BAPStatement.h"

namespace quor::gw::ai {

BotBehaviour::BotBehaviour(float* weights, UrgeCurve* curve, int maxBots)
    : mMaxBots(maxBots), mUrgency(0.0f, maxBots), mWeights(weights), mTargetChanged(1, maxBots),
      mActiveUrgency(0.00001f, maxBots), mCurve(curve) {}

void BotBehaviour::setIdentity(unsigned char behaviourId, unsigned char group, PlanGenerator* generator,
    bool generatorFits) {
    mBehaviourId = behaviourId;
    mDecisionGroup = group;
    mGenerator = generator;
    mGeneratorFits = generator && generatorFits;
}

// The table has room for no bots until this runs. mHasTargets tells reset that there is a target
// to clear.
void BotBehaviour::allocateTargets() {
    mTargets = PerBotArray<unsigned int>(0xFFFFFFFFu, mMaxBots);
    mHasTargets = true;
}

void BotBehaviour::setUpWithTargets(unsigned char behaviourId, unsigned char group, PlanGenerator* generator,
    const std::vector<unsigned short>& list) {
    setParameters(list);
    setIdentity(behaviourId, group, generator, generator != nullptr);
    allocateTargets();
    fillUrgencies(0.0f);
}

float BotBehaviour::updateActiveUrgency(Bot* bot) {
    const float urgency = mUrgency.get(bot);
    mActiveUrgency.set(bot, urgency);
    return urgency;
}

// The limits themselves count as unchanged. With low 0.8, high 1.25 and active 0.4, an urgency of
// 0.6 gives 1.5 and is a change, while 0.44 gives 1.1 and is not. An active urgency of 0 is
// handled first to avoid the division.
bool BotBehaviour::quotientChanged(Bot* bot, float low, float high) {
    const float active = mActiveUrgency.get(bot);
    const float urgency = mUrgency.get(bot);
    if (active == 0.0f)
        return urgency > 0.0f;
    if (urgency == 0.0f)
        return true;
    const float quotient = urgency / active;
    return quotient < low || quotient > high;
}

bool BotBehaviour::hasChanged(Bot* bot, float low, float high) {
    return hasChangedTarget(bot) && quotientChanged(bot, low, high);
}

void BotBehaviour::reset(Bot* bot) {
    // Asks mGenerator and not planner(), so a generator of an unusable kind is switched off as
    // well.
    if (mGenerator)
        mGenerator->unInit(bot);
    mUrgency.set(bot, 0.0f);
    mActiveUrgency.set(bot, 0.0001f);
    mTargetChanged.set(bot, 1);
    if (mHasTargets)
        mTargets.set(bot, 0xFFFFFFFFu);
}

// A locked plan is returned untouched. With no initiated generator the bot's plan is deleted and
// its pointer cleared, so callers must not keep an earlier plan pointer across this call.
BotScript* BotBehaviour::generatePlan(Bot* bot) {
    if (bot->getPlanLock())
        return bot->getPlan();
    PlanGenerator* generator = planner();
    if (!generator || !generator->isInitiated(bot)) {
        if (BotScript* plan = bot->getPlan()) {
            delete plan;
            bot->setPlan(nullptr);
        }
        return nullptr;
    }
    // The held plan belongs to the generator as parent only while createPlan runs; afterwards the
    // result, and a different plan still held, get this behaviour as parent.
    if (BotScript* current = bot->getPlan())
        current->setParent(generator);
    BotScript* result = generator->createPlan(bot);
    if (result)
        result->setParent(this);
    // Read again: the generator may have deleted the plan the bot held before.
    if (BotScript* current = bot->getPlan(); current && current != result)
        current->setParent(this);
    return result;
}

float BotBehaviour::modifyUrgency(float elapsed) const { return mCurve ? mCurve->calculate(elapsed) : 1.0f; }

float BotBehaviour::settle(Bot* bot, float urgency) {
    const float stored = planner() ? urgency : 0.0f;
    mUrgency.set(bot, stored);
    return stored;
}

bool BotBehaviour::initiated(Bot* bot) const {
    PlanGenerator* generator = planner();
    return generator && generator->isInitiated(bot);
}

void BotBehaviour::unInitGenerator(Bot* bot) {
    if (PlanGenerator* generator = planner())
        generator->unInit(bot);
}

}  // namespace quor::gw::ai
