// The strategic map over a local map of one finest level: the areas of a cell (their order, the dropped ones,
// the representatives), the connections between cells, the radius query, the strategic search over the
// connections, and the strategic file.
#include "game/ai/path/AStar.h"
#include "game/ai/path/AStarStrategicSearch.h"
#include "game/ai/path/CellMap.h"
#include "game/ai/path/StrategicMap.h"
#include "game/ai/path/Vehicle.h"
#include "tests/game/ai/path/PathTest.h"

namespace tarvos::test {
namespace {

using quor::gw::ai::AStar;
using quor::gw::ai::AStarStrategicSearch;
using quor::gw::ai::LocalMap;
using quor::gw::ai::MapPos;
using quor::gw::ai::StrategicMap;
using quor::gw::ai::Vehicle;

const auto kFolder = *quor::tal2::io::GamePath::confine("Pathfinding/");

// A local map of levels 0 to 2 closed where the test says, its vehicle and strategic map, computed.
class StrategicMapTest : public PathTest {
protected:
    explicit StrategicMapTest(int bits = 6) : PathTest(bits) {}
    StrategicMap& computed(std::function<bool(int, int)> closed) {
        steepWhere(std::move(closed));
        build(map);
        map.update(MapPos(0, 0, 0), MapPos(0, 0, 0), nullptr, {}, nullptr, 0, 0, quor::gw::ai::LMLLandscape, false);
        vehicle.setStrategicMap(&strategic);
        strategic.update(MapPos(0, 0, 0), MapPos(0, 0, 0));
        return strategic;
    }

