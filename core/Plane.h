#pragma once
// A plane as its normal and d: a point p lies on it when normal . p + d = 0.
#include "core/Matrix4.h"

namespace quor::tal2 {

template <class T>
struct BasePlane3 {
    BaseVector3<T> normal;
    T d;

    BasePlane3() = default;  // uninitialised on purpose
    BasePlane3(const BaseVector3<T>& n, T d_) : normal(n), d(d_) {}

    // Signed: positive on the side the normal points to.
    T distanceToPoint(const BaseVector3<T>& p) const { return normal.dot(p) + d; }

    // This plane becomes the given one moved by m. The normal is turned, not renormalised; the point
    // -d * normal is on the plane only for a unit normal.
    void transform(const BasePlane3& plane, const BaseMatrix4<T>& m)
    {
        const BaseVector3<T> p0 = plane.normal * -plane.d;
        BaseVector3<T> n;
        m.rotateVec(plane.normal, n);
        BaseVector3<T> p;
        m.transformVec(p0, p);
        normal = n;
        d = -n.dot(p);
    }
};

static_assert(sizeof(BasePlane3<float>) == 16);

}  // namespace quor::tal2
