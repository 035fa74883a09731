#pragma once
// The transport's millisecond clocks: 1000 x (counter - base) / frequency + offset as an unsigned 32-bit
// number (negative values give 0). They read the porting shell's performance counter, or in tests a
// counter of their own.
#include <cstdint>

namespace quor::tal2::io {

class PerformanceCounter {
public:
    virtual ~PerformanceCounter() = default;
    virtual std::int64_t count() const = 0;
    // Counts per second, above 0.
    virtual std::int64_t frequency() const = 0;

    // The emulated QueryPerformanceCounter and QueryPerformanceFrequency.
    static const PerformanceCounter& system();
};

class MillisecondClock {
public:
    explicit MillisecondClock(const PerformanceCounter& counter = PerformanceCounter::system());

    // Takes the counter's current value as the base.
    void restart();
    unsigned int now() const;
    void setOffset(std::int32_t offset) { mOffset = offset; }
    std::int32_t getOffset() const { return mOffset; }

private:
    const PerformanceCounter* mCounter;
    std::int64_t mBase = 0;
    std::int32_t mOffset = 0;
};

}  // namespace quor::tal2::io
