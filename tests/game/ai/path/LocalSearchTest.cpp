// The local search over multi-level maps: step costs, coarser and finer steps, goal tests, whole searches
// around walls, the strategic box, restricted searches with their start moved out of the circles, and search
// boxes.
#include "game/ai/path/AStar.h"
#include "game/ai/path/AStarLocalSearch.h"
#include "game/ai/path/Vehicle.h"
#include "tests/game/ai/path/PathTest.h"

#include <bit>

namespace tarvos::test {
namespace {

using quor::gw::ai::AStar;
using quor::gw::ai::AStarLocalSearch;
using quor::gw::ai::LocalMap;
using quor::gw::ai::MapPos;
using quor::gw::ai::SearchNode;
using quor::gw::ai::Vehicle;
using quor::tal2::Pos2;

struct Neighbour {
    int x, z, tag;
    float cost;
    bool operator==(const Neighbour&) const = default;
};

class LocalSearchTest : public PathTest {
protected:
    LocalSearchTest() {
        for (int i = 0; i < 256; ++i)
            out[i] = &storage[i];
    }
    // A search of the vehicle from the start to the goal, its start and goal nodes made.
    AStarLocalSearch prepared(Vehicle& vehicle, const MapPos& start, const MapPos& goal, float radius = 0.0f) {
        AStarLocalSearch search;
        search.initNormal(&vehicle, start, goal, radius, -1.0f);
        SearchNode node;
        search.getGoalNode(node);
        search.getStartNode(node);
        return search;
    }
    // The neighbours of a node of the level at the cell, standing at the height.
    std::vector<Neighbour> neighbours(const AStarLocalSearch& search, int x, int z, int level, float height = 0.0f) {
        SearchNode node;
        node.position.set(x, std::bit_cast<std::int32_t>(height), z);
        node.tag = level;
        const int count = search.newPositionsAndCosts(node, out, costs);
        std::vector<Neighbour> found;
        for (int i = 0; i < count; ++i)
            found.push_back({out[i]->position.x, out[i]->position.z, out[i]->tag, costs[i]});
        return found;
    }
    static std::vector<MapPos> pathOf(AStar& engine) {
        std::vector<MapPos> cells(2000);
        cells.resize(std::size_t(engine.makePath(cells.data(), int(cells.size()))));
        return cells;
    }

