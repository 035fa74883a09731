/*
 * Flies toward the move's first point by leaving the steering to PlaneControl::towardsPoint.
 * startFlight supplies the move, aircraft and input together, and a null move means the tick is
 * already answered.
 */
#include "game/ai/entry/EntryPlaneMoveTo.h"

#include "game/ai/entry/PlaneControl.h"
#include "game/ai/entry/PlaneEntrySteps.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/plan/BAPAMoveTo3d.h"

namespace quor::gw::ai {

int EntryPlaneMoveTo::getTargetId() { return BAPSTMoveTo; }

bool EntryPlaneMoveTo::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    checkpointPassed("EntryPlaneMoveTo", __LINE__);
    Information* aircraft = nullptr;
    quor::tal2::io::PlayerInput* input = nullptr;
    auto* move = startFlight<BAPAMoveTo3d>(statement, bot, "EntryPlaneMoveTo", ok, finished, aircraft, input);
    if (!move)
        return true;
    ok = PlaneControl::towardsPoint(bot, aircraft, move->getFirstPoint(), 1.0f, move->getHeightMargin(), *input);
    // One call handles both records: it is handed the move's previous axes, and its result is kept
    // as the previous height.
    move->setPreviousHeight(rememberAxes(aircraft, move->getPreviousAxes()));
    return true;
}

}  // namespace quor::gw::ai
