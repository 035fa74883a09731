/*
 * Applies a reset statement to the bot's input record in a single call, either zeroing one named
 * input or passing three group flags to infanteryResetControls.
 */
#include "game/ai/entry/EntryInfanteryResetControls.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/util/BotInput.h"
#include "game/ai/entry/EntryStatement.h"
#include "game/ai/entry/InfanteryControl.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/plan/BAPAResetControls.h"

namespace quor::gw::ai {

int EntryInfanteryResetControls::getTargetId() { return BAPSTResetControls; }

bool EntryInfanteryResetControls::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    checkpointPassed("EntryInfanteryResetControls", __LINE__);
    auto* reset = statementAs<BAPAResetControls>(statement, "EntryInfanteryResetControls", ok, finished);
    if (!reset)
        return true;
    // A missing bot or input record leaves nothing to release and is not a failure: both branches
    // are skipped and the statement still ends with ok.
    quor::tal2::io::PlayerInput* input = bot ? bot->getPlayerInput() : nullptr;
    if (input && !reset->hasSingleInput())
        infanteryResetControls(*input, reset->getResetMovement(), reset->getResetLook(), reset->getResetButtons());
    else if (input)
        setInput(*input, reset->getInput(), 0.0f);
    ok = finished = true;
    return true;
}

}  // namespace quor::gw::ai
