/*
 * Tells time as performance counter ticks since starttid, divided by waitticks. resetExactTime has
 * to run before the first reading, because the divisor is 0 until then.
 */
#include "io/file/System.h"

#include "platform/mac/Kernel.h"
#include "platform/mac/Multiprocessing.h"
#include "platform/mac/PSL.h"

#include <cmath>

namespace quor::tal2::io {

std::int64_t starttid = 0;
std::int64_t waitticks = 0;

void System::resetExactTime() {
    LARGE_INTEGER count{}, frequency{};
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    starttid = count.QuadPart;
    waitticks = frequency.QuadPart;
}

// Initialised with a constant address, so it can be called before any dynamic initialiser has run.
double (*exactTime)() = &System::getExactTime;

double System::getExactTime() {
    LARGE_INTEGER count{};
    QueryPerformanceCounter(&count);
    return static_cast<double>(count.QuadPart - starttid) / static_cast<double>(waitticks);
}

void System::sleep(unsigned int milliseconds) { Sleep(milliseconds); }

void System::sleepUntil(double time) {
    // The tick rate is tested first, which keeps getExactTime from dividing by 0.
    if (waitticks <= 0 || !std::isfinite(time) || time <= getExactTime())
        return;
    // The counter runs on the clock the delay sleeps on, in its own ticks (rounded up: never wake early).
    constexpr std::int64_t kNanosecond = 1000000000;
    const std::int64_t counter = starttid + static_cast<std::int64_t>(std::ceil(time * static_cast<double>(waitticks)));
    // At 24,000,000 ticks per second, counter 36,000,000 becomes 1,500,000,000 nanoseconds. A
    // counter already in nanoseconds skips the trip through double, which would round large
    // values.
    const std::int64_t deadline =
        waitticks == kNanosecond
            ? counter
            : static_cast<std::int64_t>(std::ceil(counter * (1e9 / static_cast<double>(waitticks))));
    MPDelayUntilNanoseconds(static_cast<std::uint64_t>(deadline));
}

unsigned int System::getCPUMHZ() { return PSL::mGestaltCPUSpeed; }

int System::getInfo() { return 1; }

}  // namespace quor::tal2::io
