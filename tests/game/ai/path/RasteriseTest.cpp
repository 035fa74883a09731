// Objects drawn into local maps: walls cut at the slice heights and widened by the brush (half of it for
// ITScaleRender), buildings with one-cell walls and their doors cut open, the object kinds that draw nothing
// or stop their tree, AI meshes in place of slices, surfaces that can be stood on, the debug images, and the
// two line walks.
#include "game/ai/path/Bresenham.h"
#include "game/ai/path/LocalMap.h"
#include "game/ai/path/ObjectImage.h"
#include "tests/game/ai/path/MapWorld.h"
#include "world/api/GameObjectKinds.h"

#include <random>

namespace tarvos::test {
namespace {

using quor::gw::ai::Brush;
using quor::gw::ai::Bresenham;
using quor::gw::ai::CellMap;
using quor::gw::ai::LocalMap;
using quor::gw::ai::MapPos;
using quor::tal2::Vec3;
namespace layer = quor::gw::ai;

// Records the cells a walk plots; it stops after `stopAfter` of them when that is set.
struct Plotter {
    // The cell that reaches the limit is still recorded before the walk is told to stop: with
    // stopAfter 2 the second call stores its cell and returns false.
    bool plot(int x, int z) {
        cells.emplace_back(x, z);
        return stopAfter == 0 || int(cells.size()) < stopAfter;
    }
    std::vector<std::pair<int, int>> cells;
    int stopAfter = 0;
};

using Cells = std::vector<std::pair<int, int>>;

// Walks the line without a window, so the result can serve as the reference that the windowed walk
// is compared with further down.
Cells classic(int x0, int z0, int x1, int z1) {
    Plotter plotter;
    Bresenham<Plotter>(&plotter).originalLine(x0, z0, x1, z1);
    return plotter.cells;
}

class RasteriseTest : public MapWorld {
protected:
    // A wall 20 long along x and 0.8 thick at (32, 0, 32): both long faces round to row 32.
    quor::tal2::world::CompositeObject* wall(MapTemplate* objectTemplate, FakeAIObject* ai = nullptr) {
        // On the map the wall covers x 22 to 42 with both ends included, so without a brush it
        // closes 21 cells, the number the cell counts below start from.
        return place(objectTemplate, Vec3(32, 0, 32), Vec3(-10, 0, -0.4f), Vec3(10, 3, 0.4f), ai);
    }
    // The map with the objects alone, slices at 1 above each mesh's lowest point.
    void draw(LocalMap& map, const Brush* brush, bool obstacles = false, unsigned int layers = layer::LMLObjects) {
        const float slices[] = {1.0f};
        map.update(MapPos(0, 0, 0), MapPos(0, 0, 0), brush, {}, slices, 1, 0, layers, obstacles);
    }
    // The closed rows of column x.
    static std::vector<int> closedRows(const LocalMap& map, int x) {
        std::vector<int> rows;
        for (int z = 0; z < 64; ++z)
            if (map.getLevelMap(0)->getPixel(MapPos(x, 0, z)))
                rows.push_back(z);
        return rows;
    }
    static int closedCount(const LocalMap& map) {
        int count = 0;
        for (int z = 0; z < 64; ++z)
            for (int x = 0; x < 64; ++x)
                count += map.getLevelMap(0)->getPixel(MapPos(x, 0, z)) ? 1 : 0;
        return count;
    }
};

TEST_F(RasteriseTest, AWallClosesABandAsWideAsTheBrushAndHalfOfItWhenScaled) {
    const Brush disc = disc5();
    wall(makeTemplate("wall"));
    // The scaled wall stands at row 10, far enough from row 32 for the two bands, 9 to 11 and 30
    // to 34, to stay apart on one map.
    place(makeTemplate("scaled"), Vec3(32, 0, 10), Vec3(-10, 0, -0.4f), Vec3(10, 3, 0.4f),
        aiPart({quor::gw::ai::ITScaleRender}));
    LocalMap map = groundMap(0, 0);
    draw(map, &disc);
    // The full disc reaches two cells, which gives rows 32 - 2 to 32 + 2; the scaled wall gets a
    // reach of one, rows 10 - 1 to 10 + 1.
    EXPECT_EQ(closedRows(map, 32), (std::vector<int>{9, 10, 11, 30, 31, 32, 33, 34}));
    // The outline runs from x 22 to 42; the disc reaches two further with its rounded end.
    EXPECT_EQ(closedRows(map, 20), (std::vector<int>{31, 32, 33}));
    // Column 21 is one cell before the outline's end at 22, within reach of both brushes; column
    // 20 is within reach of the full one alone.
    EXPECT_EQ(closedRows(map, 21), (std::vector<int>{9, 10, 11, 30, 31, 32, 33, 34}));
    EXPECT_EQ(closedRows(map, 19), std::vector<int>());
    EXPECT_EQ(closedRows(map, 44), (std::vector<int>{31, 32, 33}));
}

TEST_F(RasteriseTest, AStructureAmongObstaclesGetsOneCellWallsWithItsDoorsOpen) {
    const Brush disc = disc5();
    FakeCoverPortals doors;
    // The door's corners are relative to the object, so x -1 to 1 on a house standing at x 32
    // means columns 31 to 33.
    doors.doors.push_back(
        {{Vec3(-1, 0, 0), Vec3(1, 0, 0), Vec3(1, 2.5f, 0), Vec3(-1, 2.5f, 0)}, Vec3(0, 1, 0), Vec3(0, 0, 1)});
    FakeAIObject* building = aiPart({quor::gw::ai::ITStructure});
    building->cover = &doors;
    wall(makeTemplate("house"), building);
    LocalMap with = groundMap(0, 0);
    // The disc is passed here too, yet the wall stays one row thick: with obstacles included, a
    // structure is not widened by the brush.
    draw(with, &disc, true);
    EXPECT_EQ(closedRows(with, 30), std::vector<int>{32});
    for (int x : {31, 32, 33})
        EXPECT_EQ(closedRows(with, x), std::vector<int>()) << "the door at " << x;
    EXPECT_EQ(closedRows(with, 34), std::vector<int>{32});
    EXPECT_EQ(closedCount(with), 21 - 3);

    LocalMap without = groundMap(0, 0);
    // Without obstacles the same house is drawn like a plain wall, with the full brush and its
    // door closed, although the door is still attached.
    draw(without, &disc, false);
    EXPECT_EQ(closedRows(without, 32), (std::vector<int>{30, 31, 32, 33, 34})) << "the brush, no door";
}

TEST_F(RasteriseTest, ObstaclesAreDrawnOnlyWhenIncluded) {
    wall(makeTemplate("rock", quor::tal2::world::CID_ObstacleTemplate));
    LocalMap without = groundMap(0, 0);
    draw(without, nullptr, false);
    EXPECT_EQ(closedCount(without), 0);
    LocalMap with = groundMap(0, 0);
    draw(with, nullptr, true);
    EXPECT_EQ(closedCount(with), 21);
}

TEST_F(RasteriseTest, NoRenderAndMobilePartsEndTheirTreeAndNoChildRenderEndsItAfterItself) {
    using quor::gw::ai::AIOFMobile;
    using quor::gw::ai::ITNoChildRender;
    using quor::gw::ai::ITNoRender;
    // One template serves all the trees, so a difference between the cases can come from the AI
    // parts alone.
    MapTemplate* plain = makeTemplate("plain");
    const Vec3 low(-10, 0, -0.4f), high(10, 3, 0.4f);
    // Each root at its own row z, its child 1 further, the child's child 2 further: which rows are drawn.
    struct Case {
        const char* what;
        FakeAIObject* root;
        FakeAIObject* child;
        std::vector<int> rows;
    } cases[] = {
        {"no render at the root", aiPart({ITNoRender}), nullptr, {}},
        {"no render below", nullptr, aiPart({ITNoRender}), {0}},
        {"no child render", aiPart({ITNoChildRender}), nullptr, {0}},
        {"a mobile part below", nullptr, aiPart({}, 1u << AIOFMobile), {0}},
        {"plain", nullptr, nullptr, {0, 1, 2}},
    };
    // The roots stand at rows 5, 15, 25, 35 and 45 and a tree takes three rows at most, so the
    // cases share one map without overlapping.
    int z = 5;
    for (const Case& c : cases) {
        auto* root = place(plain, Vec3(32, 0, float(z)), low, high, c.root);
        auto* child = place(plain, Vec3(0, 0, 1), low, high, c.child, root);
        place(plain, Vec3(0, 0, 1), low, high, nullptr, child);
        z += 10;
    }
    LocalMap map = groundMap(0, 0);
    draw(map, nullptr);
    z = 5;
    for (const Case& c : cases) {
        // Turns map rows back into offsets from the case's root: rows 45, 46 and 47 of the last
        // case become 0, 1 and 2. z has to step here exactly as in the placing loop.
        std::vector<int> rows;
        for (int r : closedRows(map, 32))
            if (r >= z && r < z + 10)
                rows.push_back(r - z);
        EXPECT_EQ(rows, c.rows) << c.what;
        z += 10;
    }
}

TEST_F(RasteriseTest, AnAIMeshTakesThePlaceOfTheSlicesAndOpensADoorAcrossItsCentre) {
    FakeAIMeshLoader loader;
    ScopedSlot<quor::gw::ai::IAIMeshLoader*> slot(quor::gw::ai::aiMeshLoader, &loader);
    // The plane lies at height 2, between the wall's foot at 0 and its top at 3, so it cuts the
    // wall along its whole length.
    const auto plane = triangleMesh(Vec3(-100, 2, -100), Vec3(-100, 2, 100), Vec3(100, 2, 0));
    FakeCoverPortals doors;
    doors.doors.push_back(
        {{Vec3(-1, 0, 0), Vec3(1, 0, 0), Vec3(1, 2.5f, 0), Vec3(-1, 2.5f, 0)}, Vec3(0, 1, 0), Vec3(0, 0, 1)});
    FakeAIObject* building = aiPart({quor::gw::ai::ITStructure});
    building->cover = &doors;
    auto* object = wall(makeTemplate("house"), building);
    // The mesh is keyed by the placed object's geometry, so the wall has to be placed before this
    // entry can be made.
    loader.byGeometry[object->getGeometry()] = static_cast<quor::tal2::geom::ICollisionMesh*>(plane.get());
    LocalMap map = groundMap(0, 0);
    const float slices[] = {100.0f};  // above the wall: no slice would cut it
    map.update(MapPos(0, 0, 0), MapPos(0, 0, 0), nullptr, {}, slices, 1, 0, layer::LMLObjects, true);
    EXPECT_EQ(closedRows(map, 31), std::vector<int>{32});
    EXPECT_EQ(closedRows(map, 32), std::vector<int>()) << "cleared from (32, 33) to (32, 31)";
    EXPECT_EQ(closedRows(map, 33), std::vector<int>{32});
    // The line across the door opens a single column, where the sliced drawing opens three: 21 - 1
    // = 20 cells.
    EXPECT_EQ(closedCount(map), 20);
}

TEST_F(RasteriseTest, ASurfaceThatCanBeStoodOnOpensTheCellsUnderIt) {
    terrain->waterLevel = [](float, float) { return 0.0f; };
    // Ground at -5 under water at 0 closes the whole map, so an open cell can come from the raft
    // alone.
    terrain->height = [](float, float) { return -5.0f; };
    place(makeTemplate("raft"), Vec3(32, 0, 32), Vec3(-5, -0.5f, -5), Vec3(5, 0.5f, 5));
    LocalMap map = groundMap(0, 0);
    draw(map, nullptr, false, layer::LMLLandscape | layer::LMLSurfaceClearing);
    EXPECT_EQ(closedCount(map), 64 * 64 - 100);
    EXPECT_EQ(map.getLevelMap(0)->getPixel(MapPos(27, 0, 27)), 0u);
    EXPECT_EQ(map.getLevelMap(0)->getPixel(MapPos(36, 0, 36)), 0u);
    // The raft spans x 27 to 37, but the column on its far edge stays closed: 27 to 36 makes ten
    // cells a side, hence the 100.
    EXPECT_EQ(map.getLevelMap(0)->getPixel(MapPos(37, 0, 36)), 1u);
    EXPECT_EQ(map.getLevelMap(0)->getPixel(MapPos(26, 0, 30)), 1u);
}

TEST_F(RasteriseTest, ObjectImagesGoBelowTheGamesFoldersOnly) {
    wall(makeTemplate("sub/a\\b"));
    wall(makeTemplate("../../escape"));
    LocalMap map = groundMap(0, 0);
    draw(map, nullptr, false, layer::LMLObjectImages);
    EXPECT_EQ(closedCount(map), 0) << "images only";
    const std::string image = disk->written("ObjectImages/sub/a/b8BitPow2.raw");
    ASSERT_EQ(image.size(), 32u * 32u) << "2^5 for an extent of 20";
    // The outline fills the first 21 bytes of the first row, and the equal total on the next line
    // shows that nothing else is drawn.
    EXPECT_EQ(std::count(image.begin(), image.begin() + 21, char(127)), 21);
    EXPECT_EQ(std::count(image.begin(), image.end(), char(127)), 21);
    for (const std::string& call : disk->mCalls)
        EXPECT_EQ(call.find("escape"), std::string::npos) << call;
    EXPECT_EQ(quor::gw::ai::objectImageSide(0.5f, 1000.0f), 1024);
    // A mesh kilometres across would need gigabytes: refused.
    EXPECT_FALSE(quor::gw::ai::writeObjectImage("huge", Vec3(0, 0, 0), Vec3(5000, 1, 1), {}, {}));
    EXPECT_TRUE(disk->written("ObjectImages/huge8BitPow2.raw").empty());
}

TEST(LineWalkTest, TheTwoWalksPlotTheirCellsAndStopWhenAPlotSaysSo) {
    Plotter touched;
    EXPECT_TRUE(Bresenham<Plotter>(&touched).modifiedLine(0, 0, 2, 2));
    // The diagonal runs through the corners at (0.5, 0.5) and (1.5, 1.5), and both cells beside
    // each corner are plotted, so three cells grow to seven.
    EXPECT_EQ(touched.cells, (Cells{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 1}, {2, 2}}));
    EXPECT_EQ(classic(0, 0, 3, 1), (Cells{{0, 0}, {1, 0}, {2, 1}, {3, 1}}));
    EXPECT_EQ(classic(3, 1, 0, 0), (Cells{{0, 0}, {1, 0}, {2, 1}, {3, 1}})) << "ordered by x";
    EXPECT_EQ(classic(4, 4, 4, 4), (Cells{{4, 4}}));
    EXPECT_EQ(classic(0, 0, 1, -3), (Cells{{0, 0}, {0, -1}, {1, -2}, {1, -3}}));
    Plotter shallow;
    Bresenham<Plotter>(&shallow).modifiedLine(0, 0, 3, 1);
    // Through the corner at (1.5, 0.5): both cells beside it, the one ahead on x first.
    EXPECT_EQ(shallow.cells, (Cells{{0, 0}, {1, 0}, {2, 0}, {1, 1}, {2, 1}, {3, 1}}));

