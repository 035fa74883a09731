/*
 * Passes turn statements unchanged to the shared runTurnStatement, which sets ok and finished.
 */
#include "game/ai/entry/TankEntries.h"
#include "game/ai/entry/ResetAndTurnSteps.h"

namespace quor::gw::ai {

int EntryTankTurnTo::getTargetId() { return BAPSTTurn; }

bool EntryTankTurnTo::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    return runTurnStatement(statement, bot, ok, finished);
}

}  // namespace quor::gw::ai
