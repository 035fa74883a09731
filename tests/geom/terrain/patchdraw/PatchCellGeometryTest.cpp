// The 26 cell triangulations: their sizes, winding, the stitched edges, and that each covers the cell once.
#include "geom/terrain/patchdraw/PatchCellGeometry.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <tuple>

namespace quor::tal2::geom {
namespace {

// Builds each cell triangulation from its code, decodes it into triangles and checks these on a
// cell of 16 by 16 units. A geometry is made new for each code and has to pass init before its
// vertices and indexes are read through trianglesOf. The winding and coverage checks then work on
// plain triangles, while ordered points let a set collect the distinct vertices in use. Codes that
// have no triangulation must be refused and leave no indexes.
struct Point {
    int x, z;
    bool operator<(const Point& o) const { return std::tie(x, z) < std::tie(o.x, o.z); }
    bool operator==(const Point& o) const = default;
};
using Triangle = std::array<Point, 3>;

// Resolves each index to its packed position, which holds x in the high byte and z in the low one:
// 0x0810 is (8, 16). Triangles keep the order and starting vertex of the index list, which the
// exact comparison for the coarsest cell relies on.
std::vector<Triangle> trianglesOf(const PatchCellGeometry& geometry) {
    const std::uint16_t* positions = nullptr;
    const std::uint16_t* indexes = nullptr;
    const unsigned int vertexCount = geometry.getVertexPositions(positions);
    const unsigned int indexCount = geometry.getIndices(indexes);
    std::vector<Triangle> triangles;
    for (unsigned int i = 0; i + 2 < indexCount; i += 3) {
        Triangle t;
        for (int k = 0; k < 3; ++k) {
            EXPECT_LT(indexes[i + k], vertexCount);
            t[k] = Point{positions[indexes[i + k]] >> 8, positions[indexes[i + k]] & 0xFF};
        }
        triangles.push_back(t);
    }
    return triangles;
}

// Twice the signed area in (x, z): negative for the winding of (0, 0), (0, 1), (1, 1).
int twiceArea(const Triangle& t) {
    // For (0, 0), (0, 1), (1, 1) this gives 0 * 1 - 1 * 1 = -1.
    return (t[1].x - t[0].x) * (t[2].z - t[0].z) - (t[1].z - t[0].z) * (t[2].x - t[0].x);
}

// Takes the same cross product against each side, so it only works for triangles of negative
// winding. The comparisons are strict: a point on an edge is in neither of the triangles that
// share it.
bool inside(const Triangle& t, double x, double z) {
    auto side = [&](const Point& a, const Point& b) { return (b.x - a.x) * (z - a.z) - (b.z - a.z) * (x - a.x); };
    return side(t[0], t[1]) < 0 && side(t[1], t[2]) < 0 && side(t[2], t[0]) < 0;
}

TEST(PatchCellGeometryTest, EveryCodeHasItsSizesWindingAndCoversTheCellOnce) {
    struct Size {
        int code;
        unsigned int vertices, indexes;
    };
    // The high byte is the vertex spacing: 0x0200 has 16 / 2 = 8 quads a side, so 9 * 9 = 81
    // vertices and 8 * 8 * 6 = 384 indexes. The low bits change the right and bottom edges: 1 and
    // 2 for a coarser neighbour, 4 and 8 for a finer one. 0x0201 drops 4 vertices and 4 triangles
    // (77, 372), and 0x0204 adds 8 of each (89, 408).
    const Size sizes[] = {{0x0100, 289, 1536}, {0x0101, 281, 1512}, {0x0102, 281, 1512}, {0x0103, 273, 1488},
        {0x0200, 81, 384}, {0x0201, 77, 372}, {0x0202, 77, 372}, {0x0203, 73, 360}, {0x0204, 89, 408},
        {0x0208, 89, 408}, {0x020c, 97, 432}, {0x0206, 85, 396}, {0x0209, 85, 396}, {0x0400, 25, 96},
        {0x0401, 23, 90}, {0x0402, 23, 90}, {0x0403, 21, 84}, {0x0404, 29, 108}, {0x0408, 29, 108},
        {0x040c, 33, 120}, {0x0406, 27, 102}, {0x0409, 27, 102}, {0x0800, 9, 24}, {0x0804, 11, 30},
        {0x0808, 11, 30}, {0x080c, 13, 36}};
    // Without equal counts a newly added code could go unchecked, since the loop only walks this
    // table.
    ASSERT_EQ(PatchCellGeometry::allCodes().size(), std::size(sizes));
    for (const Size& size : sizes) {
        SCOPED_TRACE(size.code);
        PatchCellGeometry geometry;
        ASSERT_TRUE(geometry.init(size.code));
        const std::uint16_t* data = nullptr;
        EXPECT_EQ(geometry.getVertexPositions(data), size.vertices);
        EXPECT_EQ(geometry.getIndices(data), size.indexes);
        const std::vector<Triangle> triangles = trianglesOf(geometry);
        int area = 0;
        std::set<Point> used;
        for (const Triangle& t : triangles) {
            EXPECT_LT(twiceArea(t), 0);
            // Each triangle is negative, so subtracting builds a positive sum, 512 for the whole
            // cell. An overlap as large as a gap would leave this sum right, which is why the
            // sample points follow.
            area -= twiceArea(t);
            used.insert(t.begin(), t.end());
        }
        EXPECT_EQ(area, 2 * 16 * 16);
        // A position stored twice would also fail here, because the set keeps it once.
        EXPECT_EQ(used.size(), size.vertices);  // every vertex is used
        // Points off every edge (odd multiples of 1/64 plus an offset no edge slope meets) lie in
        // exactly one triangle.
        for (int i = 0; i < 64; ++i)
            for (int k = 0; k < 64; ++k) {
                // Runs from about 0.09 to 15.91, so each point is within the cell.
                const double x = (i + 0.3713) / 4, z = (k + 0.6197) / 4;
                int count = 0;
                for (const Triangle& t : triangles)
                    count += inside(t, x, z);
                // A count of 0 is a gap and 2 an overlap.
                ASSERT_EQ(count, 1) << x << "," << z;
            }
    }
}

TEST(PatchCellGeometryTest, TheCoarsestCellIsTwoByTwoQuadsOfAlternatingDiagonals) {
    PatchCellGeometry geometry;
    ASSERT_TRUE(geometry.init(0x0800));
    // The order of triangles and of their vertices counts here, not just the shapes. The four
    // diagonals all meet in the middle vertex (8, 8).
    const std::vector<Triangle> expected{{{{0, 0}, {0, 8}, {8, 8}}}, {{{8, 8}, {8, 0}, {0, 0}}},
        {{{8, 0}, {8, 8}, {16, 0}}}, {{{8, 8}, {16, 8}, {16, 0}}}, {{{0, 8}, {0, 16}, {8, 8}}},
        {{{0, 16}, {8, 16}, {8, 8}}}, {{{8, 8}, {8, 16}, {16, 16}}}, {{{16, 16}, {16, 8}, {8, 8}}}};
    EXPECT_EQ(trianglesOf(geometry), expected);
}

TEST(PatchCellGeometryTest, StitchedEdgesUseOrSkipTheEdgeVertices) {
    struct Case {
        int code;
        std::vector<Point> present, absent;
    };
    // Spacing and edge bits decide which vertices to expect. 0x0209 has spacing 2, a coarser right
    // edge that loses z = 2 and 14, and a finer bottom edge that gains x = 1 and 15.
    const Case cases[] = {
        {0x0804, {{16, 4}, {16, 12}}, {}},             // a finer right neighbour's extra vertices
        {0x0808, {{4, 16}, {12, 16}}, {}},             // a finer bottom neighbour's
        {0x0401, {}, {{16, 4}, {16, 12}}},             // a coarser right neighbour has no vertex there
        {0x0402, {}, {{4, 16}, {12, 16}}},
        {0x0209, {{1, 16}, {15, 16}}, {{16, 2}, {16, 14}}},
    };
    for (const Case& c : cases) {
        PatchCellGeometry geometry;
        ASSERT_TRUE(geometry.init(c.code));
        std::set<Point> used;
        for (const Triangle& t : trianglesOf(geometry))
            used.insert(t.begin(), t.end());
        for (const Point& p : c.present)
            EXPECT_TRUE(used.count(p)) << c.code << ": " << p.x << "," << p.z;
        for (const Point& p : c.absent)
            EXPECT_FALSE(used.count(p)) << c.code << ": " << p.x << "," << p.z;
    }
    // Both edges coarser: the corner quad keeps neither of its own triangles.
    PatchCellGeometry corner;
    // With spacing 4 the corner quad runs from (12, 12) to (16, 16), and both (16, 12) and (12,
    // 16) are dropped by the stitching.
    ASSERT_TRUE(corner.init(0x0403));
    for (const Triangle& t : trianglesOf(corner)) {
        std::set<Point> corners(t.begin(), t.end());
        // Compared as sets, so a triangle is recognised whichever vertex it starts with.
        EXPECT_NE(corners, (std::set<Point>{{12, 12}, {12, 16}, {16, 16}}));
        EXPECT_NE(corners, (std::set<Point>{{12, 12}, {16, 16}, {16, 12}}));
    }
    // 84 indexes make 28 triangles, 4 fewer than the 32 of the unstitched cell.
    EXPECT_EQ(trianglesOf(corner).size(), 28u);
}

TEST(PatchCellGeometryTest, ACodeThatDoesNotExistBuildsNothing) {
    // Refused are spacings outside 1 to 8 (0 and 0x1000), a finer neighbour for the finest cell
    // (0x0104), a coarser one for the coarsest (0x0801), and edges marked coarser and finer at
    // once (0x0105, 0x020f).
    for (int code : {0, 0x0104, 0x0801, 0x0105, 0x1000, 0x020f}) {
        PatchCellGeometry geometry;
        EXPECT_FALSE(geometry.init(code)) << code;
        const std::uint16_t* data = nullptr;
        EXPECT_EQ(geometry.getIndices(data), 0u);
    }
}

}  // namespace
}  // namespace quor::tal2::geom
