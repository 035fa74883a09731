#include "core/Debug.h"
#include "game/ai/entry/CarEntries.h"
#include "game/ai/main/Checkpoints.h"

namespace quor::gw::ai {

int EntryCarMoveToDirection::getTargetId() { return BAPSTMoveToDirection; }

// A plan has no ground direction for a car to follow; failing ends the plan instead of holding it for ever.
bool EntryCarMoveToDirection::execute(BAPStatement*, Bot*, bool& ok, bool& finished) {
    checkpointPassed("EntryCarMoveToDirection", __LINE__);
    quor::tal2::debugError() << "EntryCarMoveToDirection: a car cannot follow a direction";
    ok = false;
    finished = true;
    return true;
}

}  // namespace quor::gw::ai
