/*
 * Follows an object by reusing the start and walk steps of EntryInfanteryMoveTo, with a check
 * between them that the object still exists.
 */
#include "game/ai/entry/EntryInfanteryMoveToObject.h"

#include "game/ai/entry/EntryInfanteryMoveTo.h"
#include "game/ai/entry/EntryStatement.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/plan/BAPAMoveTo.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

int EntryInfanteryMoveToObject::getTargetId() { return BAPSTMoveToObject; }

bool EntryInfanteryMoveToObject::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    checkpointPassed("EntryInfanteryMoveToObject", __LINE__);
    auto* move = statementAs<BAPAMoveToObject>(statement, "EntryInfanteryMoveToObject", ok, finished);
    if (!move)
        return true;
    Information* soldier = startInfanteryMove(*move, bot, ok, finished);
    if (!soldier)
        return true;
    // Resolved anew on each call and after the start, so a break condition that holds ends the
    // move before a lost object can fail it.
    if (!lookUpInformation(move->getTargetHandle())) {
        ok = false;
        finished = true;
        return true;
    }
    // Passing false keeps finished from being set on arrival, whatever the path says.
    walkInfanteryMove(*move, bot, *soldier, false, ok, finished);
    return true;
}

}  // namespace quor::gw::ai
