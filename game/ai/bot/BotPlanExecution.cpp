// One tick of the bot's plan: the default plan of its vehicle while it has none and one interpreter step.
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
    // The cast gives null for a template of another class, which then counts as -1 just like a
    // missing part.
    auto* unitTemplate = part ? dynamic_cast<AITemplateUnit*>(part->getTemplate()) : nullptr;
    return unitTemplate ? unitTemplate->getEquipmentType() : -1;
}

}  // namespace

BotPlanRunner::BotPlanRunner(PlanInterpreter* interpreter, UrgencyGenerator* selector, UrgencyGenerator** generators)
    : mInterpreter(interpreter), mSelector(selector), mBehaviours(generators) {}

BotPlanRunner::~BotPlanRunner() { dropPlan(); }

void BotPlanRunner::dropPlan() {
    if (!mPlan)
        return;
    delete mPlan;
    mPlan = nullptr;
    mPlanInvalid = true;
}

void BotPlanRunner::requestReplan() {
    // The plan object itself stays for now; if execute still finds it invalid,
    // fallBackToDefaultPlan deletes it.
    mReplanRequested = true;
    mPlanInvalid = true;
    mDefaultPlan = false;
}

void BotPlanRunner::execute(const BotSelf& self, BotPlanHooks& hooks) {
    if (mPlanInvalid || !mPlan)
        fallBackToDefaultPlan(self);
    // Still invalid means that no default plan could be made; nothing runs, and the next call
    // tries again.
    if (mPlanInvalid)
        return;
    bool ok = true;
    bool finished = false;
    // mPlan can be null here if it was set to null while the plan still counted as valid and the
    // fallback made none. That ends as a failed step, which marks the plan invalid.
    BAPStatement* statement = mPlan ? mPlan->asStatement() : nullptr;
    if (statement && mInterpreter)
        mInterpreter->execute(statement, &self.bot, ok, finished);
    else
        ok = false;
    // A finished plan and a failed step end alike: the lock is lifted and the controls go to rest.
    // The object stays in mPlan until it is replaced or dropped.
    mPlanInvalid = finished || !ok;
    if (mPlanInvalid) {
        mPlanLock = false;
        hooks.resetAllControls(true, true, true);
    }
}

void BotPlanRunner::fallBackToDefaultPlan(const BotSelf& self) {
    // Deleted before the lookups, so that an early return below cannot leave the old plan in
    // place.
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
    // The runner owns the generated plan and deletes it itself. The flags change only now, so a
    // failed attempt does not pass for a valid default plan.
    mPlan->setParent(&self.bot);
    mDefaultPlan = true;
    mPlanInvalid = false;
}

}  // namespace quor::gw::ai
