// The path-finding service's queries and searches on a created level: validity, the nearest strategic
// position, traces, the engine pool, and the whole and time-sliced searches.
#include "game/ai/path/AIPathfinding.h"
#include "tests/game/ai/path/PathTest.h"

namespace tarvos::test {
namespace {

using quor::gw::ai::AIPathfinding;
using quor::gw::ai::MapPos;
using quor::tal2::Pos2;
using quor::tal2::Vec2;
using quor::tal2::Vec3;

// Collects the cells a time-sliced search hands over, so that they can be compared with the array
// a blocking search fills.
struct PathSink : quor::gw::ai::IPathBuffer {
    void push_back(const MapPos& position) override { cells.push_back(position); }
    std::vector<MapPos> cells;
};

// 256 x 256 cells, a wall along z = 128 open at x = 200..210; one soldier type on levels 0 to 2.
class PathfindingQueriesTest : public PathTest {
protected:
    PathfindingQueriesTest() : PathTest(8) {}
    // The slopes must be in place before createAllMaps reads them. The types are numbered in the
    // order they are added: the soldier is vehicle 0 on map 0, and the walker, given ~0u for its
    // map, is vehicle 1 without one.
    void create(std::function<bool(int, int)> closed = wall) {
        steepWhere(std::move(closed));
        service.setObjectsRendering(false);
        service.addSearchMap("ground", false, 1.0f, 45.0f, 0.0f, 0.5f, 1.5f, false, 0, 2);
        service.addSearchType("soldier", 0, 0);
        service.addSearchType("walker", ~0u, 0);
        service.createAllMaps();
    }
    static bool wall(int x, int z) { return z == 128 && !(x >= 200 && x <= 210); }
    // Runs one whole search and returns its cells. The pool must have a free engine beforehand; it
    // is given back at the end, so the caller can take it again. The buffer of 512 is cut to the
    // count the search reports.
    std::vector<MapPos> blockingPath(const MapPos& from, const MapPos& to) {
        int engine = -1;
        EXPECT_TRUE(service.requireAStar(engine));
        std::vector<MapPos> cells(512);
        unsigned short count = 0;
        EXPECT_TRUE(service.localSearch(engine, 0, from, to, 0.0f, 512, cells.data(), count));
        cells.resize(count);
        service.releaseAStar(engine);
        return cells;
    }

