// One tick of the bot's plan: the default plan of its vehicle while it has none, one interpreter step, and
// the reflexes that act whatever the plan says.
#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/api/IAICollisionHandler.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/behaviour/BotBehaviour.h"
#include "game/ai/bot/BotMain.h"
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

bool BotMain::planExecution(const double&) {
    resetChangeTarget();
    scouting = false;
    takeFireCorrection();
    if (planInvalid || !plan)
        fallBackToDefaultPlan();
    if (!planInvalid) {
        bool ok = true;
        bool finished = false;
        auto* statement = dynamic_cast<BAPStatement*>(plan);
        if (statement && planInterpreter)
            planInterpreter->execute(statement, this, ok, finished);
        else
            ok = false;
        planInvalid = finished || !ok;
        if (planInvalid) {
            setPlanLock(false);
            resetAllControls(true, true, true);
        }
    }
    parachuteReflex();
    pollRequestedSoldierPose();
    return !planInvalid;
}

void BotMain::takeFireCorrection() {
    IAICollisionHandler* tracker = aiCollisionHandler;
    if (!tracker || !fireCorrection || !tracker->botProjectilePassedPoint(botId))
        return;
    fireCorrection->prePoint = tracker->botProjectilePrePoint(botId);
    fireCorrection->postPoint = tracker->botProjectilePostPoint(botId);
    fireCorrection->targetPoint = tracker->botProjectileTargetPoint(botId);
    fireCorrection->maxHeight = tracker->botProjectileMaxHeight(botId);
    fireCorrection->resultKnown = true;
    fireCorrection->pathKnown = true;
    fireCorrection->passedPoint = true;
    tracker->removeBotProjectile(botId);
}

void BotMain::fallBackToDefaultPlan() {
    if (plan) {
        delete plan;
        plan = nullptr;
    }
    Information* record = lookUpInformation(currentEquipment);
    auto* unit = record ? static_cast<IPIUnit*>(record->getPlugIn(IPTUnit)) : nullptr;
    if (!unit)
        return;
    unit->setTime();
    BotBehaviour* behaviour = aiSettings ? aiSettings->getDefaultBehaviour(vehicleTypeOf(*unit)) : nullptr;
    // A default behaviour without generator has no default plan.
    if (!behaviour || !behaviour->getGenerator())
        return;
    behaviour->getGenerator()->forceInitiated(this);
    plan = behaviour->generatePlan(this);
    if (!plan)
        return;
    plan->setParent(this);
    defaultPlan = true;
    planInvalid = false;
}

void BotMain::parachuteReflex() {
    Information* record = lookUpInformation(currentEquipment);
    if (!record || !playerInput)
        return;
    if (!record->isOfType(ITSoldier))
        playerInput->setInput(quor::tal2::io::PIMenuSelect9, 0.0f);
    else if (aiEnvironment && aiEnvironment->getAltitude(record->getPosition()) > 5.0f)
        playerInput->setInput(quor::tal2::io::PIMenuSelect9, 1.0f);
}

}  // namespace quor::gw::ai
