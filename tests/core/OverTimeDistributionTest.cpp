/*
 * Checks a curve of 101 samples, indexed 0 to 100, that starts at one constant and is bent by
 * keys, and the vector form that keeps one such curve per component. Setting a key rebuilds the
 * samples around it. Most tests read mSamples, isKey and the mKeys bit words directly, so they pin
 * the stored table as well as what getValue makes of it. One test computes the table a second time
 * by itself and asks for equal floats.
 */
#include "core/OverTimeDistribution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace quor::tal2 {
namespace {

TEST(OverTimeDistribution, StartsFlatWithoutKeys)
{
    const OverTimeDistribution c(2.5f);
    for (int i = 0; i <= 100; ++i) {
        EXPECT_EQ(c.mSamples[i], 2.5f);
        EXPECT_FALSE(c.isKey(i));
    }
}

TEST(OverTimeDistribution, KeyRampsFromTheStartAndHoldsToTheEnd)
{
    OverTimeVec4Distribution colour(Vec4(5, 2, 2, 2));
    colour.setValue(50, Vec4(0, 2, 4, 2));
    // Without a key at 0, sample 0 keeps the starting 5 and serves as the left end of the ramp:
    // sample 25 is 5 * 25 / 50 = 2.5.
    const OverTimeDistribution& x = colour.mChannels[0];
    for (int i = 0; i <= 50; ++i)
        EXPECT_NEAR(x.mSamples[i], 5.0f * (50 - i) / 50.0f, 1e-6f) << i;
    for (int i = 50; i <= 100; ++i)
        EXPECT_EQ(x.mSamples[i], 0.0f) << i;
    EXPECT_TRUE(x.isKey(50));
    EXPECT_FALSE(x.isKey(0));
    EXPECT_EQ(x.mKeys[1], 1u << 18);  // bit 50 is bit 18 of word 1
    // Channel 2 climbs from 2 to 4 over 50 samples, so it is 3 halfway. Channel 1 gets a key equal
    // to its start and stays flat.
    EXPECT_FLOAT_EQ(colour.mChannels[2].mSamples[25], 3.0f);
    EXPECT_EQ(colour.mChannels[1].mSamples[75], 2.0f);
}

TEST(OverTimeDistribution, SegmentsBetweenKeysAndClear)
{
    OverTimeDistribution c(1.0f);
    c.setValue(50, 3.0f);
    c.setValue(100, 8.0f);
    for (int i = 50; i <= 100; ++i)
        EXPECT_NEAR(c.mSamples[i], 3.0f + 5.0f * (i - 50) / 50.0f, 1e-5f) << i;
    // The key at 0 replaces the starting 1 as left end of the first segment: sample 10 is 3 * 10 /
    // 50 = 0.6. Sample 80 still lies between the later keys, at 3 + 5 * 30 / 50 = 6.
    c.setValue(0, 0.0f);
    EXPECT_NEAR(c.mSamples[10], 0.6f, 1e-6f);  // from the key at 0 to the key at 50
    EXPECT_NEAR(c.mSamples[80], 6.0f, 1e-5f);

    c.clear();
    for (int i = 0; i <= 100; ++i) {
        EXPECT_EQ(c.mSamples[i], 1.0f);
        EXPECT_FALSE(c.isKey(i));
    }
}

// Keys set in any order, again and side by side, give every sample the value of the segment it lies in, bit for
// bit: each is interpolated from its two keys alone (from sample 0 before the first, held after the last).
TEST(OverTimeDistribution, KeysInAnyOrderGiveTheirSegmentsExactly) {
    // Covers both ends, neighbours (60 and 61, 99 and 100) and keys that are set twice (20 and
    // 60).
    const std::pair<int, float> keys[] = {{60, 0.3f}, {20, 7.1f}, {61, -2.0f}, {100, 0.7f}, {20, 1.9f}, {5, 0.1f},
        {99, 3.3f}, {0, 4.4f}, {40, 0.9f}, {60, 5.5f}};
    OverTimeDistribution c(2.0f);
    float at[101];
    bool key[101] = {};
    for (float& v : at)
        v = 2.0f;
    for (const auto& [index, value] : keys) {
        c.setValue(index, value);
        at[index] = value;
        key[index] = true;
        // Goes from key to key, with m the left end and n the next key, or 100 if there is none.
        // Starting at 0 makes sample 0 a left end even before it is a key.
        for (int m = 0; m < 100;) {
            int n = m + 1;
            while (n < 100 && !key[n])
                ++n;
            // After the last key the value is held, so the right end is refreshed from the left
            // one until 100 has its own key.
            if (!key[n])
                at[100] = at[m];
            // ASSERT_EQ allows no rounding difference, so the order of these operations matters:
            // an algebraically equal formula could differ in the last bit.
            for (int i = m + 1; i < n; ++i)
                at[i] =
                    (at[m] * static_cast<float>(n - i) + at[n] * static_cast<float>(i - m)) / static_cast<float>(n - m);
            m = n;
        }
        for (int i = 0; i <= 100; ++i)
            ASSERT_EQ(c.mSamples[i], at[i]) << "sample " << i << " after the key at " << index;
    }
}

TEST(OverTimeDistribution, IndexOutsideTheCurveIsIgnored)
{
    OverTimeDistribution c(1.0f);
    c.setValue(-1, 9.0f);
    c.setValue(101, 9.0f);
    // Unchecked, this index would reach word 32768 of mKeys.
    c.setValue(1 << 20, 9.0f);
    for (int i = 0; i <= 100; ++i)
        EXPECT_EQ(c.mSamples[i], 1.0f);
    EXPECT_EQ(c.mKeys[0] | c.mKeys[1] | c.mKeys[2] | c.mKeys[3], 0u);
}

TEST(OverTimeDistribution, ValueByAge)
{
    OverTimeDistribution c(0.0f);
    c.setValue(0, 0.0f);
    c.setValue(10, 10.0f);
    c.setValue(100, 100.0f);
    // These keys make sample i equal to i, so an age between two samples must return itself.
    EXPECT_FLOAT_EQ(c.getValue(2.5f), 2.5f);
    EXPECT_FLOAT_EQ(c.getValue(55.25f), 55.25f);
    EXPECT_EQ(c.getValue(100.0f), 100.0f);
    EXPECT_EQ(c.getValue(250.0f), 100.0f);
    EXPECT_EQ(c.getValue(-3.0f), 0.0f);
    // NaN compares false with every number and has no integer value to index with; it reads the
    // first sample, as a negative age does.
    EXPECT_EQ(c.getValue(std::numeric_limits<float>::quiet_NaN()), 0.0f);

    OverTimeVec4Distribution v(Vec4(1, 1, 1, 1));
    v.setValue(100, Vec4(3, 5, 1, -1));
    const Vec4 half = v.getValue(50);
    EXPECT_FLOAT_EQ(half.x, 2);
    EXPECT_FLOAT_EQ(half.y, 3);
    EXPECT_FLOAT_EQ(half.z, 1);
    EXPECT_FLOAT_EQ(half.w, 0);
    v.clear();
    EXPECT_EQ(v.getValue(100).x, 1.0f);
}

// Interpolation could round these values, so a key's own sample has to hold exactly what was set.
TEST(OverTimeDistribution, KeysKeepTheirValuesExactlyWhenTheCurveIsRebuilt) {
    OverTimeDistribution c(1.0f);
    c.setValue(0, 1.0f / 3.0f);
    c.setValue(37, 0.1f);
    c.setValue(100, 1234.5678f);
    EXPECT_EQ(c.mSamples[0], 1.0f / 3.0f);
    EXPECT_EQ(c.mSamples[37], 0.1f);
    EXPECT_EQ(c.mSamples[100], 1234.5678f);
}

}  // namespace
}  // namespace quor::tal2
