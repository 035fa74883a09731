#pragma once
// The deadline of one call of the map's cycle on the map's counter; the cycle's phases stop at it.
#include "game/ai/strategic/SAIMap.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quor::gw::ai::strategic {

class SAIMap::Slice {
public:
    Slice(IMapCounter& counter, float budget) : mCounter(counter) {
        const double ticks = static_cast<double>(budget) * static_cast<double>(counter.getFrequency());
        const std::uint64_t now = counter.getCount();
        const double room = static_cast<double>(std::numeric_limits<std::uint64_t>::max() - now);
        deadline = now + static_cast<std::uint64_t>(std::clamp(ticks, 0.0, room));
    }
    bool reached() { return mCounter.getCount() >= deadline; }

    IMapCounter& mCounter;
    std::uint64_t deadline;
};

}  // namespace quor::gw::ai::strategic
