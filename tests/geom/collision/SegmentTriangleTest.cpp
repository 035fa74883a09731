// The face test and the planar rotation.
#include "geom/collision/SegmentTriangle.h"
#include "tests/support/ExpectNear.h"

#include <gtest/gtest.h>

namespace quor::tal2::geom {
namespace {

using tarvos::test::expectNear;

struct FaceCase {
    const char* what;
    Vec3 a, b, c, n, start, end;
    bool hit;
    Vec3 point;
    float depth, distance;
};

const Vec3 kA(-1, 0, -1), kB(1, 0, -1), kC(0, 0, 1), kUp(0, 1, 0);
// A triangle lying in y = 0, tested with normals that are not its own: the normal alone picks the
// coordinate plane of the containment test.
const Vec3 kFlatA(0, 0, 0), kFlatB(1, 0, 0), kFlatC(0, 0, 1);

TEST(SegmentTriangle, FaceTestTable) {
    const FaceCase cases[] = {
        {"down through the middle", kA, kB, kC, kUp, Vec3(0, 1, 0), Vec3(0, -1, 0), true, Vec3(0, 0, 0), -1, -1},
        {"corners in the other order", kC, kB, kA, kUp, Vec3(0, 1, 0), Vec3(0, -1, 0), true, Vec3(0, 0, 0), -1, -1},
        {"from below", kA, kB, kC, kUp, Vec3(0, -1, 0), Vec3(0, 1, 0), false, {}, 0, 0},
        {"lying in the plane", kA, kB, kC, kUp, Vec3(-0.5f, 0, 0), Vec3(0.5f, 0, 0), false, {}, 0, 0},
        {"ending on the plane", kA, kB, kC, kUp, Vec3(0, 2, 0), Vec3(0, 0, 0), true, Vec3(0, 0, 0), 0, 0},
        {"stopping short of the plane", kA, kB, kC, kUp, Vec3(0, 2, 0), Vec3(0, 0.5f, 0), false, {}, 0, 0},
        {"through an edge", kA, kB, kC, kUp, Vec3(0, 1, -1), Vec3(0, -3, -1), true, Vec3(0, 0, -1), -3, -3},
        {"through a corner", kA, kB, kC, kUp, Vec3(1, 1, -1), Vec3(1, -1, -1), true, Vec3(1, 0, -1), -1, -1},
        {"beside the triangle", kA, kB, kC, kUp, Vec3(2, 1, 0), Vec3(2, -1, 0), false, {}, 0, 0},
        {"beside, other order", kC, kB, kA, kUp, Vec3(2, 1, 0), Vec3(2, -1, 0), false, {}, 0, 0},
        // On the line through an edge but beyond its end: outside, whatever the corners' order.
        {"on an edge's line, beyond it", kA, kB, kC, kUp, Vec3(3, 1, -1), Vec3(3, -1, -1), false, {}, 0, 0},
        {"on an edge's line, other order", kC, kB, kA, kUp, Vec3(-3, 1, -1), Vec3(-3, -1, -1), false, {}, 0, 0},
        {"on another edge's line", kA, kB, kC, kUp, Vec3(-1, 1, 3), Vec3(-1, -1, 3), false, {}, 0, 0},
        {"no length", kA, kB, kC, kUp, Vec3(0, 0, 0), Vec3(0, 0, 0), false, {}, 0, 0},
        // |n.y| below 0.7 and |n.z| above 0.3: containment in x-y, where the flat triangle has no area
        // left and the point falls outside.
        {"x-y plane", kFlatA, kFlatB, kFlatC, Vec3(0.6f, 0.6f, 0.53f), Vec3(0.2f, 1, 0.2f), Vec3(0.2f, -1, 0.2f), false,
            {}, 0, 0},
        // |n.y| of 0.7 or more: containment in x-z, where the point lies inside.
        {"x-z plane", kFlatA, kFlatB, kFlatC, Vec3(0.6f, 0.72f, 0.35f), Vec3(0.2f, 1, 0.2f), Vec3(0.2f, -1, 0.2f), true,
            Vec3(0.2f, -(0.6f * 0.2f + 0.35f * 0.2f) / 0.72f, 0.2f), 0.6f * 0.2f - 0.72f + 0.35f * 0.2f,
            -1 + (0.6f * 0.2f + 0.35f * 0.2f) / 0.72f},
        // Neither: containment in y-z, the triangle standing in x = 0.
        {"y-z plane", Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(1, 0.25f, 0.25f),
            Vec3(-1, 0.25f, 0.25f), true, Vec3(0, 0.25f, 0.25f), -1, -1},
    };
    for (const FaceCase& c : cases) {
        Vec3 point(9, 9, 9);
        float depth = 9, distance = 9;
        const bool hit = checkFaceAndEdgeCollision(c.a, c.b, c.c, c.n, c.start, c.end, point, depth, distance, false);
        EXPECT_EQ(hit, c.hit) << c.what;
        if (hit && c.hit) {
            expectNear(point, c.point, 1e-5f, c.what);
            EXPECT_NEAR(depth, c.depth, 1e-5f) << c.what;
            EXPECT_NEAR(distance, c.distance, 1e-5f) << c.what;
        }
    }
}

TEST(SegmentTriangle, RotateXYUsesTheColumnsAndKeepsZ) {
    Vec3 r(7, 7, 7);
    rotateXY(Mat4::getIdentity(), Vec3(1, 2, 3), r);
    expectNear(r, Vec3(1, 2, 7));

    // Rows are the axes: x -> (0, 1, 0), y -> (-1, 0, 0), z -> (0, 0, 1); the translation is ignored.
    Mat4 m(Vec3(0, 1, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1));
    m[3] = Mat4::Row(50, 60, 70, 1);
    m(2, 0) = 0.5f;
    m(2, 1) = 0.25f;
    rotateXY(m, Vec3(1, 2, 4), r);
    expectNear(r, Vec3(1 * 0 + 2 * -1 + 4 * 0.5f, 1 * 1 + 2 * 0 + 4 * 0.25f, 7));
}

}  // namespace
}  // namespace quor::tal2::geom