    SearchNode storage[256];
    SearchNode* out[256];
    float costs[256];
};

TEST_F(LocalSearchTest, StepsCostTheirBlockSizeTheirLevelTheSlopeAndTheClimb) {
    LocalMap map = groundMap(0, 3);
    build(map);
    Vehicle vehicle(&map, 0, 0);
    const AStarLocalSearch search = prepared(vehicle, MapPos(12, 0, 12), MapPos(60, 0, 60));
    // A level-3 node steps to the four level-3 blocks around it, 16 x (8 + 0) each.
    EXPECT_EQ(neighbours(search, 12, 12, 3),
        (std::vector<Neighbour>{{12, 20, 3, 128}, {20, 12, 3, 128}, {12, 4, 3, 128}, {4, 12, 3, 128}}));
    // From height 10 onto ground at 12: 48 per world unit more.
    terrain->height = [](float, float z) { return z >= 16 ? 12.0f : 10.0f; };
    EXPECT_EQ(neighbours(search, 12, 12, 3, 10.0f)[0], (Neighbour{12, 20, 3, 128 + 96}));
    // A tilted normal adds 16 x 7 x (1 - |n.y|)^2, rounded.
    terrain->height = [](float, float) { return 0.0f; };
    terrain->normalAt = [](float, float) { return quor::tal2::Vec3(0.6f, 0.8f, 0); };
    EXPECT_EQ(neighbours(search, 12, 12, 3)[0].cost, 128.0f + 4.0f);
}

TEST_F(LocalSearchTest, ANodeStepsIntoACoarserBlockItBordersElseItsOwnLevelElseFinerBlocks) {
    // Closed cells at (17, 0) and at (40, 40): the level-1 and level-2 blocks around them close.
    steepWhere([](int x, int z) { return (x == 17 && z == 0) || (x == 40 && z == 40); });
    LocalMap map = groundMap(0, 3);
    build(map);
    Vehicle vehicle(&map, 0, 0);
    const AStarLocalSearch search = prepared(vehicle, MapPos(12, 0, 12), MapPos(60, 0, 60));
    // The level-1 block at (14, 12) touches the east edge of its level-3 block: east is the level-3 block
    // beyond; north (+z) is no edge of a coarser block, so the level-1 block above.
    const std::vector<Neighbour> level1 = neighbours(search, 15, 13, 1);
    ASSERT_EQ(level1.size(), 4u);
    EXPECT_EQ(level1[0], (Neighbour{15, 15, 1, 16 * (2 + 2)}));
    EXPECT_EQ(level1[1], (Neighbour{20, 12, 3, 16 * (8 + 0)}));
    // A level-2 node next to a closed level-2 block (the block of (40, 40) is closed at levels 2 and 3) steps
    // onto the open level-1 and level-0 blocks along that edge.
    const std::vector<Neighbour> towards = neighbours(search, 38, 42, 2);
    std::vector<Neighbour> east;
    for (const Neighbour& n : towards)
        if (n.x >= 40)
            east.push_back(n);
    EXPECT_EQ(east, (std::vector<Neighbour>{{40, 41, 0, 16 * (1 + 3)}, {41, 43, 1, 16 * (2 + 2)}}));
    // Levels 1 to 4: at most 4 x 2^3 neighbours.
    ScopedGrid grid(8);
    LocalMap wide = groundMap(1, 4);
    Vehicle fourLevels(&wide, 0, 1);
    AStarLocalSearch four;
    four.initNormal(&fourLevels, MapPos(0, 0, 0), MapPos(5, 0, 5), 0, -1);
    EXPECT_EQ(four.getMaxNeighbours(), 32);
    EXPECT_EQ(four.getMaxIterations(), 16382);
}

TEST_F(LocalSearchTest, AnExpansionNeverGivesMoreNeighboursThanTheEnginesBuffersHold) {
    // Levels 0 to 7: up to 4 x 2^7 = 512 neighbours, twice the engine's buffers. Around the level-7 block at
    // (128, 128) every cell beside its edges is open but the next one out is closed, so each side gives 128
    // cells of level 0.
    ScopedGrid grid(9);
    steepWhere([](int x, int z) {
        const bool besideX = z >= 128 && z < 256 && (x == 126 || x == 257);
        const bool besideZ = x >= 128 && x < 256 && (z == 126 || z == 257);
        return besideX || besideZ;
    });
    LocalMap map = groundMap(0, 7);
    build(map);
    Vehicle vehicle(&map, 0, 0);
    const AStarLocalSearch search = prepared(vehicle, MapPos(192, 0, 192), MapPos(10, 0, 10));
    EXPECT_EQ(search.getMaxNeighbours(), 512);
    const std::vector<Neighbour> found = neighbours(search, 192, 192, 7);
    ASSERT_EQ(found.size(), 256u);
    EXPECT_EQ(found[0], (Neighbour{128, 256, 0, 16 * (1 + 7)}));
    EXPECT_EQ(found[128], (Neighbour{256, 128, 0, 16 * (1 + 7)}));
    EXPECT_EQ(found[255].x, 256) << "the third and fourth sides find no room";
}

TEST_F(LocalSearchTest, AGoalIsWithinTheRadiusOctagonOrInTheGoalsBlock) {
    LocalMap map = groundMap(0, 3);
    build(map);
    Vehicle vehicle(&map, 0, 0);
    AStarLocalSearch search = prepared(vehicle, MapPos(1, 0, 1), MapPos(30, 0, 30), 10.0f);
    const auto goalTest = [&](int x, int z, int tag) {
        SearchNode node;
        node.position.set(x, 0, z);
        node.tag = tag;
        return search.isGoal(node);
    };
    EXPECT_TRUE(goalTest(40, 30, 0));
    EXPECT_FALSE(goalTest(38, 37, 0)) << "15 > floor(14.1421)";
    EXPECT_TRUE(goalTest(37, 37, 0));
    EXPECT_FALSE(goalTest(41, 30, 0));

    // The goal (21, 22) lies in an open level-3 block; its block is (16, 16): any node of level 3 there takes
    // the exact goal.
    AStarLocalSearch exact = prepared(vehicle, MapPos(1, 0, 1), MapPos(21, 0, 22));
    EXPECT_EQ(exact.getGoal(), MapPos(20, exact.getGoal().y, 20)) << "snapped to the block centre";
    SearchNode node;
    node.position.set(17, 5, 23);
    node.tag = 3;
    ASSERT_TRUE(exact.isGoal(node));
    EXPECT_EQ(node.position, MapPos(21, 0, 22));
}

TEST_F(LocalSearchTest, ASearchGoesAroundAWallInCoarseStridesAndEndsOnTheExactGoal) {
    // A wall at x = 30 from z 0 to 50.
    steepWhere([](int x, int z) { return x == 30 && z <= 50; });
    LocalMap map = groundMap(0, 3);
    build(map);
    Vehicle vehicle(&map, 0, 0);
    AStarLocalSearch search;
    search.initNormal(&vehicle, MapPos(5, 0, 5), MapPos(57, 0, 6), 0.0f, -1.0f);
    AStar engine;
    ASSERT_TRUE(engine.search(search));
    const std::vector<MapPos> path = pathOf(engine);
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(path.front().x, 4) << "the start snapped to its level-3 block's centre";
    EXPECT_EQ(path.back(), MapPos(57, 0, 6));
    int highest = 0;
    for (const MapPos& p : path) {
        ASSERT_TRUE(p.isValid());
        EXPECT_EQ(map.getLevelMap(0)->getPixel(p), 0u) << p.x << " " << p.z;
        highest = std::max(highest, p.z);
    }
    EXPECT_GT(highest, 50) << "round the wall's end";
    EXPECT_LT(path.size(), 40u) << "coarse blocks";

    // No level is open at the start: the search fails at once.
    steepWhere([](int x, int z) { return x < 8 && z < 8; });
    LocalMap closed = groundMap(0, 3);
    build(closed);
    Vehicle shut(&closed, 0, 0);
    search.initNormal(&shut, MapPos(2, 0, 2), MapPos(40, 0, 40), 0.0f, -1.0f);
    EXPECT_FALSE(engine.search(search));
}

TEST_F(LocalSearchTest, TheStrategicModeKeepsInsideItsBoxAndAsksTheStrategicMapForTheGoalsArea) {
    LocalMap map = groundMap(0, 3);
    build(map);
    Vehicle vehicle(&map, 0, 0);
    FakeStrategicMap strategic;
    strategic.area = [](const MapPos& p) { return p.x > 32 ? 2 : 1; };
    vehicle.setStrategicMap(&strategic);
    AStarLocalSearch search;
    search.initStrategic(&vehicle, MapPos(4, 0, 4), MapPos(40, 0, 10), MapPos(0, 0, 0), MapPos(16, 0, 64));
    EXPECT_EQ(search.getStrategicCellNumber(), 2);
    EXPECT_EQ(search.getGoalRadius(), 2);
    SearchNode node;
    search.getGoalNode(node);
    search.getStartNode(node);
    for (const Neighbour& n : neighbours(search, 12, 12, 3))
        EXPECT_LT(n.x, 16) << "outside the box";
    AStar engine;
    EXPECT_FALSE(engine.search(search)) << "the goal lies outside the box";
}

TEST_F(LocalSearchTest, ARestrictedSearchRefusesGoalsInsideItsCirclesAndMovesTheStartOutOfThem) {
    LocalMap map = groundMap(0, 0);
    build(map);
    Vehicle vehicle(&map, 0, 0);
    AStarLocalSearch search;
    MapPos start(3, 0, 3);
    // Radius 8 less the search radius 3: an octagon of radius 5 and diagonal 7 around the goal's centre.
    EXPECT_FALSE(search.initRestrictedNormal(&vehicle, start, MapPos(42, 0, 40), {{Pos2(40, 40), 8.0f}}, 3.0f, -1));
    EXPECT_TRUE(search.initRestrictedNormal(&vehicle, start, MapPos(45, 0, 40), {{Pos2(40, 40), 8.0f}}, 3.0f, -1));
    ASSERT_EQ(search.getRestrictions().size(), 1u);
    EXPECT_EQ(search.getRestrictions()[0].radius, 8);
    EXPECT_EQ(search.getRestrictions()[0].diagonalRadius, 11);
    EXPECT_EQ(start, MapPos(3, 0, 3)) << "a start outside stays";

    // From the centre of a circle of radius 4 (an octagon of radius 4 and diagonal 5) the first ring with free
    // cells is 3 out; the nearest free cell is taken, the first found on equal distance.
    start = MapPos(20, 7, 20);
    ASSERT_TRUE(search.initRestrictedNormal(&vehicle, start, MapPos(50, 0, 50), {{Pos2(20, 20), 4.0f}}, 0.0f, -1));
    EXPECT_EQ(start, MapPos(17, 0, 18));
    EXPECT_EQ(search.getStart(), start);
    // Not a closed cell, nor one whose straight way out crosses another circle.
    steepWhere([](int x, int z) { return x == 17 && z == 18; });
    LocalMap blocked = groundMap(0, 0);
    build(blocked);
    Vehicle around(&blocked, 0, 0);
    start = MapPos(20, 0, 20);
    ASSERT_TRUE(search.initRestrictedNormal(&around, start, MapPos(50, 0, 50), {{Pos2(20, 20), 4.0f}}, 0.0f, -1));
    EXPECT_EQ(start, MapPos(17, 0, 22));
    start = MapPos(20, 0, 20);
    ASSERT_TRUE(search.initRestrictedNormal(&vehicle, start, MapPos(50, 0, 50),
        {{Pos2(20, 20), 4.0f}, {Pos2(16, 18), 1.5f}}, 0.0f, -1));
    EXPECT_EQ(start, MapPos(17, 0, 22));

    // Everything closed: the start stays.
    steepWhere([](int, int) { return true; });
    LocalMap shut = groundMap(0, 0);
    build(shut);
    Vehicle nowhere(&shut, 0, 0);
    start = MapPos(20, 0, 20);
    ASSERT_TRUE(search.initRestrictedNormal(&nowhere, start, MapPos(50, 0, 50), {{Pos2(20, 20), 4.0f}}, 0.0f, -1));
    EXPECT_EQ(start, MapPos(20, 0, 20));
    EXPECT_FALSE(search.resolveStartPositionAgainstConstraints({{Pos2(20, 20), 4.0f}}));
}

TEST_F(LocalSearchTest, ARestrictionOnACoarserBlockStopsTheCoarserStepping) {
    LocalMap map = groundMap(0, 3);
    build(map);
    Vehicle vehicle(&map, 0, 0);
    AStarLocalSearch search;
    MapPos start(1, 0, 1);
    ASSERT_TRUE(search.initRestrictedNormal(&vehicle, start, MapPos(60, 0, 60), {{Pos2(20, 12), 2.0f}}, 0.0f, -1));
    SearchNode node;
    search.getGoalNode(node);
    search.getStartNode(node);
    // East of the level-1 node at (15, 13): the level-3 centre (20, 12) is restricted, so neither it nor the
    // level-2 block (18, 14) is taken, but the level-1 block beside it.
    EXPECT_EQ(neighbours(search, 15, 13, 1)[1], (Neighbour{17, 13, 1, 16 * (2 + 2)}));
}

TEST_F(LocalSearchTest, ASearchBoxIsTheLargestOpenRectangleAroundAPositionComputedOncePerPosition) {
    ScopedGrid grid(8);
    LocalMap open = groundMap(0, 3);
    build(open);
    Vehicle vehicle(&open, 0, 0);
    MapPos min, max;
    ASSERT_TRUE(AStarLocalSearch::getSearchBox(&vehicle, MapPos(130, 0, 131), min, max));
    EXPECT_EQ(min, MapPos(128 - 9 * 8, 0, 128 - 9 * 8)) << "8 blocks grown, 1 widened";
    EXPECT_EQ(max, MapPos(136 + 9 * 8, 0, 136 + 9 * 8));

    // A closed column at x = 150 stops the growth east.
    steepWhere([](int x, int) { return x == 150; });
    LocalMap walled = groundMap(0, 3);
    build(walled);
    Vehicle boxed(&walled, 0, 0);
    AStarLocalSearch search;
    ASSERT_TRUE(search.initSearchBox(&boxed, MapPos(130, 0, 130)));
    search.getSearchBox(min, max);
    EXPECT_EQ(max.x, 144 + 8);
    EXPECT_LT(min.x, 80);
    AStar engine;
    EXPECT_TRUE(engine.search(search)) << "the position lies in its own box";

    // The box of a position is kept; another position computes its own.
    const MapPos keptMin = min, keptMax = max;
    steepWhere([](int, int) { return true; });
    LocalMap shut = groundMap(0, 3);
    build(shut);
    Vehicle closed(&shut, 0, 0);
    ASSERT_TRUE(search.initSearchBox(&boxed, MapPos(130, 0, 130)));
    search.getSearchBox(min, max);
    EXPECT_EQ(min, keptMin);
    EXPECT_EQ(max, keptMax);
    EXPECT_FALSE(search.initSearchBox(&closed, MapPos(130, 0, 130))) << "another map";
    EXPECT_FALSE(search.initSearchBox(&closed, MapPos(130, 0, 130))) << "a failed box is not kept";

    // The box of a goal answers whether a start lies in it: one iteration.
    ASSERT_TRUE(search.initSearchBox(&boxed, MapPos(200, 0, 20), MapPos(130, 0, 130)));
    EXPECT_FALSE(engine.search(search)) << "east of the wall";
    ASSERT_TRUE(search.initSearchBox(&boxed, MapPos(100, 0, 140), MapPos(130, 0, 130)));
    EXPECT_TRUE(engine.search(search));
    // Kept for the goal it was computed around, not for the start.
    ASSERT_TRUE(search.initSearchBox(&boxed, MapPos(100, 0, 140)));
    search.getSearchBox(min, max);
    EXPECT_NE(min, keptMin);
}

}  // namespace
}  // namespace tarvos::test
