/*
 * Runs a boat's move in a ground direction; a statement that does not convert skips the steering
 * and still returns true, with statementAs given ok and finished.
 */
#include "game/ai/entry/BoatEntries.h"
#include "game/ai/entry/DirectionSteering.h"
#include "game/ai/entry/EntryStatement.h"

namespace quor::gw::ai {

int EntryBoatMoveToDirection::getTargetId() { return BAPSTMoveToDirection; }

bool EntryBoatMoveToDirection::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    auto* move = statementAs<IGroundDirectionMove>(statement, "EntryBoatMoveToDirection", ok, finished);
    return move ? runBoatDirection(*move, bot, ok, finished) : true;
}

}  // namespace quor::gw::ai
