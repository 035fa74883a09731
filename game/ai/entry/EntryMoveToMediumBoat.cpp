/*
 * Answers move statements through the shared medium move with the boat reset; the rules differ
 * from the ground unit's in four further values and are built once.
 */
#include "game/ai/entry/ReducedDetailEntries.h"
#include "game/ai/entry/ReducedDetailMove.h"

namespace quor::gw::ai {

int EntryMoveToMediumBoat::getTargetId() { return BAPSTMoveTo; }

bool EntryMoveToMediumBoat::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    static const MediumMoveRules rules{"EntryMoveToMediumBoat", true, false, MediumMoveRules::BoatReset, true, 0.9f,
        true, true, true};
    return runMediumMove(statement, bot, ok, finished, rules);
}

}  // namespace quor::gw::ai
