// The server program's figures on its status screen and in its matchmaking answers.
#include "game/app/MainLoop.h"
#include "game/app/SetupFrameLayer.h"
#include "game/app/SetupLoop.h"

#include <cmath>

namespace quor::gw {

float SetupFrameLayer::getDedicatedAverageFPS() {
    // Only the frames recorded so far: the ring's unused zeros would make the rate of the first frames
    // huge, and of none infinite.
    const ValueRing<200>& times = ownLoop().frames().getFrameTimes();
    if (times.recorded == 0)
        return 0.0f;
    float sum = 0.0f;
    for (int i = 0; i < times.recorded; ++i)
        sum += times.values[static_cast<std::size_t>(i)];
    const float mean = sum / static_cast<float>(times.recorded);
    return mean > 0.0f ? std::floor(1.0f / mean) + 0.5f : 0.0f;
}

float SetupFrameLayer::getAverageCPUToSleepRatio() {
    const ValueRing<100>& loads = ownLoop().frames().getFrameLoads();
    float sum = 0.0f;
    for (float load : loads.values)
        sum += load;
    return sum / static_cast<float>(ValueRing<100>::kSize);
}

}  // namespace quor::gw
