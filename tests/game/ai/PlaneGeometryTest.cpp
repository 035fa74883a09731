// The bots' ground plane: box meetings and exits, borders counted inside, the conversions between 3D and the
// plane, and the footprint polygon of a box, upright, tilted and carried by a transform.
#include "game/ai/api/MapPos.h"
#include "game/ai/util/PlaneGeometry.h"
#include "game/ai/util/PlanePolygon.h"
#include "rend/math/BoundingBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tarvos::test::ai_plane {
namespace {

using namespace quor::tal2;

// One box to hold against the fixed box from a to b: its corners c and d, whether they meet, and
// the two points expected. The points are compared when meet is true and ignored otherwise.
struct Meeting {
    Pos2 c, d;
    bool meet;
    Pos2 out1, out2;
};

TEST(BoxIntersections, GiveTheOverlapCornersOrTheBandsCrossings) {
    const Pos2 a(0.0f, 0.0f), b(10.0f, 10.0f);
    // In the second case the band runs from y = -5 to y = 20 and so crosses both y = 0 and y = 10;
    // the pair expected is the one on the upper edge, (2, 10) and (4, 10).
    const Meeting cases[] = {
        {{5, 5}, {20, 20}, true, {5, 5}, {10, 10}},  // overlap at a corner
        {{2, -5}, {4, 20}, true, {2, 10}, {4, 10}},  // a narrow band crosses the top edge
        {{11, 0}, {20, 10}, false, {}, {}},          // apart along x
    };
    for (const Meeting& m : cases) {
        // Starts at values that no case expects, so points that were not written cannot pass.
        Pos2 out1(-1.0f, -1.0f), out2(-1.0f, -1.0f);
        EXPECT_EQ(getBoxIntersections(a, b, m.c, m.d, out1, out2), m.meet) << m.c.x;
        if (!m.meet)
            continue;
        EXPECT_EQ(out1.x, m.out1.x);
        EXPECT_EQ(out1.y, m.out1.y);
        EXPECT_EQ(out2.x, m.out2.x);
        EXPECT_EQ(out2.y, m.out2.y);
    }
}

TEST(BoxIntersection, IsWhereTheLineLeavesTheBox) {
    Pos2 out(-1.0f, -1.0f);
    // From (3, 3) straight along +y the line reaches the border at y = 10, with x unchanged.
    getIntersection(Pos2(0, 0), Pos2(10, 10), Vec2(0, 1), Pos2(3, 3), out);
    EXPECT_EQ(out.x, 3.0f);
    EXPECT_EQ(out.y, 10.0f);
    getIntersection(Pos2(0, 0), Pos2(10, 10), Vec2(-1, 0), Pos2(3, 4), out);
    EXPECT_EQ(out.x, 0.0f);
    EXPECT_EQ(out.y, 4.0f);
    // A box without width has no exit to compute: the start point (3, 3) comes back, and it is
    // really written, because out still held (0, 4) from the call before.
    getIntersection(Pos2(0, 0), Pos2(0, 10), Vec2(0, 1), Pos2(3, 3), out);
    EXPECT_EQ(out.x, 3.0f);
    EXPECT_EQ(out.y, 3.0f);
}

TEST(PlaneFunctions, BordersAreInsideAndConversionsDropTheHeight) {
    EXPECT_TRUE(insideCornerBox(Vec2(10, 5), Vec2(0, 0), Vec2(10, 10)));
    // The results fit a box with a corner at (0, 0) and its centre at (5, 5), which therefore
    // reaches to (10, 10): y = 10 is still inside and x = 10.5 is not.
    EXPECT_TRUE(insideCentreBox(Vec2(0, 10), Vec2(0, 0), Vec2(5, 5)));
    EXPECT_FALSE(insideCentreBox(Vec2(10.5f, 5), Vec2(0, 0), Vec2(5, 5)));
    Vec2 normal;
    // The normal is both returned and stored in the second argument; (1, 0) gives (0, -1), and its
    // length is kept.
    EXPECT_EQ(getNormal(Vec2(1, 0), normal).x, 0.0f);
    EXPECT_EQ(normal.y, -1.0f);
    Vec2 centre;
    // The result is the middle argument, between the two corners: (0, 2) and (4, 6) give (2, 4).
    getBoxCentre(Vec2(0, 2), centre, Vec2(4, 6));
    EXPECT_EQ(centre.x, 2.0f);
    EXPECT_EQ(centre.y, 4.0f);
    Pos3 back;
    // The plane's y becomes z in space, and the height is set to 0.
    pos2ToPos3XZ(Pos2(1, 2), back);
    EXPECT_EQ(back.y, 0.0f);
    EXPECT_EQ(back.z, 2.0f);
    Pos2 flat;
    pos3ToPos2XZ(Pos3(1, 7, 3), flat);
    EXPECT_EQ(flat.y, 3.0f);
    // The heights 5 and -9 do not count: the legs 3 and 4 alone give 5.
    EXPECT_EQ(distXZ(Vec3(0, 5, 0), Vec3(3, -9, 4)), 5.0f);
    Pos2 cell;
    mapPosToPos2XZ(quor::gw::ai::MapPos(4, 9, 6), cell);
    EXPECT_EQ(cell.x, 4.0f);
    EXPECT_EQ(cell.y, 6.0f);
}

std::vector<Vec2> verticesOf(const PlanePolygon& polygon) {
    return {polygon.getVertices().begin(), polygon.getVertices().end()};
}

// Builds the box by way of a local box, which is the form its initialiser takes.
BoundingBox boxOf(Vec3 min, Vec3 max) {
    LocalBoundingBox local;
    local.mMin = min;
    local.mMax = max;
    BoundingBox box;
    box.initWithLocalBoundingBox(local);
    return box;
}

TEST(PlanePolygon, AnUprightBoxGivesItsBottomRectangle) {
    const BoundingBox box = boxOf(Vec3(1, 0, 2), Vec3(4, 3, 8));
    const PlanePolygon polygon(&box, Mat4::getIdentity());
    const std::vector<Vec2> v = verticesOf(polygon);
    ASSERT_EQ(v.size(), 4u);
    // The order matters as well as the corners: from the lowest x and z along x first, then along
    // z, and back.
    const float expected[4][2] = {{1, 2}, {4, 2}, {4, 8}, {1, 8}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v[static_cast<size_t>(i)].x, expected[i][0]) << i;
        EXPECT_EQ(v[static_cast<size_t>(i)].y, expected[i][1]) << i;
    }
    // The identity carries a copy; a translation moves every vertex in x and z.
    std::unique_ptr<PlanePolygon> copy(polygon.fromTransform(Mat4::getIdentity()));
    EXPECT_EQ(verticesOf(*copy).size(), 4u);
    EXPECT_EQ(verticesOf(*copy)[2].x, 4.0f);
    Mat4 moved = Mat4::getIdentity();
    // The translation sits in row 3, with x in column 0 and z in column 2, so the first vertex (1,
    // 2) moves to (11, 1).
    moved(3, 0) = 10.0f;
    moved(3, 2) = -1.0f;
    // fromTransform gives back a new polygon that the caller must delete, hence the unique_ptr;
    // the source polygon is const and stays as it was.
    std::unique_ptr<PlanePolygon> shifted(polygon.fromTransform(moved));
    EXPECT_EQ(verticesOf(*shifted)[0].x, 11.0f);
    EXPECT_EQ(verticesOf(*shifted)[0].y, 1.0f);
}

