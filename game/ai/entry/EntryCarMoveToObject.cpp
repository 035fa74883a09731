/*
 * Runs a car's move to an object through the shared ground move sequence, using the car's object
 * rules.
 */
#include "game/ai/entry/CarEntries.h"
#include "game/ai/entry/DrivingRules.h"

namespace quor::gw::ai {

int EntryCarMoveToObject::getTargetId() { return BAPSTMoveToObject; }

bool EntryCarMoveToObject::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    return runGroundMove(statement, bot, ok, finished, carObjectRules());
}

}  // namespace quor::gw::ai
