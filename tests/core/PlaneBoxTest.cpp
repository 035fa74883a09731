/*
 * Checks signed distances to a plane, the transform of a plane by a matrix, and the corners,
 * centre and radii of an axis-aligned box. A plane is a normal and an offset d, with distance
 * normal * point + d. A box hands out its minimum and maximum by reference, and its radii are
 * brought up to date by a separate call to calcRadius.
 */
#include "core/BoundingBox.h"
#include "core/Plane.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/core/MathTestSupport.h"

namespace quor::tal2 {
namespace {

using test::expectVecNear;
using test::translation;

TEST(Plane, SignedDistance)
{
    const BasePlane3<float> plane(Vec3(0, 1, 0), -2);  // y = 2
    // With d = -2 the distance is y - 2, so it is negative on the side the normal points away
    // from: -1 - 2 = -3.
    EXPECT_EQ(plane.distanceToPoint(Vec3(5, 2, -3)), 0.0f);
    EXPECT_EQ(plane.distanceToPoint(Vec3(0, 5, 0)), 3.0f);
    EXPECT_EQ(plane.distanceToPoint(Vec3(0, -1, 0)), -3.0f);
}

TEST(Plane, TransformMovesAndTurnsThePlane)
{
    BasePlane3<float> moved;
    moved.transform(BasePlane3<float>(Vec3(0, 1, 0), 0), translation(0, 5, 0));
    expectVecNear(moved.normal, Vec3(0, 1, 0));
    // The plane y = 0 moved up by 5 is y = 5, which puts -5 in d.
    EXPECT_FLOAT_EQ(moved.d, -5);

    Mat4 turn;
    setRotateZDeg(turn, 90);  // x -> -y
    BasePlane3<float> turned;
    turned.transform(BasePlane3<float>(Vec3(1, 0, 0), -2), turn);  // x = 2
    expectVecNear(turned.normal, Vec3(0, -1, 0));
    // The point (2, 0, 0) of the old plane turns to (0, -2, 0) and must lie on the new one; one
    // unit further along the normal gives 1.
    EXPECT_NEAR(turned.distanceToPoint(Vec3(0, -2, 0)), 0.0f, 1e-6f);
    EXPECT_NEAR(turned.distanceToPoint(Vec3(0, -3, 0)), 1.0f, 1e-6f);

    BasePlane3<float> self(Vec3(1, 0, 0), -2);
    // Source and target are the same object here, so the result must not depend on fields already
    // overwritten.
    self.transform(self, turn);
    expectVecNear(self.normal, turned.normal, 0);
    EXPECT_EQ(self.d, turned.d);
}

TEST(BoundingBox, NewBoxIsEmptyAndStale)
{
    const LocalBoundingBox box;
    expectVecNear(box.getMin(), Vec3(0, 0, 0), 0);
    expectVecNear(box.getMax(), Vec3(0, 0, 0), 0);
    EXPECT_TRUE(box.mRadiiStale);
}

TEST(BoundingBox, Corners)
{
    LocalBoundingBox box;
    box.getMin() = Vec3(-1, -2, -3);
    box.getMax() = Vec3(1, 2, 3);
    struct Case {
        int index;
        Vec3 corner;
    };
    // The index is read as bits: 4 takes the maximum of x, 2 that of y, 1 that of z. Indices
    // outside 0 to 7 give (0, 0, 0).
    const Case cases[] = {{0, Vec3(-1, -2, -3)}, {1, Vec3(-1, -2, 3)}, {2, Vec3(-1, 2, -3)}, {4, Vec3(1, -2, -3)},
                          {7, Vec3(1, 2, 3)},    {8, Vec3(0, 0, 0)},   {-1, Vec3(0, 0, 0)}};
    for (const Case& c : cases)
        expectVecNear(box.getCorner(c.index), c.corner, 0);
    expectVecNear(box.getCenter(), Vec3(0, 0, 0), 0);
}

TEST(BoundingBox, RadiiAboutOriginAndCentre)
{
    struct Case {
        Vec3 min, max;
        float radius, centerRadius;
    };
    // The first radius reaches the corner farthest from the origin, the second is half the
    // diagonal. The box from 1 to 3 gives sqrt(27) and sqrt(3); a box shrunk to a point still has
    // a radius about the origin.
    const Case cases[] = {
        {Vec3(-1, -2, -3), Vec3(1, 2, 3), std::sqrt(14.0f), std::sqrt(14.0f)},
        {Vec3(1, 1, 1), Vec3(3, 3, 3), std::sqrt(27.0f), std::sqrt(3.0f)},
        {Vec3(2, 2, 2), Vec3(2, 2, 2), std::sqrt(12.0f), 0.0f},
    };
    for (const Case& c : cases) {
        LocalBoundingBox box;
        box.getMin() = c.min;
        box.getMax() = c.max;
        box.calcRadius();
        EXPECT_FLOAT_EQ(box.mRadius, c.radius);
        EXPECT_FLOAT_EQ(box.mCenterRadius, c.centerRadius);
        EXPECT_FALSE(box.mRadiiStale);
    }
}

}  // namespace
}  // namespace quor::tal2
