/*
 * Runs a car's reset-controls statement through the shared reset step, passing the Driving kind
 * where the boat passes its own.
 */
#include "game/ai/entry/CarEntries.h"
#include "game/ai/entry/ResetAndTurnSteps.h"

namespace quor::gw::ai {

int EntryCarResetControls::getTargetId() { return BAPSTResetControls; }

bool EntryCarResetControls::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    return runResetStatement(statement, bot, "EntryCarResetControls", ResetKind::Driving, ok, finished);
}

}  // namespace quor::gw::ai
