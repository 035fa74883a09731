/*
 * Follows an object with the placed soldier steps, passing followingObject as true so that
 * arriving at a point does not finish the move.
 */
#include "game/ai/entry/EntryMoveToObjectMediumSoldier.h"

#include "game/ai/entry/EntryMoveToMediumSoldier.h"
#include "game/ai/entry/EntryStatement.h"
#include "game/ai/plan/BAPAMoveTo.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

int EntryMoveToObjectMediumSoldier::getTargetId() { return BAPSTMoveToObject; }

bool EntryMoveToObjectMediumSoldier::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    auto* move = statementAs<BAPAMoveToObject>(statement, "EntryMoveToObjectMediumSoldier", ok, finished);
    if (!move)
        return true;
    Information* soldier = startPlacedSoldierMove(*move, bot, ok, finished);
    if (!soldier)
        return true;
    // Looked up after the opening steps, so a holding break condition or a missing soldier answers
    // first, and before the step, so no step is taken toward a vanished object.
    if (!lookUpInformation(move->getTargetHandle())) {
        ok = finished = true;
        return true;
    }
    stepPlacedSoldier(*move, bot, *soldier, true, ok, finished);
    return true;
}

}  // namespace quor::gw::ai
