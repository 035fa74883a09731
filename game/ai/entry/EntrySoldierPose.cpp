/*
 * Works out the wanted pose anew each tick from the statement, the attacker strength and the
 * security value, then compares it with the pose the soldier's object reports. The request and the
 * check are thus separate: a pose asked for in one tick is only recognised once a later tick sees
 * it on the object.
 */
#include "game/ai/entry/EntrySoldierPose.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/entry/EntryStatement.h"
#include "game/ai/entry/SoldierEntrySteps.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/plan/BAPASoldierPose.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/Information.h"

namespace quor::gw::ai {

int EntrySoldierPose::getTargetId() { return BAPSTSoldierPose; }

bool EntrySoldierPose::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    checkpointPassed("EntrySoldierPose", __LINE__);
    auto* order = statementAs<BAPASoldierPose>(statement, "EntrySoldierPose", ok, finished);
    if (!order)
        return true;
    Information* soldier = soldierRecordOf(bot);
    if (!soldier || !soldier->getObject()) {
        ok = finished = false;
        return false;
    }
    // Without an environment the security counts as 1.
    const float security = aiEnvironment ? aiEnvironment->getSecurity(bot) : 1.0f;
    const SoldierPose wanted = soldierWantedPose(*order, soldier, bot->getAttackerStrength(), security);
    ok = true;
    // Here the pose is reached; with no break condition the statement finishes in this same tick.
    if (soldier->getObject()->getSoldierPose() == wanted) {
        BAPCondition* done = order->getBreakCondition();
        finished = done ? statementConditionHolds(done, bot) : true;
        return true;
    }
    // If the run condition fails nothing is requested, yet the statement stays running and tests
    // again next tick.
    if (statementConditionHolds(order->getRunCondition(), bot))
        bot->requestSoldierPose(wanted);
    finished = false;
    return true;
}

}  // namespace quor::gw::ai
