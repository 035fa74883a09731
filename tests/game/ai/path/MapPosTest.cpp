// Cell positions from world coordinates (truncated, saturating), the grid's bounds, the vehicles' level costs,
// and the bots' block pool that search nodes come from.
#include "game/ai/path/MemoryPool.h"
#include "tests/support/ScopedSlot.h"
#include "game/ai/path/Vehicle.h"
#include "tests/game/ai/path/PathTest.h"

#include <cmath>
#include <limits>

namespace tarvos::test {
namespace {

using quor::gw::ai::LocalMap;
using quor::gw::ai::MapPos;
using AIPool = quor::gw::ai::MemoryPool;
using quor::gw::ai::Vehicle;
using quor::tal2::Vec3;

using MapPosTest = PathTest;

TEST_F(MapPosTest, WorldPointsTruncateTowardZeroAndLandOffTheMapWhenTheyCannotBeCells) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Truncation makes cell 0 wider on the negative side: -0.5 becomes 0 and is valid, while -1.0
    // becomes -1 and is not. NaN turns into INT_MIN and values beyond the int range stop at its
    // ends, so such an x or z falls outside the grid instead of wrapping into it. The infinite y
    // stays valid because height is not bounded.
    struct Case {
        Vec3 world;
        MapPos cell;
        bool valid;
    } cases[] = {
        {Vec3(-0.5f, 3.9f, 2.7f), MapPos(0, 3, 2), true},
        {Vec3(63.99f, -7.5f, 0), MapPos(63, -7, 0), true},
        {Vec3(-1.0f, 0, 0), MapPos(-1, 0, 0), false},
        {Vec3(nan, nan, 5), MapPos(INT_MIN, INT_MIN, 5), false},
        {Vec3(1e12f, 0, -1e12f), MapPos(INT_MAX, 0, INT_MIN), false},
        {Vec3(5, std::numeric_limits<float>::infinity(), 5), MapPos(5, INT_MAX, 5), true},
    };
    for (const Case& c : cases) {
        const MapPos cell(c.world);
        EXPECT_EQ(cell, c.cell) << c.world.x << " " << c.world.y << " " << c.world.z;
        EXPECT_EQ(cell.isValid(), c.valid) << c.world.x;
    }
    // Setting an existing position must convert just as the constructor does.
    MapPos moved(0, 0, 0);
    moved.set(Vec3(10.5f, 1.5f, 20.9f));
    EXPECT_EQ(moved, MapPos(10, 1, 20));
    // The scale is static and applies to conversions made after it: 10.5 / 2 = 5.25 gives 5 and
    // 20.9 / 4 = 5.225 gives 5.
    MapPos::setScale(2, 1, 4);
    EXPECT_EQ(MapPos(Vec3(10.5f, 1.5f, 20.9f)), MapPos(5, 1, 5)) << "world units over the axis's scale";
}

TEST_F(MapPosTest, TheGridBoundsXAndZOnlyAndAThirtyTwoBitAxisIsUnbounded) {
    EXPECT_EQ(MapPos::mSizeY, 0);
    // The mask is the size less one: 64 gives 63, and 0 gives -1, which has all bits set and so
    // leaves a masked y unchanged.
    EXPECT_EQ(MapPos::mMaskY, -1);
    EXPECT_EQ(MapPos::getSizeX(), 64);
    EXPECT_EQ(MapPos::mMaskX, 63);
    EXPECT_FALSE(MapPos(-1, 0, 0).isValid());
    // The size itself is the first coordinate off the grid; 63 is the last valid one.
    EXPECT_FALSE(MapPos(MapPos::mSizeX, 0, 0).isValid());
    EXPECT_FALSE(MapPos(0, 0, MapPos::mSizeZ).isValid());
    EXPECT_TRUE(MapPos(0, 123456, 0).isValid());
    EXPECT_TRUE(MapPos(63, -5, 63).isValid());

    // min x equals max x: x is not bounded; z must lie in [0, 10).
    const MapPos min(5, 0, 0), max(5, 0, 10);
    EXPECT_TRUE(MapPos(-1000, 0, 0).isInsideXZ(min, max));
    // The y of 77 lies outside the 0 to 0 given by the two corners, yet plays no part.
    EXPECT_TRUE(MapPos(99999, 77, 9).isInsideXZ(min, max));
    EXPECT_FALSE(MapPos(5, 0, 10).isInsideXZ(min, max));
    EXPECT_FALSE(MapPos(5, 0, -1).isInsideXZ(min, max));
    // With differing x bounds the check is back: x = 2 is below 3 although z = 2 fits.
    EXPECT_FALSE(MapPos(2, 0, 2).isInsideXZ(MapPos(3, 0, 0), MapPos(6, 0, 6)));
}

TEST_F(MapPosTest, AVehicleCostsItsFinestLevelsMostUntilCostsAreSet) {
    LocalMap map = groundMap(1, 3);
    Vehicle vehicle(&map, 4, 1);
    EXPECT_EQ(vehicle.getMinSearchLevel(), 1);
    EXPECT_EQ(vehicle.getMaxSearchLevel(), 3);
    EXPECT_EQ(vehicle.getVehicleIndex(), 4);
    EXPECT_EQ(vehicle.getMinLevelMap(), map.getLevelMap(1));
    LocalMap four = groundMap(0, 3);
    Vehicle costed(&four, 0, 0);
    // The starting cost is the distance to the coarsest level, 3 - level here, so a search favours
    // large blocks.
    const std::vector<unsigned int> start = {3, 2, 1, 0};
    for (int level = 0; level <= 3; ++level)
        EXPECT_EQ(costed.getLevelCost(level), start[std::size_t(level)]) << level;
    // One value more than the map has levels; the surplus must neither fail nor disturb the
    // others.
    costed.setLocalLevelCost({10, 11, 12, 13, 14});
    for (int level = 0; level <= 3; ++level)
        EXPECT_EQ(costed.getLevelCost(level), 10u + unsigned(level)) << "the fifth value is dropped";
    costed.setLocalLevelCost({7});
    EXPECT_EQ(costed.getLevelCost(0), 7u);
    EXPECT_EQ(costed.getLevelCost(1), 11u) << "missing values keep theirs";
    // Starting from 1 shows that the call really writes zeros.
    float a = 1, b = 1, c = 1;
    EXPECT_TRUE(costed.getParameters(a, b, c));
    EXPECT_EQ(a + b + c, 0.0f);
    EXPECT_STREQ(costed.getName(), "Task");
}

TEST(AIMemoryPoolTest, FreedBlocksComeBackFirstInFirstOutAndALimitedPoolRefusesWhenFull) {
    ScopedSlot<bool> pooled(AIPool::s_fromHeap, false);  // sanitizer runs serve from the heap
    // Blocks of 24 bytes, two to a chunk and at most two chunks, so the fifth allocation has
    // nowhere to go.
    AIPool pool(24, 2, 2);
    void* a = pool.allocate(24);
    void* b = pool.allocate(24);
    void* c = pool.allocate(24);
    void* d = pool.allocate(24);
    ASSERT_TRUE(a && b && c && d);
    EXPECT_EQ(pool.getChunkCount(), 2);
    EXPECT_EQ(pool.allocate(24), nullptr) << "two chunks of two blocks";
    // Released in the order c, a, so a pool that reused the latest block first would hand out a
    // and fail the check below.
    pool.release(c, 24);
    pool.release(a, 24);
    EXPECT_EQ(pool.allocate(24), c) << "the first freed comes back first";
    EXPECT_EQ(pool.allocate(24), a);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % alignof(std::max_align_t), 0u);

    // All four blocks are taken at this point, so a non-null result cannot have come from the
    // chunks.
    void* other = pool.allocate(40);
    ASSERT_NE(other, nullptr) << "another size comes from the heap";
    pool.release(other, 40);
    pool.release(b, 24);
    pool.release(d, 24);
    // Without the third argument the number of chunks has no limit; one block per chunk makes 50
    // allocations need 50 chunks.
    AIPool unlimited(8, 1);
    for (int i = 0; i < 50; ++i)
        EXPECT_NE(unlimited.allocate(8), nullptr);
    EXPECT_EQ(unlimited.getChunkCount(), 50);
}

}  // namespace
}  // namespace tarvos::test
