#include "game/app/ServerFigures.h"

#include <cmath>

namespace quor::gw {

float averageFps(const ValueRing<200>& times) {
    // Only the frames recorded so far: the ring's unused zeros would make the rate of the first frames
    // huge, and of none infinite.
    if (times.recorded == 0)
        return 0.0f;
    float sum = 0.0f;
    for (int i = 0; i < times.recorded; ++i)
        sum += times.values[static_cast<std::size_t>(i)];
    const float mean = sum / static_cast<float>(times.recorded);
    return mean > 0.0f ? std::floor(1.0f / mean) + 0.5f : 0.0f;
}

float averageLoad(const ValueRing<100>& loads) {
    float sum = 0.0f;
    for (float load : loads.values)
        sum += load;
    return sum / static_cast<float>(ValueRing<100>::kSize);
}

}  // namespace quor::gw
