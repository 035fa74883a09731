/*
 * Converts rotations between quaternions and matrices and blends two quaternions. fromMat and
 * toMat share one sign convention for the off-diagonal elements, so a change to it in one must be
 * mirrored in the other. The templates are defined here and instantiated for float only, at the
 * end.
 */
#include "core/Quaternion.h"

namespace quor::tal2 {

template <class T>
void BaseQuaternion<T>::fromMat(const BaseMatrix4<T>& m)
{
    // For a unit quaternion the trace is 4w² - 1, so r is 2|w|. The identity has trace 3, giving r
    // = 2 and w = 1.
    const T tr = m(0, 0) + m(1, 1) + m(2, 2);
    if (tr > 0) {
        const T r = sqrt(1 + tr);
        const T s = T(0.5) / r;
        w = T(0.5) * r;
        x = s * (m(2, 1) - m(1, 2));
        y = s * (m(0, 2) - m(2, 0));
        z = s * (m(1, 0) - m(0, 1));
        return;
    }
    // Build from the largest diagonal element to keep the square root away from zero.
    static constexpr int next[3] = {1, 2, 0};
    int i = m(1, 1) > m(0, 0) ? 1 : 0;
    if (m(2, 2) > m(i, i))
        i = 2;
    // i, j, k stay in cyclic order, which keeps the sign of w right. A half turn about z has the
    // diagonal (-1, -1, 1): i = 2, r = 2, z = 1 and w = 0.
    const int j = next[i];
    const int k = next[j];
    const T r = sqrt(m(i, i) - (m(j, j) + m(k, k)) + 1);
    const T s = T(0.5) / r;
    T q[3];
    q[i] = T(0.5) * r;
    q[j] = s * (m(j, i) + m(i, j));
    q[k] = s * (m(k, i) + m(i, k));
    w = s * (m(k, j) - m(j, k));
    x = q[0];
    y = q[1];
    z = q[2];
}

template <class T>
void BaseQuaternion<T>::toMat(BaseMatrix4<T>& m) const
{
    // Dividing by the squared length cancels any scale: (0, 0, 0, 2) still gives the identity. The
    // length must not be zero.
    const T s = 2 / (x * x + y * y + z * z + w * w);
    m(0, 0) = 1 - s * (y * y + z * z);
    m(0, 1) = s * (x * y - w * z);
    m(0, 2) = s * (x * z + w * y);
    m(1, 0) = s * (x * y + w * z);
    m(1, 1) = 1 - s * (x * x + z * z);
    m(1, 2) = s * (y * z - w * x);
    m(2, 0) = s * (x * z - w * y);
    m(2, 1) = s * (y * z + w * x);
    m(2, 2) = 1 - s * (x * x + y * y);
    for (int r = 0; r < 3; ++r)
        m(r, 3) = 0;
    m[3] = BaseVector4<T>(0, 0, 0, 1);
}

template <class T>
void BaseQuaternion<T>::slerp(const BaseQuaternion& q1, const BaseQuaternion& q2, T t)
{
    const T cosom = q1.dot(q2);
    T k0 = 1 - t;
    T k1 = t;
    // Opposite quaternions name the same rotation: blend towards -q2 then, the shorter way.
    const T sign = cosom < 0 ? -1 : 1;
    const T cosAbs = cosom < 0 ? -cosom : cosom;
    // Nearly equal rotations keep the linear weights, since sinom would approach zero. The test
    // also keeps a cosAbs rounded above 1 away from acos.
    if (1 - cosAbs > T(1e-6)) {
        const T om = acos(cosAbs);
        const T sinom = sin(om);
        k0 = sin((1 - t) * om) / sinom;
        k1 = sin(t * om) / sinom;
    }
    k1 *= sign;
    x = k0 * q1.x + k1 * q2.x;
    y = k0 * q1.y + k1 * q2.y;
    z = k0 * q1.z + k1 * q2.z;
    w = k0 * q1.w + k1 * q2.w;
}

template struct BaseQuaternion<float>;

}  // namespace quor::tal2
