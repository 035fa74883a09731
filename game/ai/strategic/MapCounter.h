#pragma once
// The high-resolution counter against which the strategic map's time slices end: the platform's counter,
// or one a test or a benchmark puts in its place.
#include <cstdint>

namespace quor::gw::ai::strategic {

class IMapCounter {
public:
    virtual std::uint64_t getCount() = 0;
    // Counts per second.
    virtual std::uint64_t getFrequency() = 0;

protected:
    ~IMapCounter() = default;
};

// The platform's performance counter.
IMapCounter& performanceCounter();

}  // namespace quor::gw::ai::strategic
