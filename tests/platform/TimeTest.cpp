/*
 * Compares the performance counter with the tick count over one short sleep, then checks the null
 * outputs and the ranges of the local time. The clocks are real, so the checks are bounds and not
 * exact times.
 */
#include "platform/mac/Kernel.h"

#include <gtest/gtest.h>

namespace {

TEST(KernelTime, CountersRunForwardAtTheStatedRate) {
    LARGE_INTEGER frequency {};
    ASSERT_EQ(QueryPerformanceFrequency(&frequency), TRUE);
    ASSERT_GT(frequency.QuadPart, 0);
    // The counter's outer pair encloses the tick count's pair, which encloses the counter's inner pair.
    LARGE_INTEGER outerStart {}, innerStart {}, innerEnd {}, outerEnd {};
    QueryPerformanceCounter(&outerStart);
    DWORD ticksStart = GetTickCount();
    QueryPerformanceCounter(&innerStart);
    Sleep(30);
    QueryPerformanceCounter(&innerEnd);
    DWORD ticksEnd = GetTickCount();
    QueryPerformanceCounter(&outerEnd);

    // Counter units divided by the frequency give seconds, times 1000 milliseconds; the
    // subtraction comes first, in whole numbers, so no precision is lost on large counts.
    auto ms = [&](const LARGE_INTEGER& a, const LARGE_INTEGER& b) {
        return double(b.QuadPart - a.QuadPart) * 1000.0 / double(frequency.QuadPart);
    };
    ASSERT_GT(innerEnd.QuadPart, innerStart.QuadPart);
    // Both counts are unsigned, so the difference stays right even if the tick count wraps to 0
    // during the sleep.
    double tickMs = ticksEnd - ticksStart;
    EXPECT_GE(ms(innerStart, innerEnd), 30.0);
    // The tick count moves in whole milliseconds, so its difference can be up to one off; the 1.0
    // here and below allows for that.
    EXPECT_GE(ms(outerStart, outerEnd), tickMs - 1.0) << "tick count and counter run at the same rate";
    EXPECT_LE(ms(innerStart, innerEnd), tickMs + 1.0);
    EXPECT_EQ(GetMacTimingPerformanceFrequency(), double(frequency.QuadPart));
}

TEST(KernelTime, NullOutputsAreSkipped) {
    EXPECT_EQ(QueryPerformanceCounter(nullptr), TRUE);
    EXPECT_EQ(QueryPerformanceFrequency(nullptr), TRUE);
    GetLocalTime(nullptr);
}

TEST(KernelTime, LocalTimeFieldsAreInRange) {
    SYSTEMTIME now {};
    GetLocalTime(&now);
    EXPECT_GE(now.wYear, 2020);
    EXPECT_GE(now.wMonth, 1);
    EXPECT_LE(now.wMonth, 12);
    // Days run from 0 for Sunday to 6; the field is unsigned, so no lower bound is needed.
    EXPECT_LE(now.wDayOfWeek, 6);
    EXPECT_GE(now.wDay, 1);
    EXPECT_LE(now.wDay, 31);
    EXPECT_LE(now.wHour, 23);
    // The time is given to the whole second, so the milliseconds are expected to be exactly 0.
    EXPECT_EQ(now.wMilliseconds, 0);
}

}  // namespace
