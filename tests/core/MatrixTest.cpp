/*
 * Checks the 4x4 matrix and its rotation helpers against results worked out by hand. The expected
 * numbers rest on one convention: points are row vectors, rows 0 to 2 are the right, up and
 * forward axes, row 3 is the translation, and a product applies its left factor first. Euler
 * angles are yaw, pitch and roll in degrees. Computed values are compared within a tolerance,
 * while memcmp or a tolerance of 0 marks what an operation has to leave as it was or reproduce
 * exactly.
 */
#include "core/Matrix4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "tests/core/MathTestSupport.h"

namespace quor::tal2 {
namespace {

using test::expectMatNear;
using test::rotation;
using test::expectVecNear;
using test::transformed;
using test::translation;

// A full 4x4 product, independent of the affine one under test.
Mat4 fullProduct(const Mat4& a, const Mat4& b)
{
    Mat4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r(i, j) = a(i, 0) * b(0, j) + a(i, 1) * b(1, j) + a(i, 2) * b(2, j) + a(i, 3) * b(3, j);
    return r;
}

TEST(Matrix, LayoutAndAccess)
{
    Mat4 m;
    for (int i = 0; i < 16; ++i)
        m(i) = static_cast<float>(i);
    // Elements lie row by row: (1, 2) is index 1 * 4 + 2 = 6.
    EXPECT_EQ(m(1, 2), 6.0f);
    EXPECT_EQ(m[3].w, 15.0f);
    EXPECT_EQ(m.at(2).z, 10.0f);
    m.at(3) = Vec3(-1, -2, -3);  // the axis view writes the row's first three elements only
    EXPECT_EQ(m(12), -1.0f);
    EXPECT_EQ(m(14), -3.0f);
    EXPECT_EQ(m(15), 15.0f);

    const auto& identity = Mat4::getIdentity();
    EXPECT_EQ(&identity, &Mat4::getIdentity());
    Mat4 expected(Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1));
    // Comparing bytes also shows that the three-axis constructor fills in row 3 and column 3, and
    // it would notice a negative zero.
    EXPECT_EQ(std::memcmp(&identity, &expected, sizeof(Mat4)), 0);
}

TEST(Matrix, PointsAreRowVectors)
{
    Mat4 m;
    // The turning senses differ: 90 degrees about z takes x to -y, whereas the x turn takes y to z
    // and the y turn takes z to x.
    setRotateZDeg(m, 90);
    expectVecNear(transformed(m, Pos3(1, 0, 0)), Vec3(0, -1, 0));
    setRotateXDeg(m, 90);
    expectVecNear(transformed(m, Pos3(0, 1, 0)), Vec3(0, 0, 1));
    setRotateYDeg(m, 90);
    expectVecNear(transformed(m, Pos3(0, 0, 1)), Vec3(1, 0, 0));

    Mat4 t = translation(5, 6, 7);
    t.at(0) = Vec3(0, 1, 0);  // right axis now points up
    // The point gives 2 * row 0 + row 3 = (0, 2, 0) + (5, 6, 7) = (5, 8, 7).
    expectVecNear(transformed(t, Pos3(2, 0, 0)), Vec3(5, 8, 7));
    Vec3 direction;
    t.rotateVec(Vec3(2, 0, 0), direction);  // no translation for directions
    expectVecNear(direction, Vec3(0, 2, 0));
}

TEST(Matrix, ProductAppliesTheLeftFactorFirst)
{
    const Mat4 move = translation(1, 0, 0);
    Mat4 turn;
    setRotateZDeg(turn, 90);

    Mat4 moveThenTurn;
    moveThenTurn.mult(move, turn);
    // The origin is moved to (1, 0, 0) and then turned to (0, -1, 0). In the other order the turn
    // leaves the origin alone and only the move shows.
    expectVecNear(transformed(moveThenTurn, Pos3(0, 0, 0)), Vec3(0, -1, 0));
    Mat4 turnThenMove;
    turnThenMove.mult(turn, move);
    expectVecNear(transformed(turnThenMove, Pos3(0, 0, 0)), Vec3(1, 0, 0));

    // Column 3 of the inputs is ignored and comes out as (0, 0, 0, 1).
    Mat4 odd = move;
    odd(3) = 5;
    odd(15) = 7;
    Mat4 r;
    r.mult(odd, turn);
    expectMatNear(r, moveThenTurn);

    // The one-argument form may read from the matrix it writes.
    Mat4 inPlace = move;
    inPlace.mult(turn);
    expectMatNear(inPlace, moveThenTurn);
}

TEST(Matrix, RotMultTouchesOnlyTheRotation)
{
    Mat4 m = translation(1, 2, 3);
    m(7) = 4;  // column 3 of row 1
    Mat4 turn;
    setRotateZDeg(turn, 90);
    // This translation must not leak into m, so it differs from every value m holds.
    turn.at(3) = Vec3(9, 9, 9);
    m.rotMult(turn);
    expectVecNear(m.at(0), Vec3(0, -1, 0));
    expectVecNear(m.at(1), Vec3(1, 0, 0));
    EXPECT_EQ(m(7), 4.0f);
    expectVecNear(m.at(3), Vec3(1, 2, 3), 0);

    Mat4 z = translation(1, 2, 3);
    rotateZDeg(z, 90);
    // Clears the marker set above, so that the whole matrices can be compared and rotateZDeg is
    // held to the same result as rotMult.
    m(7) = 0;
    expectMatNear(z, m);
}

TEST(Matrix, SetRotationBuildsTheAxesFromYawPitchRoll)
{
    const Mat4 m = rotation(90, 0, 0);
    expectVecNear(m.at(0), Vec3(0, 0, -1));
    expectVecNear(m.at(1), Vec3(0, 1, 0));
    expectVecNear(m.at(2), Vec3(1, 0, 0));

    // Pitch turns about the right axis, roll about the forward axis, each after the previous turn.
    const Mat4 pitched = rotation(0, 90, 0);
    expectVecNear(pitched.at(0), Vec3(1, 0, 0));
    expectVecNear(pitched.at(2), Vec3(0, -1, 0));
    const Mat4 rolled = rotation(0, 0, 90);
    expectVecNear(rolled.at(2), Vec3(0, 0, 1));
    expectVecNear(rolled.at(0), Vec3(0, 1, 0));

    Mat4 placed = translation(4, 5, 6);
    setRotation(placed, Vec3(30, 20, 10));
    // setRotation replaces the three axes only; the translation must stay exactly as it was.
    expectVecNear(placed.at(3), Vec3(4, 5, 6), 0);
    EXPECT_EQ(placed(15), 1.0f);
}

TEST(Matrix, ZeroAnglesChangeNothing)
{
    Mat4 m = rotation(12, 34, 56);
    m.at(3) = Vec3(1, 2, 3);
    const Mat4 before = m;
    yaw(m, 0);
    pitch(m, 0);
    roll(m, 0);
    // A zero axis has no direction and cannot be normalized, so the zero angle has to be enough to
    // leave m alone, bit for bit.
    rotateAboutLine(m, Vec3(0, 0, 0), 0);
    EXPECT_EQ(std::memcmp(&m, &before, sizeof(Mat4)), 0);
}

TEST(Matrix, RotationAboutTheMainAxesMatchesTheAxisRotations)
{
    const float angle = 37.0f;
    Mat4 x, y, z;
    setRotateXDeg(x, angle);
    setRotateYDeg(y, angle);
    setRotateZDeg(z, -angle);  // setRotateZDeg turns the other way round its axis than X and Y
    Mat4 m;
    expectMatNear(setRotateAboutLine(m, angle, Vec3(1, 0, 0)), x);
    expectMatNear(setRotateAboutLine(m, angle, Vec3(0, 1, 0)), y);
    // The length of 5 must not matter: the axis counts only by its direction.
    expectMatNear(setRotateAboutLine(m, angle, Vec3(0, 0, 5)), z);
}

TEST(Matrix, RotationAboutAnAxis)
{
    const Vec3 axis(1, 2, -2);  // length 3
    Mat4 r;
    setRotateAboutLine(r, 50, axis);
    // A vector along the axis is the one direction the turn leaves in place, length included.
    Vec3 turnedAxis;
    r.rotateVec(axis, turnedAxis);
    expectVecNear(turnedAxis, axis);
    EXPECT_EQ(r(15), 1.0f);
    expectVecNear(r.at(3), Vec3(0, 0, 0), 0);

    // Two turns add up, and rotateAboutLine keeps the translation.
    Mat4 twice = translation(7, 8, 9);
    rotateAboutLine(twice, axis, 20);
    rotateAboutLine(twice, axis, 30);
    Mat4 expected = r;
    expected.at(3) = Vec3(7, 8, 9);
    expectMatNear(twice, expected);
}

TEST(Matrix, YawTurnsAboutTheMatrixsOwnUpAxis)
{
    Mat4 m = rotation(0, 0, 90);  // rolled: right points up, up along -x
    expectVecNear(m.at(1), Vec3(-1, 0, 0));
    // A yaw about the world's y axis would move the up axis. About the matrix's own up axis (-1,
    // 0, 0) stays, right goes to the old -forward, (0, 0, -1), and forward to the old right, (0,
    // 1, 0).
    yaw(m, 90);
    expectVecNear(m.at(0), Vec3(0, 0, -1));
    expectVecNear(m.at(1), Vec3(-1, 0, 0));
    expectVecNear(m.at(2), Vec3(0, 1, 0));
}

TEST(Matrix, EulerAnglesRoundTrip)
{
    // Small angles, steep pitches with roll, and the full range of headings.
    const Vec3 cases[] = {
        Vec3(0, 0, 0),      Vec3(90, 0, 0),      Vec3(-90, 0, 0),    Vec3(179, 0, 0),      Vec3(-179, 10, 0),
        Vec3(30, 20, 10),   Vec3(-45, -60, 80),  Vec3(120, 70, -170), Vec3(10, -70, 179),  Vec3(0, 45, -45),
        Vec3(0.01f, 0, 0),  Vec3(0, 0.01f, 0),   Vec3(0, 0, 0.01f),  Vec3(179.99f, 10, 0), Vec3(30, 80, 20),
        Vec3(30, -80, 20),  Vec3(-120, 85, -60), Vec3(60, -88, 170), Vec3(12.345f, 72.5f, -33.3f),
        Vec3(180, 0, 0),    Vec3(180, 30, 180),
    };
    // The angles themselves are compared, not just the orientation, so a heading of 180 must come
    // back as 180 and not as -180.
    for (const Vec3& angles : cases) {
        const Vec3 back = getRotation(rotation(angles.x, angles.y, angles.z));
        EXPECT_NEAR(back.x, angles.x, 1e-3f) << angles.x << ' ' << angles.y << ' ' << angles.z;
        EXPECT_NEAR(back.y, angles.y, 1e-3f) << angles.x << ' ' << angles.y << ' ' << angles.z;
        EXPECT_NEAR(back.z, angles.z, 1e-3f) << angles.x << ' ' << angles.y << ' ' << angles.z;
    }
}

TEST(Matrix, GetRotationOfTheIdentity)
{
    const Vec3 angles = getRotation(Mat4::getIdentity());
    EXPECT_NEAR(angles.x, 0.0f, 1e-4f);
    EXPECT_EQ(angles.y, 0.0f);
    // The pitch comes back as -0.0. It equals 0.0 in a comparison, hence the separate look at the
    // sign bit.
    EXPECT_TRUE(std::signbit(angles.y));
    EXPECT_NEAR(angles.z, 0.0f, 1e-4f);
}

TEST(Matrix, GetRotationNearAndAtVertical)
{
    // Close to straight up or down yaw and roll turn about nearly the same axis: whatever split comes
    // back names the same orientation. Straight up or down the whole turn is yaw.
    struct Case {
        Vec3 angles;
        Vec3 expected;
    };
    // Straight up, roll is taken from yaw: 40 - 25 = 15. Straight down it is added: 40 + 25 = 65.
    // The sum is wrapped into [-180, 180]: -170 - 30 = -200 becomes 160.
    const Case cases[] = {
        {Vec3(-120, -85, 0), Vec3(-120, -85, 0)}, {Vec3(60, 85, 0), Vec3(60, 85, 0)},
        {Vec3(30, 89.99f, 20), Vec3(30, 89.99f, 20)}, {Vec3(0, 90, 0), Vec3(0, 90, 0)},
        {Vec3(40, 90, 25), Vec3(15, 90, 0)},        {Vec3(40, -90, 25), Vec3(65, -90, 0)},
        {Vec3(-170, 90, 30), Vec3(160, 90, 0)},
    };
    for (const Case& c : cases) {
        const Vec3 back = getRotation(rotation(c.angles.x, c.angles.y, c.angles.z));
        EXPECT_GE(back.x, -180.0f);
        EXPECT_LE(back.x, 180.0f);
        expectMatNear(rotation(back.x, back.y, back.z), rotation(c.angles.x, c.angles.y, c.angles.z), 1e-5f);
        // Only an exactly vertical pitch fixes the split between yaw and roll; for the others the
        // matrix comparison above decides.
        if (std::abs(c.angles.y) == 90.0f)
            expectVecNear(back, c.expected, 1e-3f);
    }
}

TEST(Matrix, RigidInverse)
{
    Mat4 m = rotation(30, -20, 75);
    m.at(3) = Vec3(1, 2, 3);
    Mat4 inverse;
    inverse.setInverse(m);
    Mat4 product;
    product.mult(m, inverse);
    expectMatNear(product, Mat4::getIdentity());
    expectVecNear(transformed(inverse, transformed(m, Pos3(4, -5, 6))), Vec3(4, -5, 6), 1e-5f);

    Mat4 self = m;
    // Source and target are the same object here, so the inverse must not read elements it has
    // already overwritten.
    self.setInverse(self);
    expectMatNear(self, inverse, 0);
}

TEST(Matrix, FullInverse)
{
    Mat4 m;
    // Column 3 is not (0, 0, 0, 1), which the rigid inverse and mult don't handle. The results are
    // therefore checked with fullProduct, in both orders.
    const float values[16] = {2, 0.5f, 0, 0.25f, 1, 3, -1, 0, 0, 1, 4, 0.5f, 5, -2, 1, 1};
    for (int i = 0; i < 16; ++i)
        m(i) = values[i];
    Mat4 inverse;
    inverse.setFullInverse(m);
    expectMatNear(fullProduct(m, inverse), Mat4::getIdentity());
    expectMatNear(fullProduct(inverse, m), Mat4::getIdentity());

    Mat4 self = m;
    self.setFullInverse(self);
    expectMatNear(self, inverse, 0);

    Mat4 singular = m;
    // Two equal rows make the determinant zero. The axis view copies three elements, so w is
    // copied separately. The inverse reports nothing: a caller sees the failure only as non-finite
    // elements.
    singular.at(1) = singular.at(0);
    singular[1].w = singular[0].w;
    singular.setFullInverse(singular);
    EXPECT_FALSE(std::isfinite(singular(0)));
}

TEST(Matrix, Transpose)
{
    Mat4 m;
    for (int i = 0; i < 16; ++i)
        m(i) = static_cast<float>(i);
    Mat4 t;
    t.setTranspose(m);
    EXPECT_EQ(t(0, 3), 12.0f);
    EXPECT_EQ(t(3, 0), 3.0f);
    EXPECT_EQ(t(1, 2), 9.0f);
    // In place, both elements of a mirrored pair must be read before either is written.
    m.setTranspose(m);
    EXPECT_EQ(std::memcmp(&m, &t, sizeof(Mat4)), 0);
}

TEST(Matrix, SetRotIdentityKeepsTranslationAndColumn3)
{
    Mat4 m = rotation(10, 20, 30);
    m.at(3) = Vec3(1, 2, 3);
    // Element 3 is column 3 of row 0: it shares a row with the right axis but is no part of the
    // rotation, so the reset must pass over it.
    m(3) = 0.5f;
    m.setRotIdentity();
    expectVecNear(m.at(0), Vec3(1, 0, 0), 0);
    expectVecNear(m.at(2), Vec3(0, 0, 1), 0);
    expectVecNear(m.at(3), Vec3(1, 2, 3), 0);
    EXPECT_EQ(m(3), 0.5f);
}

}  // namespace
}  // namespace quor::tal2