TEST(PlanePolygon, ATiltedBoxWithoutALowestFaceGivesFourOrigins) {
    const BoundingBox box = boxOf(Vec3(0, 0, 0), Vec3(2, 2, 2));
    // Rows turning the box about x by 45 degrees: its lowest corners form an edge pair, not a face.
    Mat4 tilt = Mat4::getIdentity();
    const float h = 0.70710678f;
    tilt(1, 1) = h;
    tilt(1, 2) = h;
    tilt(2, 1) = -h;
    tilt(2, 2) = h;
    // With these entries set too, a corner's height is h * (x + y - z). Corner (0, 0, 2) is lowest
    // at about -1.41 and three others tie at 0, so no four corners share the lowest height.
    tilt(0, 0) = h;
    tilt(0, 1) = h;
    tilt(1, 0) = -h;
    const PlanePolygon polygon(&box, tilt);
    const std::vector<Vec2> v = verticesOf(polygon);
    // The count is still four, so the size does not tell this case from a real footprint; the
    // coordinates do.
    ASSERT_EQ(v.size(), 4u);
    for (const Vec2& vertex : v) {
        EXPECT_EQ(vertex.x, 0.0f);
        EXPECT_EQ(vertex.y, 0.0f);
    }
}

}  // namespace
}  // namespace tarvos::test::ai_plane
