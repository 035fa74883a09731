/*
 * Runs a boat's reset-controls statement through the shared reset step, where ResetKind::Boat
 * selects the boat's way of resetting.
 */
#include "game/ai/entry/BoatEntries.h"
#include "game/ai/entry/ResetAndTurnSteps.h"

namespace quor::gw::ai {

int EntryBoatResetControls::getTargetId() { return BAPSTResetControls; }

bool EntryBoatResetControls::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    return runResetStatement(statement, bot, "EntryBoatResetControls", ResetKind::Boat, ok, finished);
}

}  // namespace quor::gw::ai