    AIPathfinding service;
};

TEST_F(PathfindingQueriesTest, NoPathFindingIsValidEverywhereAndOtherVehiclesOnlyOnTheirMaps) {
    create();
    // Vehicle -1 stands for no path finding, so even a cell far off the grid passes. For the
    // soldier, z = 128 is the wall and x = 256 is one past the last column, 255. Vehicle 1 has no
    // map and 9 does not exist.
    struct Case {
        int vehicle;
        MapPos position;
        bool valid;
    } cases[] = {{-1, MapPos(-5, 0, 1000000), true}, {0, MapPos(3, 0, 3), true}, {0, MapPos(3, 0, 128), false},
        {0, MapPos(256, 0, 3), false}, {1, MapPos(3, 0, 3), false}, {9, MapPos(3, 0, 3), false}};
    for (const Case& c : cases)
        EXPECT_EQ(service.isValidPosition(c.vehicle, c.position), c.valid) << c.vehicle << " " << c.position.x;
    EXPECT_FALSE(service.isValidPosition(0, MapPos(3, 0, 3), 5)) << "a level the map does not keep";
    EXPECT_TRUE(service.isValidPosition(0, Vec2(3.5f, 3.5f), 2));
}

TEST_F(PathfindingQueriesTest, TheNearStrategicPositionOfAnInvalidOneIsAnAreasRepresentative) {
    create();
    MapPos out(0, 0, 0);
    ASSERT_TRUE(service.getNearStrategicPosition(0, MapPos(3, 77, 3), out));
    EXPECT_EQ(out, MapPos(3, 77, 3)) << "a valid position stays, y too";
    ASSERT_TRUE(service.getNearStrategicPosition(0, MapPos(256, 5, 3), out));
    // The answer is area 0 of the strategic cell that holds (255, 3), so the y of 5 is not carried
    // over as it is for a valid position.
    EXPECT_EQ(out, service.getStrategicPosition(0u, MapPos(255, 0, 3), 0u)) << "x clamped to 255";
    ASSERT_TRUE(service.getNearStrategicPosition(0, MapPos(30, 0, 128), out));
    EXPECT_EQ(out.y, 0);
    EXPECT_TRUE(service.isValidPosition(0, out));
    EXPECT_FALSE(service.getNearStrategicPosition(1, MapPos(30, 0, 128), out)) << "no strategic map";
}

TEST_F(PathfindingQueriesTest, ALevelWithoutAreasHasNoNearStrategicPosition) {
    create([](int, int) { return true; });
    MapPos out(1, 2, 3);
    EXPECT_FALSE(service.getNearStrategicPosition(0, MapPos(100, 0, 100), out));
    // A failed query leaves the output as the caller set it.
    EXPECT_EQ(out, MapPos(1, 2, 3));
}

TEST_F(PathfindingQueriesTest, TracesStopAtTheWallAndFindTheFirstValidPointFromFarOffTheMap) {
    create();
    Pos2 end;
    EXPECT_FALSE(service.trace(0, Pos2(10.5f, 128.5f), Pos2(10, 10), &end)) << "an invalid start";
    EXPECT_EQ(end.x, 10.5f);
    EXPECT_EQ(end.y, 128.5f);
    // A blocked trace reports the last valid point: going up x = 10 from 100 towards 200, it stops
    // at 127, one short of the wall. The second coordinate of a Pos2 is the map's z.
    EXPECT_FALSE(service.trace(0, Pos2(10, 100), Pos2(10, 200), &end));
    EXPECT_EQ(end.x, 10.0f);
    EXPECT_EQ(end.y, 127.0f);
    EXPECT_TRUE(service.trace(0, Pos2(10, 10), Pos2(100, 50), &end));
    EXPECT_EQ(end.x, 100.0f);

    Pos2 valid;
    ASSERT_TRUE(service.traceValidPoint(0, Pos2(20.5f, 30.5f), Pos2(0, 0), valid));
    EXPECT_EQ(valid.x, 20.5f) << "a valid start is the point";
    // From two billion cells away the walk starts where the line meets the map.
    ASSERT_TRUE(service.traceValidPoint(0, Pos2(-2.0e9f, 10.0f), Pos2(50, 10), valid));
    EXPECT_EQ(valid.x, 0.0f);
    EXPECT_EQ(valid.y, 10.0f);
    // 3.0e9 is beyond the range of a 32-bit int, so the line has to be clipped to the map before
    // it is turned into cells. It runs along the diagonal and so enters at the far corner, (255,
    // 255).
    ASSERT_TRUE(service.traceValidPoint(0, Pos2(3.0e9f, 3.0e9f), Pos2(20, 20), valid));
    EXPECT_EQ(valid.x, 255.0f);
    EXPECT_EQ(valid.y, 255.0f);
    // At -5 the line runs parallel to the map's edge and never crosses it; the output keeps its 7.
    Pos2 untouched(7, 7);
    EXPECT_FALSE(service.traceValidPoint(0, Pos2(-1.0e9f, -5), Pos2(1.0e9f, -5), untouched)) << "never on the map";
    EXPECT_EQ(untouched.x, 7.0f);
}

TEST_F(PathfindingQueriesTest, ThePoolNeverHandsAnEngineToTwoOwners) {
    // Engines are handed out lowest free index first: a gets 0 and b gets 1, with 2 left idle.
    service.setNAStarResources(3);
    int a = -1, b = -1, c = -1;
    ASSERT_TRUE(service.requireAStar(a));
    ASSERT_TRUE(service.requireAStar(b));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    // Shrinking removes the idle engine 2 at once, but b still holds engine 1, which can only go
    // when it is released.
    service.setNAStarResources(1);
    EXPECT_FALSE(service.requireAStar(c)) << "index 2 was retired";
    service.releaseAStar(b);  // retired while in use: destroyed
    EXPECT_EQ(b, -1);
    // Growing again makes a new engine 1; since a still holds 0, that is the one c gets.
    service.setNAStarResources(2);
    ASSERT_TRUE(service.requireAStar(c));
    EXPECT_EQ(c, 1);
    service.releaseAStar(a);
    // Releasing a set it to -1, so a second variable with the index 0 is needed to release the
    // same engine twice. The release is ignored but still sets the variable to -1.
    int again = 0;
    service.releaseAStar(again);  // a second release of the same engine
    int minus = -1;
    service.releaseAStar(minus);
    EXPECT_EQ(again, -1);
    int first = -1, second = -1;
    EXPECT_TRUE(service.requireAStar(first));
    // c still holds engine 1 and first has just taken 0. Had the double release listed engine 0
    // twice, this call would hand it out again.
    EXPECT_FALSE(service.requireAStar(second)) << "engine 0 was given back once only";
    service.reset();
    EXPECT_EQ(service.getNAStarResources(), 0u);
    EXPECT_FALSE(service.requireAStar(second));
}

TEST_F(PathfindingQueriesTest, ASlicedSearchGivesTheBlockingSearchsPath) {
    create();
    service.setNAStarResources(2);
    const MapPos from(20, 0, 20), to(30, 0, 200);
    // Both searches start from the same seed, so random draws cannot make their paths differ.
    quor::tal2::Rand.setSeed(7);
    const std::vector<MapPos> whole = blockingPath(from, to);
    ASSERT_FALSE(whole.empty());

    int engine = -1;
    ASSERT_TRUE(service.requireAStar(engine));
    quor::tal2::Rand.setSeed(7);
    PathSink sink;
    MapPos start = from;
    bool unfinished = false;
    // A time budget of 0 starts the search and returns success with unfinished set and no cells
    // delivered. The flag after unfinished says whether to resume: false begins a new search, true
    // goes on with the one in the engine.
    ASSERT_TRUE(service.localSearch(engine, 0, start, to, 0.0f, 0.0, sink, unfinished, false, nullptr));
    EXPECT_TRUE(unfinished);
    EXPECT_TRUE(sink.cells.empty());
    // An invalid goal fails at once, resumed or not.
    EXPECT_FALSE(service.localSearch(engine, 0, start, MapPos(30, 0, 128), 0.0f, 0.0, sink, unfinished, true, nullptr));
    // The refused goal above did not disturb the pending search, which is now resumed in small
    // slices; the round limit keeps a search that never ends from hanging the test.
    int rounds = 0;
    while (unfinished && rounds++ < 100000)
        ASSERT_TRUE(service.localSearch(engine, 0, start, to, 0.0f, 0.001, sink, unfinished, true, nullptr));
    EXPECT_EQ(sink.cells, whole);
    EXPECT_FALSE(service.localSearch(engine, 0, start, to, 0.0f, 1.0, sink, unfinished, true, nullptr))
        << "nothing left to resume";
    // With two engines the indices are 0 and 1, so this is the other one, which nobody has
    // acquired; a search on it is refused.
    int notMine = 1 - engine;
    EXPECT_FALSE(service.localSearch(notMine, 0, start, to, 0.0f, 1.0, sink, unfinished, false, nullptr));
}

TEST_F(PathfindingQueriesTest, StrategicSearchesGoRoundTheWall) {
    create();
    service.setNAStarResources(1);
    int engine = -1;
    ASSERT_TRUE(service.requireAStar(engine));
    MapPos path[32];
    unsigned short count = 0;
    ASSERT_TRUE(service.strategicSearch(engine, 0, Vec3(20, 0, 20), Vec3(20, 0, 200), 32, path, count, 0.0f));
    ASSERT_GE(count, 2);
    EXPECT_EQ(path[count - 1], service.getStrategicPosition(0u, MapPos(20, 0, 200), 0u));
    // Kept aside because the failing search below sets count to 0.
    const unsigned short found = count;
    bool passesTheGap = false;
    // The gap at x = 200..210 lies in the last column of strategic cells, 192..255, so a path
    // round the wall must have a point at 192 or more.
    for (int i = 0; i < count; ++i)
        passesTheGap = passesTheGap || path[i].x >= 192;
    EXPECT_TRUE(passesTheGap);
    EXPECT_FALSE(service.strategicSearch(engine, 0, Vec3(20, 0, 128), Vec3(20, 0, 200), 32, path, count, 0.0f));
    EXPECT_EQ(count, 0);

    MapPos encoded(0, 0, 0);
    // The sliced search takes its start in encoded form and its goal as a plain cell. It must find
    // as many points as the blocking one.
    ASSERT_TRUE(service.getEncodedMapPos(0, MapPos(20, 0, 20), encoded));
    PathSink sink;
    bool unfinished = true;
    ASSERT_TRUE(service.strategicSearch(engine, 0, encoded, MapPos(20, 0, 200), 0.0f, 10.0, sink, unfinished, false));
    EXPECT_FALSE(unfinished);
    EXPECT_EQ(int(sink.cells.size()), int(found));
}

}  // namespace
}  // namespace tarvos::test
