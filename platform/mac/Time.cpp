#include "platform/host/NativeThread.h"
#include "platform/host/System.h"
#include "platform/mac/Kernel.h"

#include <cstring>

// The time base is the host's monotonic clock in nanoseconds: it needs no calibration, never goes back
// and is read without a system call. It is the clock MPDelayUntilNanoseconds sleeps on.
namespace {

constexpr double kTicksPerSecond = 1e9;

std::uint64_t timebase() { return tarvos::host::monotonicNanoseconds(); }

}  // namespace

void InitMilliseconds() {}

void GetTimebase(void* out64) {
    std::uint64_t now = timebase();
    std::memcpy(out64, &now, sizeof now);
}

double GetMacTimingPerformanceFrequency() {
    return kTicksPerSecond;
}

DWORD GetTickCount() {
    return static_cast<DWORD>(timebase() / 1000000u);
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count) {
    if (count) count->QuadPart = static_cast<LONGLONG>(timebase());
    return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
    if (frequency) frequency->QuadPart = static_cast<LONGLONG>(kTicksPerSecond);
    return TRUE;
}

void GetLocalTime(SYSTEMTIME* time) {
    if (!time) return;
    tarvos::host::LocalTime now = tarvos::host::localTime();
    time->wYear = static_cast<WORD>(now.year);
    time->wMonth = static_cast<WORD>(now.month);
    time->wDayOfWeek = static_cast<WORD>(now.dayOfWeek);
    time->wDay = static_cast<WORD>(now.day);
    time->wHour = static_cast<WORD>(now.hour);
    time->wMinute = static_cast<WORD>(now.minute);
    time->wSecond = static_cast<WORD>(now.second);
    time->wMilliseconds = 0;
}
