// The grid helpers of the grid collision mesh: the line walk over cells and the clipping to a rectangle.
#include "geom/collision/GridWalk.h"
#include "tests/support/ExpectNear.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

namespace quor::tal2::geom {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// Records the cells in the order they are visited. The visitor answers false each time, so the
// walk runs on to its end cell.
Cells walk(int x0, int z0, int x1, int z1) {
    Cells cells;
    walkGridLine(x0, z0, x1, z1, [&](int x, int z) {
        cells.emplace_back(x, z);
        return false;
    });
    return cells;
}

// The line runs from cell centre to cell centre, and the order counts as much as the set of cells.
// From (0, 0) to (2, 1) it passes z = 0.5 at x = 1, so it changes row inside column 1: (1, 0),
// then (1, 1). From (0, 0) to (1, 3) it meets x = 0.5 at z = 1.5, a corner, so both (0, 2) and (1,
// 1) are visited.
TEST(GridWalk, LineWalkTable) {
    const struct {
        int x0, z0, x1, z1;
        Cells cells;
    } cases[] = {
        {0, 0, 2, 1, {{0, 0}, {1, 0}, {1, 1}, {2, 1}}},
        // Through a corner exactly: both side cells, the one beside in x first.
        {0, 0, 1, 1, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {0, 0, 1, 3, {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 2}, {1, 3}}},
        // x major through a corner: the cell before in z first, then the one before in x.
        {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {2, 1}, {3, 1}}},
        {3, 1, 0, 1, {{3, 1}, {2, 1}, {1, 1}, {0, 1}}},
        {2, 2, 0, 1, {{2, 2}, {1, 2}, {1, 1}, {0, 1}}},
        {5, 5, 5, 5, {{5, 5}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(walk(c.x0, c.z0, c.x1, c.z1), c.cells) << c.x0 << "," << c.z0 << " to " << c.x1 << "," << c.z1;
}

TEST(GridWalk, AVisitThatAnswersTrueEndsTheWalk) {
    Cells seen;
    EXPECT_TRUE(walkGridLine(0, 0, 3, 0, [&](int x, int z) {
        seen.emplace_back(x, z);
        return x == 1;
    }));
    EXPECT_EQ(seen, (Cells{{0, 0}, {1, 0}}));
    EXPECT_FALSE(walkGridLine(0, 0, 3, 0, [](int, int) { return false; }));
}

// Truncation sends -0.5 to cell 0, not -1. The limit matters because converting a float beyond the
// range of int is undefined; not-a-number ends at the lower limit.
TEST(GridWalk, CellsAreTruncatedTowardZeroAndBounded) {
    EXPECT_EQ(gridCell(2.7f), 2);
    EXPECT_EQ(gridCell(-0.5f), 0);
    EXPECT_EQ(gridCell(-1.5f), -1);
    EXPECT_EQ(gridCell(1e30f), kGridCellLimit);
    EXPECT_EQ(gridCell(-1e30f), -kGridCellLimit);
    EXPECT_EQ(gridCell(std::numeric_limits<float>::quiet_NaN()), -kGridCellLimit);
}

// Leaving through the top, z goes from 2 to 6 and reaches 4 halfway, so x is cut at 2.5. The
// segment past a corner has x + z = 9 throughout, while the area reaches only 8; no single edge
// rules out both its ends.
TEST(GridWalk, ClipTable) {
    const GridArea area{0, 0, 4, 4};
    const struct {
        const char* what;
        Vec3 a, b;
        bool inside;
        Vec3 clippedA, clippedB;
    } cases[] = {
        {"inside", Vec3(1, 5, 1), Vec3(3, 6, 2), true, Vec3(1, 5, 1), Vec3(3, 6, 2)},
        {"on the edges", Vec3(0, 0, 0), Vec3(4, 0, 4), true, Vec3(0, 0, 0), Vec3(4, 0, 4)},
        {"from the left", Vec3(-2, 7, 2), Vec3(2, 7, 2), true, Vec3(0, 7, 2), Vec3(2, 7, 2)},
        {"across both corners", Vec3(-1, 0, -1), Vec3(5, 0, 5), true, Vec3(0, 0, 0), Vec3(4, 0, 4)},
        {"out through the top", Vec3(2, 0, 2), Vec3(3, 0, 6), true, Vec3(2, 0, 2), Vec3(2.5f, 0, 4)},
        {"wholly above", Vec3(1, 0, 5), Vec3(3, 0, 6), false, {}, {}},
        {"past a corner", Vec3(3, 0, 6), Vec3(6, 0, 3), false, {}, {}},
    };
    for (const auto& c : cases) {
        // The clipping moves its points in place, so it works on copies of the row.
        Vec3 a = c.a, b = c.b;
        EXPECT_EQ(clipToArea(area, a, b), c.inside) << c.what;
        if (c.inside) {
            tarvos::test::expectNear(a, c.clippedA, 1e-6f, c.what);
            tarvos::test::expectNear(b, c.clippedB, 1e-6f, c.what);
        }
    }
}

// The ray lands at (1, 0, 3): u = 1/4 is the share of the second corner and v = 3/4 that of the
// third. Their sum is exactly 1, so a point on the far edge still counts. At (3, 0, 3) the sum is
// 1.5, which is outside.
TEST(GridWalk, RayTriangleGivesBarycentricCoordinates) {
    float u = -1, v = -1;
    ASSERT_TRUE(rayTriangle(Vec3(1, 1, 3), Vec3(0, -1, 0), Vec3(0, 0, 0), Vec3(4, 0, 0), Vec3(0, 0, 4), u, v));
    EXPECT_FLOAT_EQ(u, 0.25f);
    EXPECT_FLOAT_EQ(v, 0.75f);
    EXPECT_FALSE(rayTriangle(Vec3(3, 1, 3), Vec3(0, -1, 0), Vec3(0, 0, 0), Vec3(4, 0, 0), Vec3(0, 0, 4), u, v));
    // Parallel to the triangle.
    EXPECT_FALSE(rayTriangle(Vec3(1, 0, 1), Vec3(1, 0, 0), Vec3(0, 0, 0), Vec3(4, 0, 0), Vec3(0, 0, 4), u, v));
}

}  // namespace
}  // namespace quor::tal2::geom
