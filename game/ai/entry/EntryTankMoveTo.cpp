/*
 * Hands moves to a point to the shared runGroundMove, with tankMoveRules supplying what is
 * particular to tanks.
 */
#include "game/ai/entry/TankEntries.h"
#include "game/ai/entry/DrivingRules.h"

namespace quor::gw::ai {

int EntryTankMoveTo::getTargetId() { return BAPSTMoveTo; }

bool EntryTankMoveTo::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    return runGroundMove(statement, bot, ok, finished, tankMoveRules());
}

}  // namespace quor::gw::ai
