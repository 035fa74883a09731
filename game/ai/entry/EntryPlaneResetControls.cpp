/*
 * Finishes in the tick it runs: the statement is read as an IControlsReset, then either its single
 * input is set to 0 or PlaneControl::resetControls gets the three group flags.
 */
#include "game/ai/entry/EntryPlaneResetControls.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/util/BotInput.h"
#include "game/ai/entry/EntryStatement.h"
#include "game/ai/entry/PlaneControl.h"
#include "game/ai/plan/PlaneReads.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/plan/FlightMemory.h"

namespace quor::gw::ai {

int EntryPlaneResetControls::getTargetId() { return BAPSTResetControls; }

bool EntryPlaneResetControls::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    checkpointPassed("EntryPlaneResetControls", __LINE__);
    auto* reset = statementAs<IControlsReset>(statement, "EntryPlaneResetControls", ok, finished);
    if (!reset)
        return true;
    // Set before anything is released, so the statement also succeeds when there is no bot or no
    // input record and the group reset is skipped.
    ok = true;
    finished = true;
    if (reset->hasSingleInput())
        setBotInput(bot, reset->getInput(), 0.0f);
    else if (quor::tal2::io::PlayerInput* input = bot ? bot->getPlayerInput() : nullptr)
        PlaneControl::resetControls(bot, flownRecord(bot), *input, reset->getResetMovement(), reset->getResetLook(),
            reset->getResetButtons());
    return true;
}

}  // namespace quor::gw::ai
