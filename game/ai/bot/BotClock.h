#pragma once
// The AI clocks as the bot reads them: game time for its time stamps, the update clock for its budgets;
// 0 while the AI has no timer.
#include "game/ai/api/IAITimer.h"

namespace quor::gw::ai {

inline double botGameTime() { return aiTimer ? aiTimer->getGameTime() : 0.0; }
inline double botUpdateClock() { return aiTimer ? aiTimer->getUpdateTime() : 0.0; }

}  // namespace quor::gw::ai
