// Building a spline: the segment polynomials from control vertices or edit points, and the length table.
#include "geom/spline/BSpline.h"

namespace quor::tal2::geom {

namespace {

// Knot differences below this leave their term out of the basis recursion (0 / 0 = 0).
constexpr float kKnotEpsilon = 0.00001f;
// The trapezoid steps of each length sample.
constexpr int kLengthSteps = 10;

}  // namespace

float BSpline::getKnot(int i) const {
    const int segments = getSegmentCount();
    if (i <= mDegree)
        return 0.0f;
    if (i >= mDegree + segments)
        return float(segments);
    return float(i - mDegree);
}

// The Cox-de Boor recursion, one order at a time: level[t] holds N(i + t, m) while order m is made, each
// N(j, m) computed exactly as the recursion would.
Polynom BSpline::computeBlendFunction(int segment, int i, int order) const {
    if (order < 1)
        return Polynom();
    std::vector<Polynom> level(order);
    for (int t = 0; t < order; ++t)
        level[t] = Polynom(i + t == segment + mDegree ? 1.0f : 0.0f);
    for (int m = 2; m <= order; ++m) {
        for (int t = 0; t + m <= order; ++t) {
            const int j = i + t;
            Polynom sum;
            const float a = getKnot(j + m - 1) - getKnot(j);
            if (a >= kKnotEpsilon)
                sum += Polynom(-getKnot(j) / a, 1.0f / a) * level[t];
            const float b = getKnot(j + m) - getKnot(j + 1);
            if (b >= kKnotEpsilon)
                sum += Polynom(getKnot(j + m) / b, -1.0f / b) * level[t + 1];
            level[t] = sum;
        }
    }
    return level[0];
}

Polynom BSpline::computeLocalBlendFunction(int segment, int i, int order) const {
    const int segments = getSegmentCount();
    if (segment < mDegree - 1)
        return computeBlendFunction(segment, i, order).evaluate(Polynom(float(segment), 1.0f));
    if (segment >= segments - mDegree + 1) {
        // The clamped knot vector is symmetric: the mirrored segment's mirrored vertex, run backwards.
        const int mirrored = segments - 1 - segment;
        const int vertices = segments + mDegree;
        return computeBlendFunction(mirrored, vertices - 1 - i, order).evaluate(Polynom(float(mirrored + 1), -1.0f));
    }
    // Interior segments share the evenly spaced knots around segment degree - 1.
    return computeBlendFunction(mDegree - 1, mDegree - 1 + (i - segment), order)
        .evaluate(Polynom(float(mDegree - 1), 1.0f));
}

void BSpline::computeSegmentVectorPolynom(int segment, const std::vector<Vec3>& points, Polynom out[3]) const {
    for (int a = 0; a < 3; ++a)
        out[a] = Polynom();
    for (int i = segment; i <= segment + mDegree; ++i) {
        const Polynom blend = computeLocalBlendFunction(segment, i, mDegree + 1);
        for (int a = 0; a < 3; ++a)
            out[a] += points[i][a] * blend;
    }
}

float BSpline::computeLength(int segment, float from, float to, int steps) const {
    if (segment < 0 || segment >= getSegmentCount() || steps < 1)
        return 0.0f;
    Polynom derivative[3];
    for (int a = 0; a < 3; ++a)
        derivative[a] = mPolynomials[3 * segment + a].differentiate();
    const float h = (to - from) / float(steps);
    float sum = 0.0f;
    for (int j = 0; j <= steps; ++j) {
        const float t = float(j) * h + (from - float(segment));
        const float x = derivative[0].evaluate(t), y = derivative[1].evaluate(t), z = derivative[2].evaluate(t);
        const float speed = sqrt(x * x + y * y + z * z);
        sum += (j == 0 || j == steps) ? speed : 2.0f * speed;
    }
    return sum * h * 0.5f;
}

void BSpline::buildLengthTable(int samplesPerSegment) {
    mSamplesPerSegment = samplesPerSegment;
    mLengths.clear();
    if (samplesPerSegment < 1)
        return;
    const int segments = getSegmentCount();
    const float n = float(samplesPerSegment);
    mLengths.reserve(std::size_t(segments) * samplesPerSegment);
    float total = 0.0f;
    for (int g = 0; g < segments; ++g)
        for (int k = 0; k < samplesPerSegment; ++k) {
            total += computeLength(g, float(g) + float(k) / n, float(g) + float(k + 1) / n, kLengthSteps);
            mLengths.push_back(total);
        }
}

bool BSpline::constructFromCV(int degree, const std::vector<Vec3>& points, int samplesPerSegment, bool closed) {
    mDegree = degree;
    mClosed = closed;
    mPolynomials.clear();
    mLengths.clear();
    const long long segments = static_cast<long long>(points.size()) - degree;
    // A negative degree has no curve.
    if (segments <= 0 || degree < 0)
        return false;
    mPolynomials.resize(3 * std::size_t(segments));
    for (int g = 0; g < segments; ++g)
        computeSegmentVectorPolynom(g, points, &mPolynomials[3 * std::size_t(g)]);
    buildLengthTable(samplesPerSegment);
    return true;
}

bool BSpline::constructFromEP(int degree, const std::vector<Vec3>& points, int samplesPerSegment, bool closed) {
    mDegree = degree;
    mClosed = closed;
    mPolynomials.clear();
    mLengths.clear();
    const std::size_t n = points.size();
    if ((degree != 1 && degree != 3) || n < 2)
        return false;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Vec3& p0 = points[i];
        const Vec3& p1 = points[i + 1];
        if (degree == 1) {
            for (int a = 0; a < 3; ++a)
                mPolynomials.push_back(Polynom(p0[a], p1[a] - p0[a]));
            continue;
        }
        // Cubic Hermite pieces; the last point's tangent repeats the last difference.
        const Vec3 t0 = p1 - p0;
        const Vec3 t1 = i + 2 < n ? points[i + 2] - p1 : p1 - p0;
        for (int a = 0; a < 3; ++a) {
            Polynom cubic;
            cubic.mCoefficients = {p0[a], t0[a], 3.0f * (p1[a] - p0[a]) - 2.0f * t0[a] - t1[a],
                2.0f * (p0[a] - p1[a]) + t0[a] + t1[a]};
            mPolynomials.push_back(cubic);
        }
    }
    buildLengthTable(samplesPerSegment);
    return true;
}

}  // namespace quor::tal2::geom
