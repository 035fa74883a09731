// The map grids: 3 x 3 mean smoothing with its border factors, time slices that resume at a row, maps one
// cell wide or high, and the search for the largest cells.
#include "game/ai/strategic/ScalarMap.h"
#include "tests/fakes/FakeStrategicMap.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using quor::gw::ai::strategic::ScalarMap;
using tarvos::test::SteppedCounter;

// Fills small grids with chosen numbers, smooths them into a second grid of the same size or
// searches them for their largest cells, and compares the result with means worked out by hand.
// The time limit is driven by a counter that the test sets itself, so a slice ends at a known row
// instead of depending on the machine's speed. The row variable belongs to the caller and carries
// the progress from one call of smooth to the next.
constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

// Writes in storage order without a bounds check, so the list must not be longer than the map has
// cells.
void setMapValues(ScalarMap& map, const std::vector<float>& values) {
    for (size_t i = 0; i < values.size(); ++i)
        map.getValues()[i] = values[i];
}

std::vector<float> mapValuesOf(const ScalarMap& map) {
    return std::vector<float>(map.getValues(), map.getValues() + map.getWidth() * map.getHeight());
}

TEST(ScalarMapTest, SmoothingAveragesTheNeighboursInside) {
    ScalarMap source(3, 3), smoothed(3, 3);
    setMapValues(source, {0, 0, 0, 0, 9, 0, 0, 0, 0});
    int row = 0;
    SteppedCounter counter;
    EXPECT_TRUE(source.smooth(smoothed, kNever, row, counter));
    // The 9 is divided by the number of cells that lie inside the map: 4 at a corner (2.25), 6 at
    // an edge (1.5), 9 in the middle (1).
    const std::vector<float> expected = {2.25f, 1.5f, 2.25f, 1.5f, 1.0f, 1.5f, 2.25f, 1.5f, 2.25f};
    const std::vector<float> got = mapValuesOf(smoothed);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_FLOAT_EQ(got[i], expected[i]) << i;
}

TEST(ScalarMapTest, NarrowMapsAverageTheNeighboursTheyHave) {
    struct Case {
        int width, height;
    };
    for (const Case& c : {Case{1, 3}, Case{3, 1}}) {
        ScalarMap source(c.width, c.height), smoothed(c.width, c.height);
        setMapValues(source, {3, 6, 9});
        int row = 0;
        SteppedCounter counter;
        EXPECT_TRUE(source.smooth(smoothed, kNever, row, counter));
        const std::vector<float> got = mapValuesOf(smoothed);
        // An end cell has one neighbour, so (3 + 6) / 2 = 4.5 and (6 + 9) / 2 = 7.5; the middle
        // averages all three.
        EXPECT_FLOAT_EQ(got[0], 4.5f);
        EXPECT_FLOAT_EQ(got[1], 6.0f);
        EXPECT_FLOAT_EQ(got[2], 7.5f);
    }
    ScalarMap single(1, 1), untouched(1, 1);
    single.fill(5.0f);
    untouched.fill(-2.0f);
    int row = 0;
    SteppedCounter counter;
    // A single cell has no neighbours: smooth reports completion at once, writes nothing to the
    // target and never reads the counter, even with a deadline of 0.
    EXPECT_TRUE(single.smooth(untouched, 0, row, counter));
    EXPECT_EQ(untouched.at(0, 0), -2.0f);
    EXPECT_EQ(counter.reads, 0);
}

TEST(ScalarMapTest, SmoothingResumesAtTheRowWhereTheDeadlineStruck) {
    ScalarMap source(4, 5), sliced(4, 5), whole(4, 5);
    for (int i = 0; i < 20; ++i)
        source.getValues()[i] = static_cast<float>(i * i % 7);
    int row = 0;
    SteppedCounter unlimited;
    ASSERT_TRUE(source.smooth(whole, kNever, row, unlimited));

    // Each read moves the counter on by one; a deadline of two allows two inner rows per call.
    SteppedCounter counter;
    // The source holds no negative value, so no mean can be -1 and a cell that still reads -1 has
    // not been written.
    sliced.fill(-1.0f);
    // A new pass starts at row 0. Between the calls below the value must not be touched, since it
    // tells smooth where to go on.
    row = 0;
    counter.now = 0;
    // The inner rows of a map five high are 1 to 3. This call does 1 and 2 and leaves 3 as the
    // next.
    EXPECT_FALSE(source.smooth(sliced, 2, row, counter));
    EXPECT_EQ(row, 3);
    EXPECT_EQ(sliced.at(1, 3), -1.0f);
    EXPECT_EQ(sliced.at(0, 0), -1.0f);
    counter.now = 0;
    EXPECT_FALSE(source.smooth(sliced, 1, row, counter));
    EXPECT_EQ(row, -1);  // the inner rows are done, the deadline struck before the borders
    EXPECT_EQ(sliced.at(0, 0), -1.0f);
    counter.now = 0;
    // Only the borders are left, and they are finished even with a deadline of 0. The sliced
    // result must equal the uninterrupted one exactly.
    EXPECT_TRUE(source.smooth(sliced, 0, row, counter));
    EXPECT_EQ(mapValuesOf(sliced), mapValuesOf(whole));
}

TEST(ScalarMapTest, LargestCellsComeFirstAndMissingOnesAreMinusOne) {
    ScalarMap map(2, 2);
    setMapValues(map, {3.0f, 7.0f, -5.0f, 4.0f});
    int out[10];
    map.sortLargest(10, out);
    // These are cell indices, not values: 7 is at 1, 4 at 3, 3 at 0 and -5 at 2. The map has only
    // four cells for ten places.
    const std::vector<int> expected = {1, 3, 0, 2, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(std::vector<int>(out, out + 10), expected);
    map.sortLargest(2, out);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[1], 3);
    // A cell this low is not picked at all, so the result is -1 even though the map has cells.
    map.fill(-2.0e20f);
    map.sortLargest(1, out);
    EXPECT_EQ(out[0], -1);
}

}  // namespace
