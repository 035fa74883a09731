/*
 * Checks the conversions between quaternions and 4x4 matrices, and the blend between two
 * rotations. Rotations are compared as matrices or through expectSameRotation, since a quaternion
 * and its negative give equal matrices but unequal components. The last slerp case compares
 * components with their signs.
 */
#include "core/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/core/MathTestSupport.h"

namespace quor::tal2 {
namespace {

using test::expectMatNear;
using test::rotation;

Mat4 toMatrix(const Quat& q)
{
    Mat4 m;
    q.toMat(m);
    return m;
}

void expectSameRotation(const Quat& a, const Quat& b, float tolerance = 1e-5f)
{
    const float sign = a.dot(b) < 0 ? -1.0f : 1.0f;  // q and -q are the same rotation
    EXPECT_NEAR(a.x, sign * b.x, tolerance);
    EXPECT_NEAR(a.y, sign * b.y, tolerance);
    EXPECT_NEAR(a.z, sign * b.z, tolerance);
    EXPECT_NEAR(a.w, sign * b.w, tolerance);
}

TEST(Quaternion, IdentityAndScaledIdentity)
{
    const Quat q;
    EXPECT_EQ(q.w, 1.0f);
    EXPECT_EQ(q.x, 0.0f);
    expectMatNear(toMatrix(q), Mat4::getIdentity(), 0);
    expectMatNear(toMatrix(Quat(0, 0, 0, 2)), Mat4::getIdentity(), 0);
}

TEST(Quaternion, ToMatWritesTheWholeMatrix)
{
    Mat4 m;
    // Fills the matrix with a value the identity does not hold, so an element that toMat leaves
    // unwritten shows as 9.
    for (int i = 0; i < 16; ++i)
        m(i) = 9;
    Quat(0, 0, 0, 1).toMat(m);
    expectMatNear(m, Mat4::getIdentity(), 0);
}

TEST(Quaternion, MatrixRoundTrips)
{
    // Positive and non-positive traces, including half turns about each axis.
    const Vec3 cases[] = {Vec3(0, 0, 0),   Vec3(30, 20, 10),  Vec3(-150, 40, 100), Vec3(180, 0, 0),
                          Vec3(0, 0, 180), Vec3(90, 0, 180),  Vec3(170, -60, -120), Vec3(0, 60, 175)};
    for (const Vec3& angles : cases) {
        // A half turn such as (180, 0, 0) has w = cos 90° = 0, so a conversion that divides by w
        // fails on it.
        const Mat4 m = rotation(angles.x, angles.y, angles.z);
        const Quat q(m);
        EXPECT_NEAR(q.dot(q), 1.0f, 1e-5f);
        expectMatNear(toMatrix(q), m, 1e-5f);
        Quat back;
        back.fromMat(toMatrix(q));
        expectSameRotation(back, q);
    }
    Mat4 halfTurnX;
    setRotateXDeg(halfTurnX, 180);
    expectMatNear(toMatrix(Quat(halfTurnX)), halfTurnX, 1e-5f);
}

TEST(Quaternion, SlerpFollowsTheShorterArc)
{
    Mat4 quarter;
    setRotateZDeg(quarter, 90);
    Mat4 eighth;
    setRotateZDeg(eighth, 45);
    const Quat from;
    const Quat to(quarter);

    Quat q;
    q.slerp(from, to, 0);
    expectSameRotation(q, from);
    q.slerp(from, to, 1);
    expectSameRotation(q, to);
    q.slerp(from, to, 0.5f);
    expectSameRotation(q, Quat(eighth));

    // The same rotation written as -to blends the same way.
    const Quat negated(-to.x, -to.y, -to.z, -to.w);
    // Without a sign flip, w would run from 1 to about -0.707 on the longer arc, and halfway would
    // be a 135 degree turn instead of 45.
    Quat viaNegated;
    viaNegated.slerp(from, negated, 0.5f);
    expectSameRotation(viaNegated, q);

    // Opposite quaternions are one rotation: halfway is that rotation again.
    const Quat a(0.6f, 0, 0, 0.8f);
    Quat half;
    // The dot product is -1, and equal weights on a and -a would cancel to zero. The result keeps
    // the sign of the first argument.
    half.slerp(a, Quat(-a.x, -a.y, -a.z, -a.w), 0.5f);
    EXPECT_NEAR(half.x, a.x, 1e-6f);
    EXPECT_NEAR(half.w, a.w, 1e-6f);
}

}  // namespace
}  // namespace quor::tal2
