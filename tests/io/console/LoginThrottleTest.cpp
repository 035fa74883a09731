// The per-address slow-down of failed logins: doubling delays up to a cap, forgotten after a quiet while.
#include "io/console/LoginThrottle.h"

#include <gtest/gtest.h>

namespace quor::tal2::io::test {
namespace {

TEST(LoginThrottle, EachFailureDoublesTheWaitUpToTheCapAndAQuietAddressStartsAfresh) {
    LoginThrottle throttle({.firstDelay = 1.0, .maxDelay = 5.0, .memory = 100.0});
    const std::uint32_t address = 7, other = 8;
    double now = 0.0;
    EXPECT_TRUE(throttle.mayCompare(address, now));
    // The waits after the 1st to 5th failures: 1, 2, 4, then the cap.
    for (double wait : {1.0, 2.0, 4.0, 5.0, 5.0}) {
        throttle.noteFailure(address, now);
        EXPECT_FALSE(throttle.mayCompare(address, now + wait - 0.01)) << wait;
        EXPECT_TRUE(throttle.mayCompare(address, now + wait)) << wait;
        EXPECT_TRUE(throttle.mayCompare(other, now));
        now += wait;
    }
    now += 100.0;
    throttle.noteFailure(other, now);
    EXPECT_EQ(throttle.getAddressCount(), 1u);
    throttle.noteFailure(address, now);
    EXPECT_TRUE(throttle.mayCompare(address, now + 1.0));
}

}  // namespace
}  // namespace quor::tal2::io::test
