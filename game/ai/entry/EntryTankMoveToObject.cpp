/*
 * Hands moves after an object to the shared runGroundMove, with tankObjectRules deciding how the
 * target is treated.
 */
#include "game/ai/entry/TankEntries.h"
#include "game/ai/entry/DrivingRules.h"

namespace quor::gw::ai {

int EntryTankMoveToObject::getTargetId() { return BAPSTMoveToObject; }

bool EntryTankMoveToObject::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    return runGroundMove(statement, bot, ok, finished, tankObjectRules());
}

}  // namespace quor::gw::ai
