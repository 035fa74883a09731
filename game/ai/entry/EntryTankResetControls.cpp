/*
 * Passes the reset statement to the shared runResetStatement, with ResetKind::Driving choosing the
 * kind and the class name given as source.
 */
#include "game/ai/entry/TankEntries.h"
#include "game/ai/entry/ResetAndTurnSteps.h"

namespace quor::gw::ai {

int EntryTankResetControls::getTargetId() { return BAPSTResetControls; }

bool EntryTankResetControls::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    return runResetStatement(statement, bot, "EntryTankResetControls", ResetKind::Driving, ok, finished);
}

}  // namespace quor::gw::ai
