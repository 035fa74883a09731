// Local maps from an analytic terrain: what the landscape closes (steep ground, deep or shallow water, a
// damaging material), the coarse levels, the flood from the spawn points, the temporary finer levels, and the
// files of the kept levels.
#include "game/ai/path/LocalMap.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/game/ai/path/PathTest.h"

#include <algorithm>

namespace tarvos::test {
namespace {

using quor::gw::ai::CellMap;
using quor::gw::ai::LocalMap;
using quor::gw::ai::MapPos;
using quor::tal2::Vec2;

// The closed cells of a level map, one string row per z from 0 ('#' closed).
std::vector<std::string> picture(const CellMap& map, int level, int size = 64) {
    // The size is the map's side in finest cells, so a test that enlarges the grid has to pass its
    // own.
    std::vector<std::string> rows;
    // Stepping by the block size reads a block once, at its low corner: 64 cells at level 3 give 8
    // rows of 8 characters.
    for (int z = 0; z < size; z += 1 << level) {
        std::string row;
        for (int x = 0; x < size; x += 1 << level)
            row += map.getPixel(MapPos(x, 0, z)) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// Counts in finest cells whatever the map's level, because getPixel is asked with finest
// coordinates: one closed level-2 block adds 16 and one closed level-3 block adds 64.
int closedCells(const CellMap& map, int size = 64) {
    int count = 0;
    for (int z = 0; z < size; ++z)
        for (int x = 0; x < size; ++x)
            count += map.getPixel(MapPos(x, 0, z)) ? 1 : 0;
    return count;
}

class LocalMapTest : public PathTest {
protected:
    // A pond around (32, 32): 3 deep within radius 6, 0.5 deep out to radius 10, dry beyond.
    void pond() {
        // With the water at 0, a depth limit of 1 puts the threshold at -1, between the two pond
        // floors: -3 is too deep for land vehicles, -0.5 is not.
        terrain->waterLevel = [](float, float) { return 0.0f; };
        terrain->height = [](float x, float z) {
            const float r = std::hypot(x - 32.0f, z - 32.0f);
            return r < 6.0f ? -3.0f : r < 10.0f ? -0.5f : 1.0f;
        };
    }
};

TEST_F(LocalMapTest, SteepGroundClosesAndTheLandscapeOfAHighMinimumLevelIsDrawnIntoATemporaryLevelZero) {
    steepWhere([](int x, int z) { return x == 5 && z == 5; });
    LocalMap map = groundMap(2, 3);
    build(map);
    // Levels below the minimum of 2 are not kept, so their getters give null even though the build
    // drew the landscape at level 0.
    EXPECT_EQ(map.getLevelMap(0), nullptr);
    EXPECT_EQ(map.getLevelMap(1), nullptr);
    ASSERT_NE(map.getLevelMap(2), nullptr);
    // The bad 4 x 4 block is marked at its low corner, which closes its level-2 cell and the level-3 one.
    EXPECT_EQ(closedCells(*map.getLevelMap(2)), 16);
    // Cell (5, 5) lies in the level-2 block from 4 to 7, so asking at (4, 4) hits it, while (8, 4)
    // is already the next block.
    EXPECT_EQ(map.getLevelMap(2)->getPixel(MapPos(4, 0, 4)), 1u);
    EXPECT_EQ(map.getLevelMap(2)->getPixel(MapPos(8, 0, 4)), 0u);
    // The level-3 block from 0 to 7 holds the bad cell, and all 8 x 8 of its cells read as closed.
    EXPECT_EQ(closedCells(*map.getLevelMap(3)), 64);

    // A slope is sampled on a 4 x 4 raster inside each cell.
    terrain->slope = [](float x, float z) { return x == 9.75f && z == 2.5f ? 1.0f : 0.0f; };
    // The point (9.75, 2.5) is sample 3 in x and 2 in z of cell (9, 2). Quarters are exact in
    // binary floating point, so the equality test in the slope function can hit it.
    LocalMap fine = groundMap(0, 3);
    build(fine);
    EXPECT_EQ(closedCells(*fine.getLevelMap(0)), 1);
    EXPECT_EQ(fine.getLevelMap(0)->getPixel(MapPos(9, 0, 2)), 1u);
}

TEST_F(LocalMapTest, WaterClosesWhatAVehicleCannotCrossAndAMaxSlopeOfZeroClosesAllLand) {
    pond();
    LocalMap ground = groundMap(0, 0);
    build(ground);
    // The third argument makes this a water vehicle: the same pond then closes where it is shallow
    // or dry and opens where it is deep.
    LocalMap boats("boats", terrain.get(), true, 1.0f, 45.0f, 0, 0, 6, 6);
    build(boats);
    LocalMap flat("flat", terrain.get(), false, 1.0f, 0.0f, 0, 0, 6, 6);
    build(flat);
    for (int z = 0; z < 64; ++z)
        for (int x = 0; x < 64; ++x) {
            // The ring 0.5 deep separates the cases: it counts as not deep, so it must stay open
            // to ground vehicles and closed to boats.
            const bool deep = terrain->height(float(x), float(z)) < -1.0f;
            const MapPos p(x, 0, z);
            ASSERT_EQ(ground.getLevelMap(0)->getPixel(p), deep ? 1u : 0u) << x << " " << z;
            ASSERT_EQ(boats.getLevelMap(0)->getPixel(p), deep ? 0u : 1u) << x << " " << z;
            ASSERT_EQ(flat.getLevelMap(0)->getPixel(p), 1u) << x << " " << z;
        }
    // About 110 cells lie within radius 6, so this guards against a pond that closed little or
    // nothing.
    EXPECT_GT(closedCells(*ground.getLevelMap(0)), 50);
}

TEST_F(LocalMapTest, TheGameServersDamagingMaterialIsClosed) {
    CallLog log;
    quor::tal2::SmartPtr<FakeGame> game(new FakeGame(log));
    game->materialToGiveDamage = 7;
    // Declared after the game, so on leaving the test the slot is destroyed before the game it
    // refers to.
    ScopedSlot<quor::gw::IGame*> slot(quor::gw::game, game.get());
    terrain->materialAt = [](float x, float) { return x >= 60.0f ? 7 : 3; };
    LocalMap map = groundMap(0, 0);
    build(map);
    // The material covers columns 60 to 63 over 64 rows, 256 cells.
    EXPECT_EQ(closedCells(*map.getLevelMap(0)), 4 * 64);
    game->isServer = false;
    // The same map is built again, so an update has to open cells that an earlier one closed;
    // leftovers would make the count 256 instead of 0.
    build(map);
    EXPECT_EQ(closedCells(*map.getLevelMap(0)), 0) << "a client knows no damaging material";
}

TEST_F(LocalMapTest, ACoarseCellIsOpenOnlyWhenEveryFinestCellOfItsBlockIs) {
    // The four corners of the level-3 block from 8 to 15 and one cell inside it, so a reduction
    // that sampled only some cells of a block would miss one of them.
    for (const auto& [x, z] :
        {std::pair{8, 8}, std::pair{15, 8}, std::pair{8, 15}, std::pair{15, 15}, std::pair{11, 12}}) {
        // The terrain asks this function later, during the build, so the lambda carries its own
        // copies of the coordinates.
        steepWhere([x = x, z = z](int cx, int cz) { return cx == x && cz == z; });
        LocalMap map = groundMap(0, 3);
        build(map);
        EXPECT_EQ(closedCells(*map.getLevelMap(3)), 64) << x << " " << z;
        EXPECT_EQ(map.getLevelMap(3)->getPixel(MapPos(8, 0, 8)), 1u) << x << " " << z;
        EXPECT_EQ(map.getLevelMap(1)->getPixel(MapPos(x, 0, z)), 1u);
        // Level 1 closes just the 2 x 2 block holding the bad cell: for (11, 12) that is x 10 to
        // 11 and z 12 to 13.
        EXPECT_EQ(closedCells(*map.getLevelMap(1)), 4) << x << " " << z;
    }
    // The counter-check: with no steep cell the same levels come out fully open.
    steepWhere([](int, int) { return false; });
    LocalMap open = groundMap(0, 3);
    build(open);
    EXPECT_EQ(closedCells(*open.getLevelMap(3)), 0);
}

TEST_F(LocalMapTest, FloodingClosesWhatNoSpawnPointReaches) {
    // A steep square ring from 20 to 30 encloses a yard.
    steepWhere([](int x, int z) {
        // The ring includes its corners, so the flood finds no diagonal gap. It spans 11 x 11
        // cells and leaves a yard of 9 x 9, from 21 to 29.
        return (x == 20 || x == 30 || z == 20 || z == 30) && x >= 20 && x <= 30 && z >= 20 && z <= 30;
    });
    const unsigned int flood = quor::gw::ai::LMLLandscape | quor::gw::ai::LMLFlooding;
    LocalMap outside = groundMap(0, 2);
    build(outside, flood, {Vec2(2.5f, 2.5f)});
    EXPECT_EQ(closedCells(*outside.getLevelMap(0)), 11 * 11) << "the ring and the yard";
    LocalMap inside = groundMap(0, 2);
    build(inside, flood, {Vec2(25.0f, 25.0f)});
    // Started in the yard, the flood keeps only its 81 cells open; the ring and the ground outside
    // both count as closed.
    EXPECT_EQ(closedCells(*inside.getLevelMap(0)), 64 * 64 - 9 * 9);

    // A negative coordinate floods from 0; a point off the far edge starts nothing, nor does NaN.
    steepWhere([](int, int) { return false; });
    LocalMap edge = groundMap(0, 0);
    build(edge, flood, {Vec2(-3.0f, 5.0f)});
    EXPECT_EQ(closedCells(*edge.getLevelMap(0)), 0);
    LocalMap off = groundMap(0, 0);
    // The grid's size is one past the last cell. The list is not empty, so the flood runs, but
    // without a usable start it reaches nothing and the whole map closes.
    build(off, flood, {Vec2(float(MapPos::mSizeX), 5.0f), Vec2(std::nanf(""), 1.0f)});
    EXPECT_EQ(closedCells(*off.getLevelMap(0)), 64 * 64);
    LocalMap none = groundMap(0, 0);
    // An empty list differs from a list of unusable points: the flood is skipped and the landscape
    // stands as it was.
    build(none, flood, {});
    EXPECT_EQ(closedCells(*none.getLevelMap(0)), 0) << "no spawn points: no flood";
}

TEST_F(LocalMapTest, TheKeptLevelsSaveAndLoadInOrderAndAMissingLevelEndsTheLoad) {
    ScopedGrid grid(9);  // blocks of up to 512 cells a side
    // One closed cell gives the pictures something to compare: it closes the blocks at (40, 2) on
    // level 1 and at (40, 0) on levels 2 and 3.
    steepWhere([](int x, int z) { return x == 40 && z == 3; });
    LocalMap map = groundMap(1, 3);
    build(map);
    const auto folder = *quor::tal2::io::GamePath::confine("Levels/x/Pathfinding/");
    ASSERT_TRUE(map.saveRawFile(folder));
    ASSERT_TRUE(map.save8BitRawFile(folder));
    for (int level = 1; level <= 3; ++level) {
        const std::string name = "Levels/x/Pathfinding/groundLevel" + std::to_string(level) + "Map";
        EXPECT_FALSE(disk->written(name + ".raw").empty()) << level;
        // One byte per block: 256 x 256 at level 1 down to 64 x 64 at level 3.
        EXPECT_EQ(disk->written(name + "8Bit.raw").size(), std::size_t(512 >> level) * std::size_t(512 >> level));
    }
    // Never built, so whatever its levels hold after the load came from the files.
    LocalMap loaded = groundMap(1, 3);
    ASSERT_TRUE(loaded.loadRawFile(folder));
    for (int level = 1; level <= 3; ++level)
        EXPECT_EQ(picture(*loaded.getLevelMap(level), level, 512), picture(*map.getLevelMap(level), level, 512));

    disk->deleteFile("Levels/x/Pathfinding/groundLevel2Map.raw");
    // The full load above also named the level-3 file; without clearing the log the search below
    // would find that call.
    disk->mCalls.clear();
    LocalMap partial = groundMap(1, 3);
    EXPECT_FALSE(partial.loadRawFile(folder));
    // A failed load leaves the levels read before the gap in place. Cell (40, 3) was closed, and
    // (40, 2) is the low corner of its level-1 block.
    EXPECT_EQ(partial.getLevelMap(1)->getPixel(MapPos(40, 0, 2)), 1u) << "level 1 was read";
    for (const std::string& call : disk->mCalls)
        EXPECT_EQ(call.find("Level3"), std::string::npos) << call;
}

}  // namespace
}  // namespace tarvos::test
