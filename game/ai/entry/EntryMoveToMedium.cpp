/*
 * Answers move statements through the shared medium move, with the ground reset and 0.6f among its
 * rules, which are built once and shared by all bots.
 */
#include "game/ai/entry/ReducedDetailEntries.h"
#include "game/ai/entry/ReducedDetailMove.h"

namespace quor::gw::ai {

int EntryMoveToMedium::getTargetId() { return BAPSTMoveTo; }

bool EntryMoveToMedium::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    static const MediumMoveRules rules{"EntryMoveToMedium", true, false, MediumMoveRules::GroundReset, false, 0.6f,
        true, false, false};
    return runMediumMove(statement, bot, ok, finished, rules);
}

}  // namespace quor::gw::ai
