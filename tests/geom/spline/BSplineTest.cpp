// B-splines: construction from control vertices and edit points, the two parameters and their
// conversions, cursors, closed splines, and the degenerate cases.
#include "geom/spline/BSpline.h"
#include "tests/support/ExpectNear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

namespace quor::tal2::geom {
namespace {

using tarvos::test::expectNear;

// The curve at u by de Boor's algorithm over the clamped uniform knots: an evaluation independent of
// the spline's polynomials.
Vec3 deBoor(const std::vector<Vec3>& points, int degree, float u) {
    const int n = static_cast<int>(points.size());
    // 8 points of degree 3 give 5 segments and the knots 0 0 0 0 1 2 3 4 5 5 5 5; the repeated end
    // knots pin the curve to its first and last point.
    const int segments = n - degree;
    const auto knot = [&](int i) { return float(i <= degree ? 0 : (i >= degree + segments ? segments : i - degree)); };
    // The end of the range belongs to the last segment. With those 5 segments, u = 2.5 gives span
    // 5 and the points 2 to 5; u = 5 gives span 7, where 8 would read past the last point.
    const int span = degree + std::min(static_cast<int>(u), segments - 1);
    std::vector<Vec3> d(points.begin() + (span - degree), points.begin() + span + 1);
    // j runs downwards because d[j - 1] must still hold the previous round's point when d[j] is
    // blended. Degree 0 skips the rounds and returns the one point of its span.
    for (int r = 1; r <= degree; ++r)
        for (int j = degree; j >= r; --j) {
            // As j never falls below r, the divisor covers at least the knot interval that holds
            // u, so repeated end knots cannot make it zero. For 8 points, degree 3, u = 2.5, r = 1
            // and j = 3, a is (2.5 - 2) / (5 - 2).
            const float a = (u - knot(j + span - degree)) / (knot(j + 1 + span - r) - knot(j + span - degree));
            d[j] = d[j - 1] * (1 - a) + d[j] * a;
        }
    return d[degree];
}

std::vector<Vec3> randomPoints(int count, unsigned int seed) {
    // The engine repeats its sequence for a seed, but how the distribution maps it is left to the
    // library, and the order of the three draws for a point is not fixed. Expectations have to
    // hold without relying on particular coordinates.
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> c(-10, 10);
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(c(random), c(random), c(random));
    return points;
}

TEST(BSpline, ControlVerticesGiveTheClampedBSplineOfTheirDegree) {
    const std::vector<Vec3> points = randomPoints(8, 3);
    for (int degree = 0; degree <= 5; ++degree) {
        SCOPED_TRACE(degree);
        BSpline spline;
        ASSERT_TRUE(spline.constructFromCV(degree, points, 10, false));
        ASSERT_EQ(spline.getSegmentCount(), 8 - degree);
        EXPECT_EQ(spline.getDegree(), degree);
        // 0.125 is exact in binary, so the steps land on the whole values of u, where segments
        // meet, and on the maximum itself.
        for (float u = 0; u <= float(8 - degree); u += 0.125f)
            expectNear(spline.evaluateUniform(u), deBoor(points, degree, u), 2e-3f, std::to_string(u));
        if (degree > 0) {
            expectNear(spline.evaluateUniform(0), points.front(), 1e-4f);
            expectNear(spline.evaluateUniform(spline.getMaxUniformParameter()), points.back(), 1e-4f);
        }
    }
    // Four vertices of a cubic make one segment; three make none.
    BSpline one;
    ASSERT_TRUE(one.constructFromCV(3, {points.begin(), points.begin() + 4}, 10, false));
    EXPECT_EQ(one.getSegmentCount(), 1);
    BSpline none;
    EXPECT_FALSE(none.constructFromCV(3, {points.begin(), points.begin() + 3}, 10, false));
    EXPECT_FALSE(none.constructFromCV(-1, points, 10, false));
    EXPECT_EQ(none.getSegmentCount(), 0);
}

TEST(BSpline, EvenlySpacedVerticesOnALineGiveThatLineAndItsLength) {
    std::vector<Vec3> points;
    for (int i = 0; i < 10; ++i)
        points.emplace_back(float(i), 2, -1);
    BSpline spline;
    ASSERT_TRUE(spline.constructFromCV(3, points, 10, false));
    float previous = -1;
    for (float u = 0; u <= spline.getMaxUniformParameter(); u += 0.1f) {
        const Vec3 p = spline.evaluateUniform(u);
        EXPECT_NEAR(p.y, 2, 1e-5f);
        EXPECT_NEAR(p.z, -1, 1e-5f);
        // x does not grow evenly with u: the clamped ends make the curve start three times as fast
        // as it runs in the middle. Only the order is checked, and previous starts at -1 so that x
        // = 0 passes.
        EXPECT_GT(p.x, previous);
        previous = p.x;
    }
    // The clamped ends reach x = 0 and x = 9. The 10 vertices make 7 cubic segments, with 10
    // length samples each.
    EXPECT_NEAR(spline.getMaxParameter(), 9, 1e-3f);
    EXPECT_EQ(spline.getSampleCount(), 70);
}

TEST(BSpline, EditPointsOfDegreeOneAreStraightPieces) {
    const std::vector<Vec3> points = {Vec3(0, 0, 0), Vec3(3, 4, 0), Vec3(3, 4, 2)};
    BSpline spline;
    ASSERT_TRUE(spline.constructFromEP(1, points, 4, false));
    ASSERT_EQ(spline.getSegmentCount(), 2);
    for (int i = 0; i < 3; ++i)
        expectNear(spline.evaluateUniform(float(i)), points[i]);
    EXPECT_EQ(spline.getSegment(2.0f), 1);
    EXPECT_EQ(spline.getSegment(1.999f), 1);
    EXPECT_EQ(spline.getSegment(1.0f), 1);
    // The pieces are 5 and 2 long. Length 6 is therefore halfway through the second one, and
    // length 2.5 halfway through the first, at u = 0.5.
    EXPECT_FLOAT_EQ(spline.getMaxParameter(), 7);
    expectNear(spline.evaluate(6, nullptr), Vec3(3, 4, 1));
    expectNear(spline.tangentUniform(1.5f), Vec3(0, 0, 2));
    EXPECT_FLOAT_EQ(spline.getUniform(2.5f, nullptr), 0.5f);
    // Segment 0, axis 1: y = 0 + 4u, constant term first. A segment or axis out of range gives a
    // polynomial without coefficients.
    Polynom y = spline.getSegmentPolynom(0, 1);
    EXPECT_EQ(y.mCoefficients, (std::vector<float>{0, 4}));
    EXPECT_TRUE(spline.getSegmentPolynom(2, 0).mCoefficients.empty());
    EXPECT_TRUE(spline.getSegmentPolynom(0, 3).mCoefficients.empty());
}

TEST(BSpline, EditPointsOfDegreeThreeAreHermitePieces) {
    BSpline spline;
    ASSERT_TRUE(spline.constructFromEP(3, {Vec3(1, 0, 0), Vec3(3, 2, 0)}, 10, false));
    ASSERT_EQ(spline.getSegmentCount(), 1);
    expectNear(spline.evaluateUniform(0), Vec3(1, 0, 0));
    expectNear(spline.evaluateUniform(1), Vec3(3, 2, 0));
    expectNear(spline.tangentUniform(0), Vec3(2, 2, 0));
    expectNear(spline.tangentUniform(1), Vec3(2, 2, 0));

    // Inner points: each piece leaves along the difference to the next point.
    const std::vector<Vec3> points = {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(1, 1, 0), Vec3(3, 1, 1)};
    ASSERT_TRUE(spline.constructFromEP(3, points, 10, false));
    for (int i = 0; i < 3; ++i) {
        expectNear(spline.evaluateUniform(float(i) + 0.0f), points[i]);
        expectNear(spline.tangentUniform(float(i)), points[i + 1] - points[i]);
    }
    // The last point has no next one and takes the difference that leads to it, (2, 0, 1).
    expectNear(spline.tangentUniform(3), points[3] - points[2]);

    EXPECT_FALSE(spline.constructFromEP(2, points, 10, false));
    EXPECT_FALSE(spline.constructFromEP(3, {Vec3(1, 1, 1)}, 10, false));
    // A refused construction does not keep the old curve: the three segments built above are gone.
    EXPECT_EQ(spline.getSegmentCount(), 0);
}

TEST(BSpline, LengthAndSegmentParametersConvertBothWaysWithAnyCursor) {
    BSpline spline;
    ASSERT_TRUE(spline.constructFromCV(3, randomPoints(9, 5), 10, false));
    const float maxU = spline.getMaxUniformParameter();
    EXPECT_FLOAT_EQ(spline.getNonUniform(maxU), spline.getMaxParameter());
    EXPECT_FLOAT_EQ(spline.getNonUniform(0), 0);

    std::unique_ptr<SplineCoherence> cursor(spline.createCoherence());
    EXPECT_EQ(spline.getCoherence(cursor.get()), 0);
    EXPECT_EQ(spline.getCoherenceUniform(cursor.get()), 0);
    // 9 vertices of degree 3 make maxU 6. The cursors stand before, among and beyond the lengths
    // looked up, so the search has to work in both directions.
    const float cursorAt[] = {-1, 0, 0.3f, 2.95f, 5.5f, maxU};  // -1: no cursor
    for (float at : cursorAt) {
        SCOPED_TRACE(at);
        if (at >= 0)
            spline.moveCoherenceUniform(cursor.get(), at);
        const SplineCoherence* used = at >= 0 ? cursor.get() : nullptr;
        for (float u = 0; u <= maxU; u += 0.37f)
            EXPECT_NEAR(spline.getUniform(spline.getNonUniform(u), used), u, 1e-4f) << u;
        EXPECT_NEAR(spline.getUniform(spline.getMaxParameter(), used), maxU, 1e-5f);
        expectNear(spline.evaluate(spline.getNonUniform(1.3f), used), spline.evaluateUniform(1.3f), 1e-3f);
        // Reading never moves the cursor.
        if (at >= 0)
            EXPECT_EQ(spline.getCoherenceUniform(cursor.get()), at);
    }

    spline.moveCoherence(cursor.get(), 4.0f);
    EXPECT_EQ(spline.getCoherence(cursor.get()), 4.0f);
    EXPECT_NEAR(spline.getNonUniform(spline.getCoherenceUniform(cursor.get())), 4.0f, 1e-4f);
    spline.resetCoherence(cursor.get(), false);
    EXPECT_EQ(spline.getCoherenceUniform(cursor.get()), maxU);
    EXPECT_EQ(spline.getCoherence(cursor.get()), spline.getMaxParameter());
    spline.resetCoherence(cursor.get(), true);
    EXPECT_EQ(spline.getCoherenceUniform(cursor.get()), 0);
    EXPECT_EQ(spline.getCoherence(cursor.get()), 0);
}

TEST(BSpline, ClosedSplinesWrapTheirParametersButKeepTheMaximum) {
    const std::vector<Vec3> points = randomPoints(7, 9);
    BSpline spline;
    ASSERT_TRUE(spline.constructFromCV(3, points, 10, true));
    const float max = spline.getMaxParameter();
    for (float x : {0.5f, 3.0f, 7.25f}) {
        expectNear(spline.evaluate(max + x, nullptr), spline.evaluate(x, nullptr), 1e-3f);
        expectNear(spline.evaluate(-x, nullptr), spline.evaluate(max - x, nullptr), 1e-3f);
    }
    // The ends are not joined: the maximum is the last vertex, not the first.
    expectNear(spline.evaluate(max, nullptr), points.back(), 1e-3f);
    // 7 vertices of degree 3 give 4 segments, so uniform 5.5 wraps to 1.5.
    expectNear(spline.evaluateUniform(spline.getMaxUniformParameter() + 1.5f), spline.evaluateUniform(1.5f), 1e-4f);
    // Far out, the remainder stands in for the steps.
    expectNear(spline.evaluate(1000 * max + 2, nullptr), spline.evaluate(2, nullptr), 1e-2f);

    // Cursors anywhere give what the search without one gives.
    std::unique_ptr<SplineCoherence> cursor(spline.createCoherence());
    // s covers the turn before the range, the range itself and the turn after it, so wrapping is
    // combined with cursors ahead of and behind the target.
    for (float at = 0; at < max; at += max / 7) {
        spline.moveCoherence(cursor.get(), at);
        for (float s = -max; s < 2 * max; s += max / 13)
            EXPECT_FLOAT_EQ(spline.getUniform(s, cursor.get()), spline.getUniform(s, nullptr)) << at << " " << s;
    }
}

TEST(BSpline, DegenerateSplinesGiveStartsNotDivisionsByZero) {
    // Coincident points: the first piece has no length.
    const std::vector<Vec3> points = {Vec3(1, 1, 1), Vec3(1, 1, 1), Vec3(4, 5, 1)};
    BSpline spline;
    ASSERT_TRUE(spline.constructFromEP(1, points, 5, false));
    std::unique_ptr<SplineCoherence> cursor(spline.createCoherence());
    // Length 0 lies in every interval of the first piece; whichever is found gives its start.
    for (const SplineCoherence* used : {static_cast<SplineCoherence*>(nullptr), cursor.get()}) {
        const float u = spline.getUniform(0, used);
        // A NaN from dividing by the zero length would fail both comparisons. With 5 samples a
        // segment, intervals start at multiples of 0.2, so u * 5 is whole.
        EXPECT_GE(u, 0);
        EXPECT_LE(u, 1);
        EXPECT_FLOAT_EQ(u * 5, std::round(u * 5));
        expectNear(spline.evaluate(0, used), Vec3(1, 1, 1));
    }
    // Only the second piece has length, 5 in all, so length 5 ends at u = 2 and 2.5 lies halfway
    // through that piece, at 1.5.
    EXPECT_FLOAT_EQ(spline.getUniform(5, nullptr), 2);
    EXPECT_FLOAT_EQ(spline.getUniform(2.5f, cursor.get()), 1.5f);

    // All points in one place: length 0, and a closed spline of no length does not hang.
    for (bool closed : {false, true}) {
        // Equal points make a constant curve, so any finite u gives (2, 2, 2). The cursor made for
        // the first spline stays in use on the rebuilt ones; it was never moved and still stands
        // at the start.
        ASSERT_TRUE(spline.constructFromEP(3, {Vec3(2, 2, 2), Vec3(2, 2, 2)}, 10, closed));
        EXPECT_EQ(spline.getMaxParameter(), 0);
        for (float s : {0.0f, 1.0f, -1.0f}) {
            expectNear(spline.evaluate(s, nullptr), Vec3(2, 2, 2));
            expectNear(spline.evaluate(s, cursor.get()), Vec3(2, 2, 2));
        }
    }

    // Outside an open spline's range the end pieces go on.
    ASSERT_TRUE(spline.constructFromEP(1, {Vec3(0, 0, 0), Vec3(1, 0, 0)}, 4, false));
    expectNear(spline.evaluateUniform(-1), Vec3(-1, 0, 0));
    expectNear(spline.evaluateUniform(3), Vec3(3, 0, 0));
    // On this piece of length 1, u and length are the same number, and -2 and 4 come back neither
    // clamped nor wrapped.
    EXPECT_FLOAT_EQ(spline.getUniform(-2, nullptr), -2);
    EXPECT_FLOAT_EQ(spline.getUniform(4, cursor.get()), 4);
    EXPECT_FLOAT_EQ(spline.getNonUniform(1.5f), 1.5f);
    EXPECT_TRUE(std::isnan(spline.evaluateUniform(std::nanf("")).x));

    // No length samples, and no segments at all.
    ASSERT_TRUE(spline.constructFromEP(1, {Vec3(0, 0, 0), Vec3(1, 0, 0)}, 0, false));
    // Zero samples are accepted, but leave no length to convert: 0.5 gives 0 in both directions
    // although the segment exists.
    EXPECT_EQ(spline.getMaxParameter(), 0);
    EXPECT_EQ(spline.getUniform(0.5f, cursor.get()), 0);
    EXPECT_EQ(spline.getNonUniform(0.5f), 0);
    BSpline empty;
    expectNear(empty.evaluate(3, nullptr), Vec3(0, 0, 0));
    expectNear(empty.tangentUniform(1), Vec3(0, 0, 0));
    EXPECT_EQ(empty.getMaxUniformParameter(), 0);
    // The result is 0 although there is no segment 0, so the index means nothing unless
    // getSegmentCount is above 0.
    EXPECT_EQ(empty.getSegment(2), 0);
}

}  // namespace
}  // namespace quor::tal2::geom
