/*
 * Runs a car's move-to statement by handing it to the shared ground move sequence with the car's
 * rules.
 */
#include "game/ai/entry/CarEntries.h"
#include "game/ai/entry/DrivingRules.h"

namespace quor::gw::ai {

int EntryCarMoveTo::getTargetId() { return BAPSTMoveTo; }

bool EntryCarMoveTo::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    return runGroundMove(statement, bot, ok, finished, carMoveRules());
}

}  // namespace quor::gw::ai
