/*
 * Checks the two, three and four component vectors: construction, indexing, arithmetic,
 * normalising, building an orthonormal basis, and the text form. Operations that can fail on
 * degenerate input return a code, with 0 for success. Results that may round go through a helper
 * with a tolerance, while exact values are compared directly.
 */
#include "core/Vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace quor::tal2 {
namespace {

// The tolerance is absolute and applies to each component; 0 demands equal values.
void expectVec(const BaseVector3<float>& v, float x, float y, float z, float tolerance = 1e-6f)
{
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

TEST(Vector, DefaultConstructionDiffersByType)
{
    const Vec2 v2;
    EXPECT_EQ(v2.x, 0.0f);
    EXPECT_EQ(v2.y, 0.0f);
    const BaseVector2<unsigned int> grid;
    EXPECT_EQ(grid.x, 0u);
    EXPECT_EQ(grid.y, 0u);
    const Vec3 v3;
    expectVec(v3, 0, 0, 0, 0);
}

TEST(Vector, IndexingReachesTheNamedComponents)
{
    Vec3 v(1, 2, 3);
    v[1] = 5;
    EXPECT_EQ(v.y, 5.0f);
    EXPECT_EQ(v[2], 3.0f);
    Vec4 w(1, 2, 3, 4);
    w[3] = 9;
    EXPECT_EQ(w.w, 9.0f);
    EXPECT_EQ(w[0], 1.0f);
    Vec2 p(7, 8);
    EXPECT_EQ(p[1], 8.0f);
}

TEST(Vector, NormalizeResultCodes)
{
    // A vector that is too short is also cleared: (1e-4, 0, 0) has squared length 1e-8, below
    // 2^-23 (about 1.19e-7), and comes back as zero. (3, 0, 4) has squared length 25 and is
    // divided by 5.
    struct Case {
        Vec3 in;
        int code;
        Vec3 out;
    };
    const Case cases[] = {
        {Vec3(0, 0, 0), MATH_ZERO_VECTOR, Vec3(0, 0, 0)},
        {Vec3(1e-4f, 0, 0), MATH_ZERO_VECTOR, Vec3(0, 0, 0)},  // squared length below 2^-23
        {Vec3(1, 0, 1e-5f), 0, Vec3(1, 0, 1e-5f)},             // within 2^-23 of unit: untouched
        {Vec3(3, 0, 4), 0, Vec3(0.6f, 0, 0.8f)},
        {Vec3(0, -0.5f, 0), 0, Vec3(0, -1, 0)},
    };
    for (const Case& c : cases) {
        Vec3 v = c.in;
        EXPECT_EQ(v.normalize(), c.code);
        expectVec(v, c.out.x, c.out.y, c.out.z);
    }
    Vec3 unchanged(1, 0, 1e-5f);
    unchanged.normalize();
    EXPECT_EQ(unchanged.z, 1e-5f);  // bit for bit
}

TEST(Vector, ArithmeticAndProducts)
{
    const Vec3 a(1, 2, 3);
    const Vec3 b(4, -5, 6);
    expectVec(a + b, 5, -3, 9);
    expectVec(a - b, -3, 7, -3);
    expectVec(2 * a, 2, 4, 6);
    expectVec(a / 2, 0.5f, 1, 1.5f);
    EXPECT_EQ(dot(a, b), 12.0f);
    EXPECT_EQ(distance(Pos3(1, 1, 1), Pos3(4, 5, 1)), 5.0f);
    expectVec(componentWiseMult(a, b), 4, -10, 18);
    expectVec(componentWiseDiv(b, a), 4, -2.5f, 2);

    Vec3 c;
    c.cross(Vec3(1, 0, 0), Vec3(0, 1, 0));
    expectVec(c, 0, 0, 1);
    // Writing the components straight into the operand would break this: x becomes 1 first, and y
    // would then be 0*0 - 1*1 = -1 instead of 0.
    Vec3 self(0, 1, 0);
    self.cross(self, Vec3(0, 0, 1));  // the result may be one of the operands
    expectVec(self, 1, 0, 0);

    const Vec3 negated = -Vec3(0, 1, 0);
    // Negation flips the sign bit, so 0 becomes -0, whereas 0 - 0 would give +0. An equality check
    // could not tell them apart.
    EXPECT_TRUE(std::signbit(negated.x));
    EXPECT_TRUE(Vec3(1, 2, 3) != Vec3(1, 2, 3.5f));
    EXPECT_FALSE(Vec3(1, 2, 3) != Vec3(1, 2, 3));
    expectVec(Pos3(1, 1, 1).getVectorTo(Pos3(2, 3, 4)), 1, 2, 3);
}

TEST(Vector, InterpolateBothForms)
{
    Vec3 v;
    // Each component is from + (to - from) * t: for y, 10 + 10 * 0.25 = 12.5.
    v.interpolate(Vec3(0, 10, -4), Vec3(4, 20, 4), 0.25f);
    expectVec(v, 1, 12.5f, -2);
    Vec2 p;
    p.interpolate(Vec2(0, 10), Vec2(4, 20), 0.75f);
    EXPECT_FLOAT_EQ(p.x, 3);
    EXPECT_FLOAT_EQ(p.y, 17.5f);
}

TEST(Vector, OrthonormalBasis)
{
    // The first vector keeps its direction and the second loses its part along the first: (1, 1,
    // 0) becomes (0, 1, 0). The third is their cross product, and its old contents do not matter.
    Vec3 a(2, 0, 0), b(1, 1, 0), c(9, 9, 9);
    EXPECT_EQ(makeOrthonormalBasis(a, b, c), 0);
    expectVec(a, 1, 0, 0);
    expectVec(b, 0, 1, 0);
    expectVec(c, 0, 0, 1);

    // In the member form the object itself receives the cross product of the two arguments.
    Vec3 m(0, 0, 0), ma(0, 3, 0), mb(0, 1, 1);
    EXPECT_EQ(m.makeOrthonormalBasis(ma, mb), 0);
    expectVec(ma, 0, 1, 0);
    expectVec(mb, 0, 0, 1);
    expectVec(m, 1, 0, 0);
}

TEST(Vector, OrthonormalBasisRejectsDegenerateInput)
{
    struct Case {
        Vec3 a, b;
    };
    const Case cases[] = {
        {Vec3(0, 0, 0), Vec3(0, 1, 0)},  // zero first vector
        {Vec3(1, 0, 0), Vec3(0, 0, 0)},  // zero second vector
        {Vec3(1, 0, 0), Vec3(-2, 0, 0)}, // parallel: no cross product
    };
    for (const Case& k : cases) {
        Vec3 a = k.a, b = k.b, c;
        EXPECT_EQ(makeOrthonormalBasis(a, b, c), MATH_DEGENERATE_BASIS);
        Vec3 ma = k.a, mb = k.b, m;
        EXPECT_EQ(m.makeOrthonormalBasis(ma, mb), MATH_DEGENERATE_BASIS);
    }
}

TEST(Vector, TextFormWritesSlashes)
{
    std::ostringstream out;
    out << Vec3(1, 0.5f, -2) << ' ' << Vec2(3, 4) << ' ' << Vec4(1, 2, 3, 4.25f) << ' '
        << BaseVector3<unsigned int>(7, 8, 9);
    EXPECT_EQ(out.str(), "1/0.5/-2 3/4 1/2/3/4.25 7/8/9");
}

TEST(Vector, TextFormReadsAnySeparator)
{
    // One character after a number is skipped whatever it is, and leading blanks are ignored, so
    // "x" and ";" separate as well as "/".
    struct Case {
        const char* text;
        Vec3 expected;
    };
    const Case cases[] = {
        {"1/0.5/-2", Vec3(1, 0.5f, -2)},
        {"1,2,3", Vec3(1, 2, 3)},
        {"  -1.5x2e2;0", Vec3(-1.5f, 200, 0)},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        // Starts at 9 so that a component the read missed would show.
        Vec3 v(9, 9, 9);
        in >> v;
        EXPECT_FALSE(in.fail()) << c.text;
        expectVec(v, c.expected.x, c.expected.y, c.expected.z, 0);
    }
}

TEST(Vector, TextFormRoundTrip)
{
    // The values are exact in binary and fit the stream's default six significant digits, so they
    // compare equal after the trip. 1024.53125 would be written as 1024.53 and come back
    // different.
    const Vec3 v3(-0.125f, 1024.5f, 3);
    const Vec2 v2(0.25f, -7);
    const Vec4 v4(1, -2, 0.5f, 100);
    std::stringstream s;
    s << v3 << ' ' << v2 << ' ' << v4;
    Vec3 r3(0, 0, 0);
    Vec2 r2;
    Vec4 r4(0, 0, 0, 0);
    s >> r3 >> r2 >> r4;
    EXPECT_TRUE(r3 == v3);
    EXPECT_TRUE(r2 == v2);
    EXPECT_TRUE(r4 == v4);
}

TEST(Vector, FailedReadLeavesTheRemainingComponents)
{
    // Reading stops at "oops", so the 6 is not reached and z keeps its 3. y is left unchecked
    // because a failed number extraction stores 0 since C++11.
    std::istringstream in("4/oops/6");
    Vec3 v(1, 2, 3);
    in >> v;
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(v.x, 4.0f);
    EXPECT_EQ(v.z, 3.0f);
}

}  // namespace
}  // namespace quor::tal2
