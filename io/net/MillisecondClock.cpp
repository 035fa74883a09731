/*
 * Converts the ticks of a performance counter since a base into milliseconds. A clock keeps only a
 * pointer to its counter, which must therefore outlive it; the system counter is a single shared
 * object.
 */
#include "io/net/MillisecondClock.h"

#include "platform/mac/Kernel.h"

namespace quor::tal2::io {

namespace {

class SystemCounter final : public PerformanceCounter {
public:
    std::int64_t count() const override {
        LARGE_INTEGER value{};
        QueryPerformanceCounter(&value);
        return value.QuadPart;
    }
    std::int64_t frequency() const override {
        LARGE_INTEGER value{};
        QueryPerformanceFrequency(&value);
        return value.QuadPart;
    }
};

}  // namespace

const PerformanceCounter& PerformanceCounter::system() {
    static const SystemCounter counter;
    return counter;
}

MillisecondClock::MillisecondClock(const PerformanceCounter& counter) : mCounter(&counter) { restart(); }

void MillisecondClock::restart() { mBase = mCounter->count(); }

unsigned int MillisecondClock::now() const {
    const std::int64_t frequency = mCounter->frequency() > 0 ? mCounter->frequency() : 1;
    // At 10000000 counts per second, 25005000 counts give 2 whole seconds and 5005000 left over:
    // 2000 + 500 = 2500 ms.
    const std::int64_t elapsed = mCounter->count() - mBase;
    // Whole seconds and the rest apart, so that a fine counter does not overflow.
    const std::int64_t milliseconds =
        elapsed / frequency * 1000 + elapsed % frequency * 1000 / frequency + std::int64_t(mOffset);
    // The cast keeps the low 32 bits, so the result wraps after about 49.7 days.
    return milliseconds < 0 ? 0u : static_cast<unsigned int>(static_cast<std::uint64_t>(milliseconds));
}

}  // namespace quor::tal2::io
