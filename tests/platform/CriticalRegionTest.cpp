/*
 * Checks with two threads that a critical region is recursive for its holder and exclusive towards
 * others.
 */
#include "platform/mac/Multiprocessing.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TEST(CriticalRegion, ItsHolderEntersAgainAndAnotherThreadWaitsUntilItIsLeftAsOftenAsEntered) {
    MPCriticalRegionID region = MPCreateCriticalRegion();
    ASSERT_NE(region, nullptr);
    MPEnterCriticalRegion(region);
    MPEnterCriticalRegion(region);
    std::atomic<bool> entered{false};
    std::thread other([&] {
        MPEnterCriticalRegion(region);
        entered = true;
        MPExitCriticalRegion(region);
    });
    // One exit against two entries leaves one entry open, so the other thread must still be
    // blocked after the 20 ms pause.
    MPExitCriticalRegion(region);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(entered.load());
    MPExitCriticalRegion(region);
    other.join();
    EXPECT_TRUE(entered.load());
    MPDeleteCriticalRegion(region);
    // A region that could not be made is no lock at all.
    MPEnterCriticalRegion(nullptr);
    MPExitCriticalRegion(nullptr);
}

}  // namespace
