#pragma once
// The server program's figures on its status screen and in its matchmaking answers, from its frames' rings.
#include "game/api/ValueRing.h"

namespace quor::gw {

// Frames per second over the frames recorded so far (0 before the first).
float averageFps(const ValueRing<200>& frameTimes);
// The average share of the frame period the frames were busy.
float averageLoad(const ValueRing<100>& frameLoads);

}  // namespace quor::gw
