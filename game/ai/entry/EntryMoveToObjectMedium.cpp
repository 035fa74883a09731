/*
 * Answers move-to-object statements through the shared medium move, with the ground reset and a
 * rule set of its own that is built once and shared by all bots.
 */
#include "game/ai/entry/ReducedDetailEntries.h"
#include "game/ai/entry/ReducedDetailMove.h"

namespace quor::gw::ai {

int EntryMoveToObjectMedium::getTargetId() { return BAPSTMoveToObject; }

bool EntryMoveToObjectMedium::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    static const MediumMoveRules rules{"EntryMoveToObjectMedium", false, true, MediumMoveRules::GroundReset, false,
        0.6f, false, false, false};
    return runMediumMove(statement, bot, ok, finished, rules);
}

}  // namespace quor::gw::ai