    LocalMap map = groundMap(0, 2);
    Vehicle vehicle{&map, 0, 0};
    StrategicMap strategic{"soldier", &vehicle, MapPos::mSizeXInBits, MapPos::mSizeZInBits};
};

// Walls at x = 5, 12, 20, 29, 39 cut the cell into regions 5, 6, 7, 8, 9 and 24 columns wide.
bool sixRegions(int x, int) { return x == 5 || x == 12 || x == 20 || x == 29 || x == 39; }

TEST_F(StrategicMapTest, ACellKeepsItsFourLargestAreasAndTellsTheFourthFromTheDroppedOnes) {
    computed(sixRegions);
    bool tooMany = false;
    EXPECT_EQ(strategic.getStrategicCellInfoCount(MapPos(0, 0, 0), &tooMany), 4u);
    EXPECT_TRUE(tooMany);
    struct Case {
        int x;
        int area;
    } cases[] = {{50, 0}, {35, 1}, {25, 2}, {15, 3}, {8, -1}, {2, -1}, {12, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(strategic.getStrategicCellInfoNo(MapPos(c.x, 0, 30)), c.area) << "x " << c.x;
    // Representatives lie in their own regions.
    EXPECT_GT(strategic.getPosition(MapPos(0, 0, 0), 0).x, 39);
    EXPECT_EQ(strategic.getPosition(MapPos(0, 0, 0), 3).y, 3);
    const int slot3 = strategic.getPosition(MapPos(0, 0, 0), 3).x;
    EXPECT_TRUE(slot3 > 12 && slot3 < 20) << slot3;
}

TEST_F(StrategicMapTest, OfTwoEqualAreasTheOneFoundLaterTakesTheLowerSlot) {
    computed([](int x, int) { return x == 31 || x == 63; });
    EXPECT_EQ(strategic.getStrategicCellInfoCount(MapPos(0, 0, 0)), 2u);
    EXPECT_GT(strategic.getPosition(MapPos(0, 0, 0), 0).x, 31);
    EXPECT_LT(strategic.getPosition(MapPos(0, 0, 0), 1).x, 31);
    EXPECT_EQ(strategic.getStrategicCellInfoNo(MapPos(40, 0, 5)), 0);
    EXPECT_EQ(strategic.getStrategicCellInfoNo(MapPos(3, 0, 5)), 1);
}

TEST_F(StrategicMapTest, AnOpenCellsRepresentativeIsTheCentreOfItsHighestBlockNearestTheCellsMiddle) {
    computed([](int, int) { return false; });
    EXPECT_EQ(strategic.getPosition(MapPos(7, 0, 9), 0), MapPos(34, 0, 34));
    // Without level 2 blocks near the middle, the nearest level 2 block centre wins.
    computed([](int x, int z) { return x >= 28 && x < 40 && z >= 28 && z < 40 && !(x == 33 && z == 33); });
    // The nearest open cells with a whole level 2 block are (27, 32) and (32, 27).
    const MapPos r = strategic.getPosition(MapPos(0, 0, 0), 0);
    EXPECT_TRUE(r == MapPos(26, 0, 34) || r == MapPos(34, 0, 26)) << r.x << " " << r.z;
}

TEST_F(StrategicMapTest, AClosedCellHasNoAreas) {
    computed([](int, int) { return true; });
    EXPECT_EQ(strategic.getStrategicCellInfoCount(MapPos(5, 0, 5)), 0u);
    EXPECT_EQ(strategic.getStrategicCellInfoNo(MapPos(5, 0, 5)), -1);
    std::vector<MapPos> found;
    strategic.getStrategicPositionWithInRadius(MapPos(5, 0, 5), found, 100.0f);
    EXPECT_TRUE(found.empty());
}

// Four cells, a wall along z = 64 open only at x = 100..110.
class StrategicLevelTest : public StrategicMapTest {
protected:
    StrategicLevelTest() : StrategicMapTest(7) {}
    static bool wall(int x, int z) { return z == 64 && !(x >= 100 && x <= 110); }
};

TEST_F(StrategicLevelTest, CellsConnectOnlyWhereTheirAreasReachEachOther) {
    computed(wall);
    // Cell (0, 0) reaches (1, 0) and (0, 1) only round through the gap.
    EXPECT_TRUE(strategic.cell(0, 0)->connections & (1u << 16));
    EXPECT_TRUE(strategic.cell(1, 0)->connections & 1u);
    EXPECT_FALSE(strategic.cell(0, 0)->connections & 1u);

    AStarStrategicSearch search;
    search.init(&vehicle, MapPos(10, 0, 10), MapPos(10, 0, 100), 0.0f, MapPos(0, 0, 0), MapPos(0, 0, 0));
    AStar engine;
    ASSERT_TRUE(engine.search(search));
    std::vector<MapPos> path(16);
    path.resize(std::size_t(engine.makePath(path.data(), 16)));
    EXPECT_EQ(path, (std::vector<MapPos>{MapPos(34, 0, 34), MapPos(98, 0, 34), MapPos(98, 0, 98), MapPos(34, 0, 98)}));
    // A box that keeps the search in column 0 leaves no way.
    search.init(&vehicle, MapPos(10, 0, 10), MapPos(10, 0, 100), 0.0f, MapPos(0, 0, 0), MapPos(64, 0, 0));
    EXPECT_FALSE(engine.search(search));
}

TEST_F(StrategicLevelTest, TheRadiusQueryListsTheAreasItReachesAndClearsItsMarks) {
    computed([](int, int) { return false; });
    std::vector<MapPos> found;
    strategic.getStrategicPositionWithInRadius(MapPos(10, 0, 10), found, 0.0f);
    EXPECT_TRUE(found.empty());
    strategic.getStrategicPositionWithInRadius(MapPos(10, 0, 10), found, 5.0f);
    EXPECT_EQ(found, (std::vector<MapPos>{MapPos(34, 0, 34)}));
    found.clear();
    strategic.getStrategicPositionWithInRadius(MapPos(10, 0, 10), found, 200.0f);
    for (const MapPos& cell : {MapPos(98, 0, 34), MapPos(34, 0, 98), MapPos(98, 0, 98)})
        EXPECT_NE(std::find(found.begin(), found.end(), cell), found.end()) << cell.x << " " << cell.z;
    for (int cz = 0; cz < 2; ++cz)
        for (int cx = 0; cx < 2; ++cx)
            EXPECT_EQ(strategic.cell(cx, cz)->flags & 0x0Fu, 0u);
}

TEST_F(StrategicLevelTest, TheFileReadsBackToTheSameBytesAndIsRefusedWhenItDoesNotFit) {
    const std::string fresh = strategic.fileBytes();
    EXPECT_EQ(fresh.size(), 8u + 4u * 16u);
    EXPECT_EQ(fresh.substr(8), std::string(64, '\0')) << "cells are zeroed whole";
    computed(wall);
    ASSERT_TRUE(strategic.save(kFolder));
    const std::string cells = disk->written("Pathfinding/soldier.raw");
    const std::string info = disk->written("Pathfinding/soldierInfo.raw");
    EXPECT_EQ(cells, strategic.fileBytes());
    ASSERT_FALSE(info.empty());

    StrategicMap again("soldier", &vehicle, 7, 7);
    disk->add("Pathfinding/soldier.raw", cells);
    disk->add("Pathfinding/soldierInfo.raw", info);
    ASSERT_TRUE(again.load(kFolder));
    EXPECT_EQ(again.fileBytes(), cells);
    EXPECT_EQ(again.getStrategicCellInfoNo(MapPos(10, 0, 10)), strategic.getStrategicCellInfoNo(MapPos(10, 0, 10)));

    // Another level's size, a short file, a missing info map: refused, the map as it was.
    struct Case {
        const char* what;
        std::string cells, info;
        int bits;
    } cases[] = {{"other size", cells, info, 8}, {"short", cells.substr(0, cells.size() - 1), info, 7},
        {"no info", cells, "", 7}};
    for (const Case& c : cases) {
        const std::string name = std::string("other ") + c.what;
        StrategicMap other(name, &vehicle, c.bits, c.bits);
        const std::string before = other.fileBytes();
        disk->add("Pathfinding/" + name + ".raw", c.cells);
        disk->add("Pathfinding/" + name + "Info.raw", c.info);
        EXPECT_FALSE(other.load(kFolder)) << c.what;
        EXPECT_EQ(other.fileBytes(), before) << c.what;
    }
}

TEST_F(StrategicLevelTest, SavingIsTrueOnlyWhenBothFilesAreWritten) {
    computed(wall);
    ASSERT_TRUE(strategic.save(kFolder));
    const std::string cells = disk->written("Pathfinding/soldier.raw");
    // The cells' file is written again; the info map's cannot be.
    disk->refusedWrites.insert("Pathfinding/soldierInfo.raw");
    EXPECT_FALSE(strategic.save(kFolder));
    EXPECT_EQ(disk->written("Pathfinding/soldier.raw"), cells);
}

}  // namespace
}  // namespace tarvos::test