    Plotter stopping;
    stopping.stopAfter = 2;
    EXPECT_FALSE(Bresenham<Plotter>(&stopping).calculateLine(0, 0, 9, 0, 0));
    EXPECT_EQ(stopping.cells.size(), 2u);
    Plotter nothing;
    // With 2 as the last argument no cell is plotted, and the result is still true because no plot
    // asked the walk to stop.
    EXPECT_TRUE(Bresenham<Plotter>(&nothing).calculateLine(0, 0, 9, 0, 2));
    EXPECT_TRUE(nothing.cells.empty());
}

TEST(LineWalkTest, AWindowedClassicLinePlotsTheWholeWalksCellsInsideItOnly) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-40, 80);
    for (int i = 0; i < 400; ++i) {
        const int x0 = coordinate(random), z0 = coordinate(random), x1 = coordinate(random), z1 = coordinate(random);
        Cells expected;
        for (const auto& cell : classic(x0, z0, x1, z1))
            if (cell.first >= 0 && cell.first < 32 && cell.second >= 3 && cell.second < 40)
                expected.push_back(cell);
        Plotter windowed;
        Bresenham<Plotter> line(&windowed);
        // The window includes its lower bounds and excludes its upper ones, so x 0 to 31 and z 3
        // to 39 are plotted, matching the filter above.
        line.setWindow(0, 3, 32, 40);
        line.originalLine(x0, z0, x1, z1);
        // The order counts as well as the cells, so a clipped walk has to continue with the
        // rounding of the whole line, not start a new line at the window's edge.
        ASSERT_EQ(windowed.cells, expected) << x0 << " " << z0 << " " << x1 << " " << z1;
    }
    // A line from far off the map walks only its cells on it.
    Plotter far;
    Bresenham<Plotter> line(&far);
    line.setWindow(0, 0, 64, 64);
    // The ends are 4,000,000,000 apart, more than a 32-bit int can hold, so the walk needs wider
    // arithmetic here.
    line.originalLine(-2000000000, 10, 2000000000, 20);
    EXPECT_EQ(far.cells.size(), 64u);
    // Column 0 is the middle of the line, so its row is halfway between 10 and 20.
    EXPECT_EQ(far.cells.front(), (std::pair{0, 15}));
}

}  // namespace
}  // namespace tarvos::test
