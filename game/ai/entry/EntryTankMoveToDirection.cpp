/*
 * Reads the statement as an IGroundDirectionMove and passes it to runTankDirection; a statement of
 * another class has already been failed by statementAs, so true is simply returned.
 */
#include "game/ai/entry/TankEntries.h"
#include "game/ai/entry/DirectionSteering.h"
#include "game/ai/entry/EntryStatement.h"

namespace quor::gw::ai {

int EntryTankMoveToDirection::getTargetId() { return BAPSTMoveToDirection; }

bool EntryTankMoveToDirection::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    auto* move = statementAs<IGroundDirectionMove>(statement, "EntryTankMoveToDirection", ok, finished);
    return move ? runTankDirection(*move, bot, ok, finished) : true;
}

}  // namespace quor::gw::ai
