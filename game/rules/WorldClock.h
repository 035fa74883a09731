#pragma once
// The world clock of a playing tick, as server and client both keep it: the tick count and the world time
// it makes (count / 30 s), computed one way so that both machines agree, and the time in whole seconds.
#include "game/api/SimulationRate.h"
#include "world/api/WorldPref.h"

namespace quor::gw {

inline void setWorldClock(unsigned int tickCount) {
    quor::tal2::WorldPref::mTickCount = tickCount;
    quor::tal2::WorldPref::mWorldTime = static_cast<double>(tickCount) / static_cast<double>(g_simulationFps);
}

inline void advanceWorldClock() { setWorldClock(quor::tal2::WorldPref::mTickCount + 1); }

// The world time in whole seconds (0 before it starts).
inline unsigned int worldSeconds() {
    const double time = quor::tal2::WorldPref::mWorldTime;
    if (!(time > 0.0))
        return 0;
    return time >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<unsigned int>(time);
}

}  // namespace quor::gw
