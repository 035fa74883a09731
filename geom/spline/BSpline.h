#pragma once
// A curve of one polynomial per axis and segment, built once from control vertices (a clamped uniform
// B-spline of any degree) or from edit points (straight or cubic Hermite pieces), with a table of arc
// lengths for the length parameter. Queries on a spline that has no segments give the origin and 0; an
// open spline extrapolates its end segments for parameters outside its range.
#include "geom/api/IBSpline.h"

#include <utility>

namespace quor::tal2::geom {

// A cursor: the segment parameter and the length parameter of a position on the curve.
class BSplineCoherenceInfo : public SplineCoherence {
public:
    float mUniform = 0.0f;
    float mLength = 0.0f;
};

class BSpline : public IBSpline {
public:
    float getMinParameter() const override { return 0.0f; }
    float getMaxParameter() const override;
    Vec3 evaluate(float s, const SplineCoherence* cursor) const override;
    Vec3 tangent(float s, const SplineCoherence* cursor) const override;
    float getMinUniformParameter() const override { return 0.0f; }
    float getMaxUniformParameter() const override { return float(getSegmentCount()); }
    int getDegree() const override { return mDegree; }
    int getSegmentCount() const override { return static_cast<int>(mPolynomials.size() / 3); }
    int getSegment(float u) const override;
    Polynom getSegmentPolynom(int segment, int axis) const override;
    Vec3 evaluateUniform(float u) const override;
    Vec3 tangentUniform(float u) const override;
    SplineCoherence* createCoherence() const override { return new BSplineCoherenceInfo(); }
    void resetCoherence(SplineCoherence* cursor, bool toStart) const override;
    void moveCoherence(SplineCoherence* cursor, float s) const override;
    void moveCoherenceUniform(SplineCoherence* cursor, float u) const override;
    float getCoherence(const SplineCoherence* cursor) const override;
    float getCoherenceUniform(const SplineCoherence* cursor) const override;
    float getUniform(float s, const SplineCoherence* cursor) const override;
    float getNonUniform(float u) const override;
    bool constructFromCV(int degree, const std::vector<Vec3>& points, int samplesPerSegment, bool closed) override;
    bool constructFromEP(int degree, const std::vector<Vec3>& points, int samplesPerSegment, bool closed) override;

    // Knot i of the clamped uniform knot vector.
    float getKnot(int i) const;
    // The basis function N(i, order) on the knot span of the segment, in the global knot parameter.
    Polynom computeBlendFunction(int segment, int i, int order) const;
    // Control vertex i's basis function on the segment, in the segment's own parameter 0 to 1.
    Polynom computeLocalBlendFunction(int segment, int i, int order) const;
    // The arc length between two segment parameters of the segment (trapezoid rule).
    float computeLength(int segment, float from, float to, int steps) const;
    int getSampleCount() const { return static_cast<int>(mLengths.size()); }
    // Arc lengths at the start and the end of sample interval k.
    std::pair<float, float> getLengthInterval(int k) const;

private:
    float getValidParameter(float s) const;
    float getValidUniformParameter(float u) const;
    float getUniformFullBinarySearch(float s) const;
    // The sample interval that holds u, kept within -1 and the sample count.
    int getLengthSample(float u) const;
    // The polynomials of the segment that holds u (there is one), and u's parameter t in it.
    const Polynom* segmentAt(float u, float& t) const;
    // The segment parameter at length s within interval k.
    float uniformInInterval(int k, float s) const;
    void computeSegmentVectorPolynom(int segment, const std::vector<Vec3>& points, Polynom out[3]) const;
    void buildLengthTable(int samplesPerSegment);

    int mDegree = 0;
    std::vector<Polynom> mPolynomials;  // x, y and z of segment i at 3i, 3i + 1, 3i + 2
    int mSamplesPerSegment = 0;
    std::vector<float> mLengths;  // cumulative arc length at the end of each sample interval
    bool mClosed = false;
};

}  // namespace quor::tal2::geom
