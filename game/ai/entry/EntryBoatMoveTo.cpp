/*
 * Runs a boat's move-to statement by handing it to the shared ground move sequence with the boat's
 * rules.
 */
#include "game/ai/entry/BoatEntries.h"
#include "game/ai/entry/DrivingRules.h"

namespace quor::gw::ai {

int EntryBoatMoveTo::getTargetId() { return BAPSTMoveTo; }

bool EntryBoatMoveTo::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    return runGroundMove(statement, bot, ok, finished, boatMoveRules());
}

}  // namespace quor::gw::ai
