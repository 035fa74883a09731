#pragma once
// A curve of polynomial segments through or along a list of points, asked by segment parameter u (segment
// i covers i to i + 1: the ...Uniform operations) or by arc length s from the start. Cursors remember a
// position, so that a caller moving in small steps converts lengths quickly. Not reference-counted: the
// creator deletes a spline, and a cursor's owner deletes the cursor.
#include "core/Polynom.h"
#include "core/Vector.h"

#include <vector>

namespace quor::tal2::geom {

class SplineCoherence {
public:
    virtual ~SplineCoherence() = default;
};

class IBSpline {
public:
    virtual ~IBSpline() = default;

    virtual float getMinParameter() const = 0;
    // The total length.
    virtual float getMaxParameter() const = 0;
    // The cursors are read, never moved; they may be null.
    virtual Vec3 evaluate(float s, const SplineCoherence* cursor) const = 0;
    virtual Vec3 tangent(float s, const SplineCoherence* cursor) const = 0;
    virtual float getMinUniformParameter() const = 0;
    // The segment count.
    virtual float getMaxUniformParameter() const = 0;
    virtual int getDegree() const = 0;
    virtual int getSegmentCount() const = 0;
    virtual int getSegment(float u) const = 0;
    // axis 0 x, 1 y, 2 z; an empty polynomial for a segment or axis that does not exist.
    virtual Polynom getSegmentPolynom(int segment, int axis) const = 0;
    virtual Vec3 evaluateUniform(float u) const = 0;
    // The derivative with respect to u, not normalised.
    virtual Vec3 tangentUniform(float u) const = 0;
    // A new cursor at the start, for the caller to delete.
    virtual SplineCoherence* createCoherence() const = 0;
    virtual void resetCoherence(SplineCoherence* cursor, bool toStart) const = 0;
    virtual void moveCoherence(SplineCoherence* cursor, float s) const = 0;
    virtual void moveCoherenceUniform(SplineCoherence* cursor, float u) const = 0;
    virtual float getCoherence(const SplineCoherence* cursor) const = 0;
    virtual float getCoherenceUniform(const SplineCoherence* cursor) const = 0;
    virtual float getUniform(float s, const SplineCoherence* cursor) const = 0;
    virtual float getNonUniform(float u) const = 0;
    // The points as control vertices of a clamped uniform B-spline of that degree; false without more
    // points than the degree. samplesPerSegment length samples per segment; closed makes parameters wrap.
    virtual bool constructFromCV(int degree, const std::vector<Vec3>& points, int samplesPerSegment, bool closed) = 0;
    // A curve through the points: straight pieces (degree 1) or cubic Hermite pieces (degree 3); false for
    // fewer than two points or another degree.
    virtual bool constructFromEP(int degree, const std::vector<Vec3>& points, int samplesPerSegment, bool closed) = 0;
};

}  // namespace quor::tal2::geom
