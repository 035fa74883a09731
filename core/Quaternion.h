#pragma once
// Rotations as quaternions (x, y, z, w with w last), used to store and blend orientations.
#include "core/Matrix4.h"

namespace quor::tal2 {

template <class T>
struct BaseQuaternion {
    T x, y, z, w;

    BaseQuaternion() : x(0), y(0), z(0), w(1) {}
    BaseQuaternion(T x_, T y_, T z_, T w_) : x(x_), y(y_), z(z_), w(w_) {}
    explicit BaseQuaternion(const BaseMatrix4<T>& m) { fromMat(m); }

    // From the matrix's 3x3 part (Shoemake's method).
    void fromMat(const BaseMatrix4<T>& m);
    // Writes the whole matrix: the rotation, translation 0 and column 3 (0, 0, 0, 1). A quaternion
    // that is not of unit length still gives a pure rotation.
    void toMat(BaseMatrix4<T>& m) const;
    // Spherical blend from q1 (t = 0) to q2 (t = 1) along the shorter arc; not renormalised.
    void slerp(const BaseQuaternion& q1, const BaseQuaternion& q2, T t);

    T dot(const BaseQuaternion& q) const { return x * q.x + y * q.y + z * q.z + w * q.w; }
};

extern template struct BaseQuaternion<float>;

struct Quat : BaseQuaternion<float> {
    using BaseQuaternion::BaseQuaternion;
    Quat() = default;
    Quat(const BaseQuaternion<float>& q) : BaseQuaternion(q) {}
};

}  // namespace quor::tal2
