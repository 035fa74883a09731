/*
 * Runs a boat's move to an object through the shared ground move sequence, using the boat's object
 * rules.
 */
#include "game/ai/entry/BoatEntries.h"
#include "game/ai/entry/DrivingRules.h"

namespace quor::gw::ai {

int EntryBoatMoveToObject::getTargetId() { return BAPSTMoveToObject; }

bool EntryBoatMoveToObject::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    return runGroundMove(statement, bot, ok, finished, boatObjectRules());
}

}  // namespace quor::gw::ai
