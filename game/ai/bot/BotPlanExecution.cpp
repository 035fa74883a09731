// One tick of the bot's plan: the default plan of its vehicle while it has none and one interpreter step;
// the behaviours the runner holds.
#include "game/ai/bot/BotPlanRunner.h"

#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/api/IAICollisionHandler.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/behaviour/BotBehaviour.h"
#include "game/ai/bot/BotSelf.h"
#include "game/ai/bot/BotShared.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/plan/BAPStatement.h"
#include "game/ai/templates/AITemplatePlugIns.h"
#include "game/ai/world/AIObjectUnit.h"
#include "game/ai/world/IPIUnit.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

namespace {

// The AI vehicle type of the unit view's template; -1 when the template tells none.
int vehicleTypeOf(IPIUnit& unit) {
    AIObjectUnit* part = unit.getPart();
    auto* unitTemplate = part ? dynamic_cast<AITemplateUnit*>(part->getTemplate()) : nullptr;
    return unitTemplate ? unitTemplate->getEquipmentType() : -1;
}

}  // namespace

BotPlanRunner::BotPlanRunner(PlanInterpreter* interpreter, UrgencyGenerator* selector, UrgencyGenerator** generators)
    : mInterpreter(interpreter), mSelector(selector), mGenerators(generators),
      mBehaviours(BotShared::freshArray<BotBehaviour*>(BotShared::behaviourCount(), nullptr)) {}

BotPlanRunner::~BotPlanRunner() { dropPlan(); }

void BotPlanRunner::dropPlan() {
    if (!mPlan)
        return;
    delete mPlan;
    mPlan = nullptr;
    mPlanInvalid = true;
}

void BotPlanRunner::requestReplan() {
    mReplanRequested = true;
    mPlanInvalid = true;
    mDefaultPlan = false;
}

void BotPlanRunner::execute(const BotSelf& self) {
    if (mPlanInvalid || !mPlan)
        fallBackToDefaultPlan(self);
    if (mPlanInvalid)
        return;
    bool ok = true;
    bool finished = false;
    auto* statement = dynamic_cast<BAPStatement*>(mPlan);
    if (statement && mInterpreter)
        mInterpreter->execute(statement, &self.bot, ok, finished);
    else
        ok = false;
    mPlanInvalid = finished || !ok;
    if (mPlanInvalid) {
        mPlanLock = false;
        self.bot.resetAllControls(true, true, true);
    }
}

BotBehaviour* BotPlanRunner::getBehaviour(int id) const {
    return mBehaviours && id >= 0 && id < BotShared::behaviourCount() ? mBehaviours[static_cast<std::size_t>(id)]
                                                                      : nullptr;
}

void BotPlanRunner::addBehaviour(BotBehaviour* behaviour, int index, unsigned int botId) {
    const unsigned char count = BotShared::behaviourCount();
    if (!mBehaviours || index < 0 || index >= count) {
        quor::tal2::debugError() << "No behaviour slot " << index << " for bot " << botId;
        return;
    }
    if (behaviour) {
        const std::size_t level = behaviour->getDecisionGroup();
        if (level >= mDecisionQueue.size())
            mDecisionQueue.resize(level + 1);
        const unsigned char id = behaviour->getBehaviourId();
        if (id < count && !mBehaviours[id])
            mDecisionQueue[level].push_back(id);
    }
    mBehaviours[static_cast<std::size_t>(index)] = behaviour;
    if (mGenerators)
        mGenerators[index] = behaviour;
}

void BotPlanRunner::uninitAllBehaviours(const BotSelf& self) {
    for (std::size_t i = 0; mBehaviours && i < BotShared::behaviourCount(); ++i)
        if (BotBehaviour* behaviour = mBehaviours[i]; behaviour && behaviour->getGenerator())
            behaviour->getGenerator()->unInit(&self.bot);
}

void BotPlanRunner::fallBackToDefaultPlan(const BotSelf& self) {
    if (mPlan) {
        delete mPlan;
        mPlan = nullptr;
    }
    Information* record = lookUpInformation(self.equipment);
    auto* unit = record ? static_cast<IPIUnit*>(record->getPlugIn(IPTUnit)) : nullptr;
    if (!unit)
        return;
    unit->setTime();
    BotBehaviour* behaviour = aiSettings ? aiSettings->getDefaultBehaviour(vehicleTypeOf(*unit)) : nullptr;
    // A default behaviour without generator has no default plan.
    if (!behaviour || !behaviour->getGenerator())
        return;
    behaviour->getGenerator()->forceInitiated(&self.bot);
    mPlan = behaviour->generatePlan(&self.bot);
    if (!mPlan)
        return;
    mPlan->setParent(&self.bot);
    mDefaultPlan = true;
    mPlanInvalid = false;
}

}  // namespace quor::gw::ai
