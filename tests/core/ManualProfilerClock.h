#pragma once
// Drives every profiler, while it lives, with a clock the test moves by hand: 1000 ticks per second, so a
// tick is a millisecond.
#include "core/Profiler.h"

namespace quor::tal2::test {

class ManualProfilerClock {
public:
    ManualProfilerClock() {
        ticks() = 0;
        Profiler::setClock([] { return ticks(); }, 1000);
    }
    ~ManualProfilerClock() { Profiler::setClock(nullptr, 0); }
    static void at(std::uint64_t now) { ticks() = now; }

private:
    static std::uint64_t& ticks() {
        static std::uint64_t value = 0;
        return value;
    }
};

}  // namespace quor::tal2::test
