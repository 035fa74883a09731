/*
 * Checks how a view frustum sorts points and boxes against its six planes. A frustum is first
 * given its shape, perspective or orthographic, and then placed by a transformation, from which
 * its world planes follow; points are asked for an outcode with one bit per plane they lie outside
 * of. Corner points and the bounding sphere are compared with values worked out by hand. Boxes are
 * built from a local minimum and maximum and tested against the same planes.
 */
#include "rend/math/BoundingBox.h"
#include "rend/math/Frustum.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace quor::tal2;

// Gives a frustum at the origin looking along +z. The identity transformation is applied after the
// shape is set, because the outcodes are taken against the world planes.
Frustum perspective(float fov = 1.0f, float aspect = 0.75f, float nearDist = 1.0f, float farDist = 100.0f) {
    Frustum frustum;
    frustum.setupFrustum(fov, aspect, nearDist, farDist);
    frustum.transform(Mat4::getIdentity());
    return frustum;
}

TEST(Frustum, OutcodesMarkThePlanesAPointLiesOutsideOf) {
    const Frustum frustum = perspective();
    EXPECT_EQ(frustum.getOutcode(Vec3(0, 0, 50.5f)), 0u);
    EXPECT_EQ(frustum.getOutcode(Vec3(0, 0, 1)), 0u);  // on the near plane
    EXPECT_EQ(frustum.getOutcode(Vec3(0, 0, 0.5f)), 1u << FPNear);
    EXPECT_EQ(frustum.getOutcode(Vec3(0, 0, 200)), 1u << FPFar);
    EXPECT_EQ(frustum.getOutcode(Vec3(-500, 0, 50)), 1u << FPLeft);
    EXPECT_EQ(frustum.getOutcode(Vec3(500, 500, 50)), (1u << FPRight) | (1u << FPTop));
    EXPECT_EQ(frustum.getOutcode(Vec3(0, -500, 50)), 1u << FPBottom);
}

TEST(Frustum, TheWorldPlanesFollowTheTransformation) {
    Frustum frustum;
    frustum.setupFrustum(1.0f, 0.75f, 1.0f, 100.0f);
    Mat4 m;
    // Looking along world -x from (10, 0, 0).
    m.set(Vec3(0, 0, 1), Vec3(0, 1, 0), Vec3(-1, 0, 0), Vec3(10, 0, 0));
    frustum.transform(m);
    EXPECT_EQ(frustum.getPosition(), Vec3(10, 0, 0));
    // The viewer stands at x = 10 and looks towards -x, so a point's depth is 10 - x: here 50, at
    // 9.5 only 0.5 and so before the near plane, and at -90 exactly the far distance of 100.
    EXPECT_EQ(frustum.getOutcode(Vec3(-40, 0, 0)), 0u);
    EXPECT_EQ(frustum.getOutcode(Vec3(9.5f, 0, 0)), 1u << FPNear);
    EXPECT_NEAR(frustum.getPlane(FPFar).distanceToPoint(Vec3(-90, 0, 0)), 0.0f, 1e-4f);
}

TEST(Frustum, NearAndFarMoveOnlyForPositiveDistancesAndSurviveANewFieldOfView) {
    Frustum frustum;
    frustum.setupFrustum(1.0f, 0.75f, 2.0f, 50.0f);
    frustum.setNearDist(0);
    frustum.setFarDist(-3);
    EXPECT_EQ(frustum.getNearDist(), 2.0f);
    EXPECT_EQ(frustum.getFarDist(), 50.0f);
    frustum.setFarDist(80);
    // Changing the field of view must keep the distances set before it, the later far distance of
    // 80 included.
    frustum.setFov(1.5f, 1.0f);
    EXPECT_EQ(frustum.getNearDist(), 2.0f);
    EXPECT_EQ(frustum.getFarDist(), 80.0f);
    frustum.transform(Mat4::getIdentity());
    // Depth 79 is inside only because the far plane moved from 50 to 80.
    EXPECT_EQ(frustum.getOutcode(Vec3(0, 0, 79)), 0u);
}

TEST(Frustum, OrthographicCornersAndBoundingSphere) {
    Frustum frustum;
    frustum.setupOrtho(2, 2, 1, 10);
    frustum.transform(Mat4::getIdentity());
    Vec3 centre;
    float radius;
    frustum.calculateBoundingSphere(centre, radius);
    EXPECT_EQ(frustum.getWorldPoint(0), Vec3(1, 1, 1));  // x = near * 0 - (-1)
    EXPECT_EQ(frustum.getWorldPoint(7), Vec3(-1, -1, 10));
    EXPECT_NEAR(centre.x, 0, 1e-6f);
    EXPECT_NEAR(centre.z, 5.5f, 1e-6f);
    // The half extents are 1, 1 and (10 - 1) / 2 = 4.5, whose square is 20.25.
    EXPECT_NEAR(radius, std::sqrt(1 + 1 + 20.25f), 1e-5f);
}

TEST(Frustum, PerspectiveCornersUseTheSineOfTheHalfAngles) {
    // 60 degrees at aspect 0.75: the horizontal half-angle is 30 / 0.75 = 40 degrees.
    Frustum frustum = perspective(60.0f * 3.14159265f / 180, 0.75f, 1.0f, 100.0f);
    frustum.calculatePoints();
    // Corner 4 is on the far plane. The sine gives about 64.3 here, where the tangent would give
    // 83.9.
    EXPECT_NEAR(std::fabs(frustum.getWorldPoint(4).x), 100 * std::sin(40.0f * 3.14159265f / 180), 1e-3f);
    EXPECT_NEAR(std::fabs(frustum.getWorldPoint(4).y), 100 * std::sin(30.0f * 3.14159265f / 180), 1e-3f);
}

TEST(BoundingBox, OnlyABoxWhollyOutsideOnePlaneIsOutside) {
    const Frustum frustum = perspective();
    auto box = [](Vec3 min, Vec3 max) {
        LocalBoundingBox local;
        local.mMin = min;
        local.mMax = max;
        BoundingBox result;
        result.initWithLocalBoundingBox(local);
        return result;
    };
    EXPECT_TRUE(box(Vec3(-1, -1, 40), Vec3(1, 1, 42)).inside(frustum));
    EXPECT_TRUE(box(Vec3(-1, -1, 90), Vec3(1, 1, 120)).inside(frustum));  // straddles the far plane
    EXPECT_FALSE(box(Vec3(-1, -1, 101), Vec3(1, 1, 120)).inside(frustum));
    // The near corners lie outside the near and left planes, the far ones outside the far plane only.
    EXPECT_TRUE(box(Vec3(-300, 0, -5), Vec3(-200, 1, 400)).inside(frustum));

    // A box of no size keeps its one point as both minimum and maximum.
    BoundingBox point = box(Vec3(3, 4, 5), Vec3(3, 4, 5));
    EXPECT_EQ(point.getMin(), Vec3(3, 4, 5));
    EXPECT_EQ(point.getMax(), Vec3(3, 4, 5));

    BoundingBox moved = box(Vec3(0, 0, 0), Vec3(1, 2, 3));
    Mat4 m = Mat4::getIdentity();
    m.at(3) = Vec3(10, 0, 0);
    moved.transform(m);
    EXPECT_EQ(moved.getMin(), Vec3(10, 0, 0));
    EXPECT_EQ(moved.getMax(), Vec3(11, 2, 3));
    EXPECT_EQ(moved.getCorner(5), Vec3(11, 0, 3));
}

}  // namespace
