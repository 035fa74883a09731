// Asking a spline: positions and tangents by segment parameter or by length, the conversions between the
// two parameters, and the cursors that keep the conversions short.
#include "geom/spline/BSpline.h"

#include <cmath>

namespace quor::tal2::geom {

namespace {

// A cursor walk gives up for a binary search after this many intervals that do not hold the length.
constexpr int kCursorMisses = 7;
// Beyond this many times the range a parameter is brought in by a remainder, not step by step.
constexpr float kWrapSteps = 64.0f;

// v truncated toward zero and kept within [lo, hi]; NaN gives lo.
int truncWithin(float v, int lo, int hi) {
    if (!(v > float(lo)))
        return lo;
    if (v >= float(hi))
        return hi;
    return max(lo, min(hi, static_cast<int>(v)));
}

// On a closed spline the maximum is added while the value is below 0 and taken off while above it.
float wrapParameter(float value, float maximum, bool closed) {
    if (!closed || !(maximum > 0.0f) || !std::isfinite(maximum))
        return value;
    if (abs(value) > kWrapSteps * maximum) {
        const bool positive = value > 0.0f;
        value = std::fmod(value, maximum);
        if (value == 0.0f && positive)
            value = maximum;
    }
    while (value < 0.0f)
        value += maximum;
    while (value > maximum)
        value -= maximum;
    return value;
}

const BSplineCoherenceInfo* infoOf(const SplineCoherence* cursor) {
    return dynamic_cast<const BSplineCoherenceInfo*>(cursor);
}

}  // namespace

float BSpline::getMaxParameter() const { return mLengths.empty() ? 0.0f : mLengths.back(); }

float BSpline::getValidParameter(float s) const { return wrapParameter(s, getMaxParameter(), mClosed); }

float BSpline::getValidUniformParameter(float u) const { return wrapParameter(u, getMaxUniformParameter(), mClosed); }

int BSpline::getSegment(float u) const {
    const int segments = getSegmentCount();
    if (u == float(segments))
        return max(segments - 1, 0);
    // Outside the range the end segments extend the curve.
    return truncWithin(u, 0, max(segments - 1, 0));
}

Polynom BSpline::getSegmentPolynom(int segment, int axis) const {
    if (segment < 0 || segment >= getSegmentCount() || axis < 0 || axis > 2)
        return Polynom();
    return mPolynomials[3 * std::size_t(segment) + axis];
}

// The three polynomials of the segment that holds u, and u's parameter t within it.
const Polynom* BSpline::segmentAt(float u, float& t) const {
    const float valid = getValidUniformParameter(u);
    const int g = getSegment(valid);
    t = valid - float(g);
    return &mPolynomials[3 * std::size_t(g)];
}

Vec3 BSpline::evaluateUniform(float u) const {
    if (mPolynomials.empty())
        return Vec3();
    float t;
    const Polynom* p = segmentAt(u, t);
    return Vec3(p[0].evaluate(t), p[1].evaluate(t), p[2].evaluate(t));
}

Vec3 BSpline::tangentUniform(float u) const {
    if (mPolynomials.empty())
        return Vec3();
    float t;
    const Polynom* p = segmentAt(u, t);
    return Vec3(p[0].differentiate().evaluate(t), p[1].differentiate().evaluate(t), p[2].differentiate().evaluate(t));
}

Vec3 BSpline::evaluate(float s, const SplineCoherence* cursor) const { return evaluateUniform(getUniform(s, cursor)); }

Vec3 BSpline::tangent(float s, const SplineCoherence* cursor) const { return tangentUniform(getUniform(s, cursor)); }

std::pair<float, float> BSpline::getLengthInterval(int k) const {
    if (mLengths.empty())
        return {0.0f, 0.0f};
    k = truncWithin(float(k), 0, getSampleCount() - 1);
    return {k == 0 ? 0.0f : mLengths[k - 1], mLengths[k]};
}

int BSpline::getLengthSample(float u) const { return truncWithin(u * float(mSamplesPerSegment), -1, getSampleCount()); }

float BSpline::uniformInInterval(int k, float s) const {
    const auto [a, b] = getLengthInterval(k);
    // An interval of no length (coincident points) gives its start.
    const float f = b - a != 0.0f ? (s - a) / (b - a) : 0.0f;
    const float n = float(mSamplesPerSegment);
    return (float(k) / n) * (1.0f - f) + (float(k + 1) / n) * f;
}

float BSpline::getNonUniform(float u) const {
    if (mLengths.empty())
        return 0.0f;
    const float valid = getValidUniformParameter(u);
    const float n = float(mSamplesPerSegment);
    // At the maximum the last interval; outside the range the end intervals extend.
    const int k = truncWithin(valid * n, 0, getSampleCount() - 1);
    const auto [a, b] = getLengthInterval(k);
    const float f = (valid - float(k) / n) / (float(k + 1) / n - float(k) / n);
    return a * (1.0f - f) + b * f;
}

float BSpline::getUniformFullBinarySearch(float s) const {
    if (mLengths.empty())
        return 0.0f;
    s = getValidParameter(s);
    int lo = -1, hi = getSampleCount(), mid = 0;
    // Ends when an interval holds s, or, for a length outside the table, at its end interval.
    while (hi - lo > 1) {
        mid = (lo + hi) / 2;
        const auto [a, b] = getLengthInterval(mid);
        if (s < a)
            hi = mid;
        else if (s > b)
            lo = mid;
        else
            break;
    }
    return uniformInInterval(mid, s);
}

float BSpline::getUniform(float s, const SplineCoherence* cursor) const {
    const BSplineCoherenceInfo* info = infoOf(cursor);
    if (mLengths.empty())
        return 0.0f;
    if (!info)
        return getUniformFullBinarySearch(s);
    s = getValidParameter(s);
    const float d = abs(s - info->mLength);
    const int count = getSampleCount();
    int i, direction;
    if (s < d) {
        i = 0, direction = 1;
    } else if (getMaxParameter() - s < d) {
        i = count - 1, direction = -1;
    } else {
        i = getLengthSample(info->mUniform);
        direction = s < info->mLength ? -1 : 1;
    }
    for (int misses = 0; i >= 0 && i < count;) {
        const auto [a, b] = getLengthInterval(i);
        if (a <= s && s <= b)
            return uniformInInterval(i, s);
        if (++misses == kCursorMisses)
            break;
        if (mClosed && i == 0 && direction < 0)
            i = count - 1;
        else if (mClosed && i == count - 1 && direction > 0)
            i = 0;
        else
            i += direction;
    }
    return getUniformFullBinarySearch(s);
}

void BSpline::resetCoherence(SplineCoherence* cursor, bool toStart) const {
    auto* info = dynamic_cast<BSplineCoherenceInfo*>(cursor);
    if (!info)
        return;
    info->mUniform = toStart ? getMinUniformParameter() : getMaxUniformParameter();
    info->mLength = toStart ? getMinParameter() : getMaxParameter();
}

void BSpline::moveCoherence(SplineCoherence* cursor, float s) const {
    auto* info = dynamic_cast<BSplineCoherenceInfo*>(cursor);
    if (!info)
        return;
    const float valid = getValidParameter(s);
    info->mUniform = getUniform(valid, info);
    info->mLength = valid;
}

void BSpline::moveCoherenceUniform(SplineCoherence* cursor, float u) const {
    auto* info = dynamic_cast<BSplineCoherenceInfo*>(cursor);
    if (!info)
        return;
    const float valid = getValidUniformParameter(u);
    info->mUniform = valid;
    info->mLength = getNonUniform(valid);
}

float BSpline::getCoherence(const SplineCoherence* cursor) const {
    const BSplineCoherenceInfo* info = infoOf(cursor);
    return info ? info->mLength : 0.0f;
}

float BSpline::getCoherenceUniform(const SplineCoherence* cursor) const {
    const BSplineCoherenceInfo* info = infoOf(cursor);
    return info ? info->mUniform : 0.0f;
}

}  // namespace quor::tal2::geom
