#pragma once
// A box held as its eight corner points, so that it can be transformed and tested against a frustum.
// Corner i takes x from the maximum when bit 2 of i is set, y when bit 1 is set, z when bit 0 is set.
#include "core/BoundingBox.h"
#include "core/Matrix4.h"

namespace quor::tal2 {

class Frustum;

class BoundingBox {
public:
    void initWithLocalBoundingBox(const LocalBoundingBox& box);
    // Moves every corner by the transformation.
    void transform(const Mat4& transformation);
    // False only when all eight corners lie outside one common plane.
    bool inside(const Frustum& frustum) const;
    Vec3 getMin() const;
    Vec3 getMax() const;
    const Vec3& getCorner(int i) const { return mCorners[i]; }

private:
    Vec3 mCorners[8];
};

}  // namespace quor::tal2
