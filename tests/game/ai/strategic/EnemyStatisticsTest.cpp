// The running summary of hostile units: a sample weighs the new values against the samples taken, add sums
// two records, clear keeps the weight; and the sample sums and counts an object gathers.
#include "game/ai/strategic/EnemyStatistics.h"

#include <gtest/gtest.h>

namespace {

using quor::gw::ai::strategic::EnemyStatistics;
using quor::gw::ai::strategic::SampleHelper;

// The two sets differ in their values, so a result that kept one set or mixed up the places would
// show.
const float kStrengths[6] = {2.0f, 4.0f, 6.0f, 8.0f, 10.0f, 12.0f};
const int kTypes[6] = {1, 0, 3, 0, 0, 2};
const float kOther[6] = {4.0f, 0.0f, 2.0f, 8.0f, 0.0f, 0.0f};
const int kOtherTypes[6] = {3, 2, 1, 0, 0, 0};

TEST(EnemyStatistics, WithoutSamplesASampleReplacesTheValuesAndWithOneItAverages) {
    EnemyStatistics statistics;
    EXPECT_EQ(statistics.getSampleWeight(), 1.0f);
    // With no samples taken, the old values carry no weight and the new ones are stored as they
    // are, the integer types as floats.
    statistics.sample(kStrengths, kTypes);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(statistics.getStrengths()[i], kStrengths[i]) << i;
        EXPECT_EQ(statistics.getTypes()[i], static_cast<float>(kTypes[i])) << i;
    }
    EXPECT_EQ(statistics.getSamples(), 0) << "the object counts the samples, not the record";
    // The caller has to raise the count itself; otherwise the next sample would replace the values
    // again instead of averaging.
    statistics.setSamples(1);
    statistics.sample(kOther, kOtherTypes);
    for (int i = 0; i < 6; ++i) {
        // One earlier sample and a new one of weight 1 count the same: the first strength goes
        // from 2 to (2 + 4) / 2 = 3.
        EXPECT_FLOAT_EQ(statistics.getStrengths()[i], (kStrengths[i] + kOther[i]) / 2.0f) << i;
        EXPECT_FLOAT_EQ(statistics.getTypes()[i], (kTypes[i] + kOtherTypes[i]) / 2.0f) << i;
    }
}

TEST(EnemyStatistics, AddSumsValuesAndSamplesAndClearKeepsTheWeight) {
    EnemyStatistics first, second;
    first.sample(kStrengths, kTypes);
    first.setSamples(2);
    second.sample(kOther, kOtherTypes);
    second.setSamples(3);
    // Adding is a plain sum without weighing by samples: the first strength becomes 2 + 4 = 6 and
    // the count 2 + 3 = 5.
    first.add(second);
    EXPECT_EQ(first.getSamples(), 5);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(first.getStrengths()[i], kStrengths[i] + kOther[i]) << i;
        EXPECT_EQ(first.getTypes()[i], static_cast<float>(kTypes[i] + kOtherTypes[i])) << i;
    }
    first.clear();
    EXPECT_EQ(first.getSamples(), 0);
    EXPECT_EQ(first.getSampleWeight(), 1.0f);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(first.getStrengths()[i] + first.getTypes()[i], 0.0f) << i;
}

TEST(SampleHelper, SumsEveryValueAndCountsOnlyAnIndexInRange) {
    float sums[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    int counts[6] = {5, 5, 5, 5, 5, 5};
    // The arrays start with ones and fives so that the zeros can only come from clear.
    SampleHelper::clear(sums, counts, 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(sums[i] + static_cast<float>(counts[i]), 0.0f);
    SampleHelper::addSample(kStrengths, 2, sums, counts, 6);
    SampleHelper::addSample(kStrengths, 2, sums, counts, 6);
    // 6 stands for every type in scripts; it and -1 count nowhere.
    for (int index : {6, -1})
        SampleHelper::addSample(kOther, index, sums, counts, 6);
    EXPECT_EQ(counts[2], 2);
    EXPECT_EQ(counts[0] + counts[1] + counts[3] + counts[4] + counts[5], 0);
    // An index out of range skips the count but not the sums: 2 * 2 + 2 * 4 = 12, while only two
    // samples were counted.
    EXPECT_EQ(sums[0], 2 * kStrengths[0] + 2 * kOther[0]);
    EXPECT_EQ(sums[5], 2 * kStrengths[5]);
}

}  // namespace
