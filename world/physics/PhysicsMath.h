#pragma once
// Small vector helpers the physics components share.
#include "core/Matrix4.h"
#include "core/Vector.h"

#include <cmath>

namespace quor::tal2::world {

// The constant vectors the kinds without a field of their own hand out by reference.
inline const Vec3 kPhysicsZero(0, 0, 0);
inline const Vec3 kPhysicsOne(1, 1, 1);
inline const Mat4 kPhysicsIdentity = Mat4::getIdentity();

inline bool isFinite(const BaseVector3<float>& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline bool isFinite(const Mat4& m) {
    for (int i = 0; i < 16; ++i)
        if (!std::isfinite(m(i)))
            return false;
    return true;
}

// v projected on a: ((v.a) / (a.a)) a, and zero when a is.
inline Vec3 project(const Vec3& v, const Vec3& a) {
    const float aa = a.dot(a);
    if (aa == 0.0f)
        return Vec3();
    return a * (v.dot(a) / aa);
}

inline Vec3 crossOf(const Vec3& a, const Vec3& b) {
    Vec3 r;
    r.cross(a, b);
    return r;
}

}  // namespace quor::tal2::world
