#pragma once
// An object's axis-aligned box in its own frame, with the radii of its bounding spheres about the
// local origin and about the box centre. Code that edits the corners sets mRadiiStale; calcRadius
// brings the radii up to date.
#include "core/Vector.h"

namespace quor::tal2 {

struct LocalBoundingBox {
    Vec3 mMin;
    Vec3 mMax;
    float mRadius = 0.0f;
    float mCenterRadius = 0.0f;
    bool mRadiiStale = true;

    Vec3& getMin() { return mMin; }
    const Vec3& getMin() const { return mMin; }
    Vec3& getMax() { return mMax; }
    const Vec3& getMax() const { return mMax; }
    Vec3 getCenter() const { return (mMin + mMax) * 0.5f; }
    // Bit 2 of i takes x from the maximum, bit 1 y, bit 0 z; outside 0-7 gives (0, 0, 0).
    Vec3 getCorner(int i) const
    {
        if (i < 0 || i > 7)
            return Vec3();
        return Vec3(i & 4 ? mMax.x : mMin.x, i & 2 ? mMax.y : mMin.y, i & 1 ? mMax.z : mMin.z);
    }
    void calcRadius();
};

}  // namespace quor::tal2
