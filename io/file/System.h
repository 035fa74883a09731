#pragma once
// The exact clock every time measurement reads (seconds since the last reset), a millisecond sleep, a sleep
// to a time on the exact clock, and the processor clock.
#include <cstdint>

namespace quor::tal2::io {

// Counter value at the last reset and the counter's ticks per second.
extern std::int64_t starttid;
extern std::int64_t waitticks;

class System {
public:
    static void resetExactTime();
    // Seconds since the last resetExactTime.
    static double getExactTime();
    static void sleep(unsigned int milliseconds);
    // Sleeps until getExactTime reaches the time (an absolute deadline: a late wake-up never shifts the
    // deadlines after it); a time already passed returns at once.
    static void sleepUntil(double time);
    static unsigned int getCPUMHZ();
    static int getInfo();
};

// The exact clock the game reads (time stamps, connect times, tracers): System::getExactTime unless a test
// points it at a clock of its own.
extern double (*exactTime)();

}  // namespace quor::tal2::io
