/*
 * Shared opening steps for the move entries, answering through the ok and finished references.
 * openMove has to come first, because nextPoint needs the move it returns; on success nextPoint
 * leaves finished alone, so the false set by openMove stands.
 */
#include "game/ai/entry/EntryMove.h"

#include "game/ai/entry/EntryEquipment.h"
#include "game/ai/entry/EntryStatement.h"
#include "game/ai/plan/BAPAMoveTo.h"

namespace quor::gw::ai {

BAPAMoveTo* openMove(BAPStatement* statement, Bot* bot, const char* source, bool followsObject, bool& ok,
    bool& finished) {
    BAPAMoveTo* move = followsObject ? statementAs<BAPAMoveToObject>(statement, source, ok, finished)
                                     : statementAs<BAPAMoveTo>(statement, source, ok, finished);
    if (!move)
        return nullptr;
    if (conditionHolds(move->getBreakCondition(), bot)) {
        ok = finished = true;
        return nullptr;
    }
    finished = false;
    return move;
}

const Pos2* nextPoint(BAPAMoveTo& move, Bot* bot, bool& ok, bool& finished) {
    move.update(bot, 0);
    bool exists = false;
    const Pos2* point = move.getSecondPoint(exists);
    // Both the flag and the pointer must hold, so a null point ends the move even when the flag is
    // set.
    ok = exists && point;
    if (!ok)
        finished = true;
    return ok ? point : nullptr;
}

bool failStatement(bool& ok, bool& finished) {
    ok = false;
    finished = true;
    return true;
}

}  // namespace quor::gw::ai
