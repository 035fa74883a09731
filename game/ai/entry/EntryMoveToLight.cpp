/*
 * Answers move statements at the light level of detail by handing them unchanged to the shared
 * light move.
 */
#include "game/ai/entry/ReducedDetailEntries.h"
#include "game/ai/entry/ReducedDetailMove.h"

namespace quor::gw::ai {

int EntryMoveToLight::getTargetId() { return BAPSTMoveTo; }

bool EntryMoveToLight::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    return runLightMove(statement, bot, ok, finished);
}

}  // namespace quor::gw::ai
