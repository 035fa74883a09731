// The clock synchronisation's rule: 32 round trips under a second, then corrections from the responses
// among the fastest 11 of the last 32, forward only beyond the threshold.
#include "io/net/client/TimeSync.h"

#include <gtest/gtest.h>

namespace quor::tal2::io {
namespace {

TEST(TimeSync, CorrectionsBeginWith32RoundTripsAndFollowTheFastest) {
    TimeSync sync;
    sync.enable(5, 200);
    EXPECT_EQ(sync.step(0, 100, 0), 0);
    EXPECT_EQ(sync.step(1000, 100, 0), 0);
    EXPECT_EQ(sync.getSampleCount(), 0) << "0 and 1000 ms are no round trips";
    // Round trips 11 to 41 ms, then 10; nothing is corrected before the 32nd.
    for (unsigned int r = 11; r <= 41; ++r)
        EXPECT_EQ(sync.step(r, 1000, 0), 0) << r;
    EXPECT_FALSE(sync.isComplete());
    EXPECT_EQ(sync.step(10, 1020, 1000), 25) << "the 32nd: the server's time and half the round trip";
    EXPECT_TRUE(sync.isComplete());
    EXPECT_EQ(sync.getMarker(0), 20u);
    EXPECT_EQ(sync.getMarker(1), 25u);
    EXPECT_EQ(sync.getMarker(2), 36u);
    const struct {
        unsigned int r;
        unsigned int server, client;
        std::int32_t correction;
    } rows[] = {
        {22, 1000, 1000, 0},   // it takes the oldest's place; slower than the 11th fastest, 21
        {12, 1000, 1000, 6},   // 6 ms forward: beyond the threshold
        {10, 1000, 1000, 0},   // 5 ms forward: not beyond it
        {10, 1000, 1010, -5},  // backward, always
        {16, 1000, 1008, 0},   // in step
    };
    for (const auto& row : rows)
        EXPECT_EQ(sync.step(row.r, row.server, row.client), row.correction) << row.r;
    sync.enable(5, 200);
    EXPECT_FALSE(sync.isComplete());
    EXPECT_EQ(sync.getSampleCount(), 0);
}

}  // namespace
}  // namespace quor::tal2::io
