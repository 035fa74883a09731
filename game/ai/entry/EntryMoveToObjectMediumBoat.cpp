/*
 * Answers move-to-object statements for boats through the shared medium move; unlike the plain
 * boat move it asks for no reset, and its rules are built once.
 */
#include "game/ai/entry/ReducedDetailEntries.h"
#include "game/ai/entry/ReducedDetailMove.h"

namespace quor::gw::ai {

int EntryMoveToObjectMediumBoat::getTargetId() { return BAPSTMoveToObject; }

bool EntryMoveToObjectMediumBoat::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    static const MediumMoveRules rules{"EntryMoveToObjectMediumBoat", false, true, MediumMoveRules::NoReset, false,
        0.6f, false, false, true};
    return runMediumMove(statement, bot, ok, finished, rules);
}

}  // namespace quor::gw::ai
