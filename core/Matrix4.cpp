#include "core/Matrix4.h"

namespace quor::tal2 {

template <class T>
const BaseMatrix4<T>& BaseMatrix4<T>::getIdentity()
{
    static const BaseMatrix4 identity = [] {
        BaseMatrix4 m;
        m.setIdentity();
        return m;
    }();
    return identity;
}

// Cramer's rule over the transposed matrix: the cofactors come from pairwise products of its
// elements, the determinant from its first row.
template <class T>
void BaseMatrix4<T>::setFullInverse(const BaseMatrix4& m)
{
    T src[16];
    for (int i = 0; i < 4; ++i) {
        src[i] = m(i * 4);
        src[i + 4] = m(i * 4 + 1);
        src[i + 8] = m(i * 4 + 2);
        src[i + 12] = m(i * 4 + 3);
    }
    T tmp[12];
    T dst[16];

    tmp[0] = src[10] * src[15];
    tmp[1] = src[11] * src[14];
    tmp[2] = src[9] * src[15];
    tmp[3] = src[11] * src[13];
    tmp[4] = src[9] * src[14];
    tmp[5] = src[10] * src[13];
    tmp[6] = src[8] * src[15];
    tmp[7] = src[11] * src[12];
    tmp[8] = src[8] * src[14];
    tmp[9] = src[10] * src[12];
    tmp[10] = src[8] * src[13];
    tmp[11] = src[9] * src[12];

    dst[0] = tmp[0] * src[5] + tmp[3] * src[6] + tmp[4] * src[7];
    dst[0] -= tmp[1] * src[5] + tmp[2] * src[6] + tmp[5] * src[7];
    dst[1] = tmp[1] * src[4] + tmp[6] * src[6] + tmp[9] * src[7];
    dst[1] -= tmp[0] * src[4] + tmp[7] * src[6] + tmp[8] * src[7];
    dst[2] = tmp[2] * src[4] + tmp[7] * src[5] + tmp[10] * src[7];
    dst[2] -= tmp[3] * src[4] + tmp[6] * src[5] + tmp[11] * src[7];
    dst[3] = tmp[5] * src[4] + tmp[8] * src[5] + tmp[11] * src[6];
    dst[3] -= tmp[4] * src[4] + tmp[9] * src[5] + tmp[10] * src[6];
    dst[4] = tmp[1] * src[1] + tmp[2] * src[2] + tmp[5] * src[3];
    dst[4] -= tmp[0] * src[1] + tmp[3] * src[2] + tmp[4] * src[3];
    dst[5] = tmp[0] * src[0] + tmp[7] * src[2] + tmp[8] * src[3];
    dst[5] -= tmp[1] * src[0] + tmp[6] * src[2] + tmp[9] * src[3];
    dst[6] = tmp[3] * src[0] + tmp[6] * src[1] + tmp[11] * src[3];
    dst[6] -= tmp[2] * src[0] + tmp[7] * src[1] + tmp[10] * src[3];
    dst[7] = tmp[4] * src[0] + tmp[9] * src[1] + tmp[10] * src[2];
    dst[7] -= tmp[5] * src[0] + tmp[8] * src[1] + tmp[11] * src[2];

    tmp[0] = src[2] * src[7];
    tmp[1] = src[3] * src[6];
    tmp[2] = src[1] * src[7];
    tmp[3] = src[3] * src[5];
    tmp[4] = src[1] * src[6];
    tmp[5] = src[2] * src[5];
    tmp[6] = src[0] * src[7];
    tmp[7] = src[3] * src[4];
    tmp[8] = src[0] * src[6];
    tmp[9] = src[2] * src[4];
    tmp[10] = src[0] * src[5];
    tmp[11] = src[1] * src[4];

    dst[8] = tmp[0] * src[13] + tmp[3] * src[14] + tmp[4] * src[15];
    dst[8] -= tmp[1] * src[13] + tmp[2] * src[14] + tmp[5] * src[15];
    dst[9] = tmp[1] * src[12] + tmp[6] * src[14] + tmp[9] * src[15];
    dst[9] -= tmp[0] * src[12] + tmp[7] * src[14] + tmp[8] * src[15];
    dst[10] = tmp[2] * src[12] + tmp[7] * src[13] + tmp[10] * src[15];
    dst[10] -= tmp[3] * src[12] + tmp[6] * src[13] + tmp[11] * src[15];
    dst[11] = tmp[5] * src[12] + tmp[8] * src[13] + tmp[11] * src[14];
    dst[11] -= tmp[4] * src[12] + tmp[9] * src[13] + tmp[10] * src[14];
    dst[12] = tmp[2] * src[10] + tmp[5] * src[11] + tmp[1] * src[9];
    dst[12] -= tmp[4] * src[11] + tmp[0] * src[9] + tmp[3] * src[10];
    dst[13] = tmp[8] * src[11] + tmp[0] * src[8] + tmp[7] * src[10];
    dst[13] -= tmp[6] * src[10] + tmp[9] * src[11] + tmp[1] * src[8];
    dst[14] = tmp[6] * src[9] + tmp[11] * src[11] + tmp[3] * src[8];
    dst[14] -= tmp[10] * src[11] + tmp[2] * src[8] + tmp[7] * src[9];
    dst[15] = tmp[10] * src[10] + tmp[4] * src[8] + tmp[9] * src[9];
    dst[15] -= tmp[8] * src[9] + tmp[11] * src[10] + tmp[5] * src[8];

    const T det = src[0] * dst[0] + src[1] * dst[1] + src[2] * dst[2] + src[3] * dst[3];
    const T inv = 1 / det;
    for (int i = 0; i < 16; ++i)
        (*this)(i) = dst[i] * inv;
}

template struct BaseMatrix4<float>;

namespace {

// Identity with the rotation of angle c, s in the rows and columns a and b.
template <class T>
BaseMatrix4<T>& setPlaneRotation(BaseMatrix4<T>& m, float deg, int a, int b, bool negateUpper)
{
    float s, c;
    sincos(deg * DEG_TO_RAD, s, c);
    m.setIdentity();
    m(a, a) = c;
    m(b, b) = c;
    m(a, b) = negateUpper ? -s : s;
    m(b, a) = negateUpper ? s : -s;
    return m;
}

// The rotation by deg about the axis: into a basis whose Z is the axis, about Z, and back.
template <class T>
BaseMatrix4<T> rotationAboutLine(float deg, const BaseVector3<T>& axis)
{
    BaseVector3<T> z = axis;
    BaseVector3<T> y(0, 0, 1);
    if (abs(axis.x) < 0.1f && abs(axis.y) < 0.1f)
        y.set(0, 1, 0);
    BaseVector3<T> x(0, 0, 0);
    makeOrthonormalBasis(z, y, x);

    const BaseMatrix4<T> basis(x, y, z);
    BaseMatrix4<T> r;
    r.setInverse(basis);
    BaseMatrix4<T> rz;
    setRotateZDeg(rz, deg);
    r.mult(rz);
    r.mult(basis);
    return r;
}

}  // namespace

template <class T>
BaseMatrix4<T>& setRotateXDeg(BaseMatrix4<T>& m, float deg) { return setPlaneRotation(m, deg, 1, 2, false); }
template <class T>
BaseMatrix4<T>& setRotateYDeg(BaseMatrix4<T>& m, float deg) { return setPlaneRotation(m, deg, 0, 2, true); }
template <class T>
BaseMatrix4<T>& setRotateZDeg(BaseMatrix4<T>& m, float deg) { return setPlaneRotation(m, deg, 0, 1, true); }

template <class T>
BaseMatrix4<T>& rotateZDeg(BaseMatrix4<T>& m, float deg)
{
    BaseMatrix4<T> rz;
    setRotateZDeg(rz, deg);
    m.rotMult(rz);
    return m;
}

template <class T>
BaseMatrix4<T>& setRotateAboutLine(BaseMatrix4<T>& m, float deg, const BaseVector3<T>& axis)
{
    m = rotationAboutLine(deg, axis);
    return m;
}

template <class T>
BaseMatrix4<T>& rotateAboutLine(BaseMatrix4<T>& m, const BaseVector3<T>& axis, float deg)
{
    if (deg == 0.0f)
        return m;
    m.rotMult(rotationAboutLine(deg, axis));
    return m;
}

template <class T>
BaseMatrix4<T>& yaw(BaseMatrix4<T>& m, float deg)
{
    const BaseVector3<T> axis = m.at(1);
    return rotateAboutLine(m, axis, deg);
}
template <class T>
BaseMatrix4<T>& pitch(BaseMatrix4<T>& m, float deg)
{
    const BaseVector3<T> axis = m.at(0);
    return rotateAboutLine(m, axis, deg);
}
template <class T>
BaseMatrix4<T>& roll(BaseMatrix4<T>& m, float deg)
{
    const BaseVector3<T> axis = m.at(2);
    return rotateAboutLine(m, axis, deg);
}

template <class T>
BaseMatrix4<T>& setRotation(BaseMatrix4<T>& m, const BaseVector3<T>& angles)
{
    m.setRotIdentity();
    yaw(m, angles.x);
    pitch(m, angles.y);
    roll(m, angles.z);
    return m;
}

// The inverse of setRotation, which builds the rows as roll * pitch * yaw about the matrix's own axes:
// the forward row holds yaw and pitch, the y components of the right and up rows hold the roll, and the
// right row with the roll turned back out of it is level and holds the heading. Every angle comes from
// atan2, so small angles and steep pitches survive; looking straight up or down (no roll left in the
// rows) the whole turn about the vertical is reported as yaw.
template <class T>
Vec3 getRotation(const BaseMatrix4<T>& m)
{
    const BaseVector3<T> f = m.at(2);
    const float pitch = atan2(-f.y, sqrt(f.x * f.x + f.z * f.z)) * RAD_TO_DEG;
    // Within about 0.0006 degrees of straight up or down the roll is lost in rounding: it counts as 0.
    const float rollLeft = m(1) * m(1) + m(5) * m(5);
    const float rollRad = rollLeft < 1e-10f ? 0.0f : atan2(m(1), m(5));
    float s, c;
    sincos(rollRad, s, c);
    const float levelRightX = c * m(0) - s * m(4);
    const float levelRightZ = c * m(2) - s * m(6);
    // A half turn that rounding puts just below -180 is reported as 180, as scripts set it; + 0.0f turns
    // a zero angle into 0, not -0.
    auto wrapped = [](float deg) { return deg < -179.9999f ? 180.0f : deg + 0.0f; };
    return Vec3(wrapped(atan2(-levelRightZ, levelRightX) * RAD_TO_DEG), pitch, wrapped(rollRad * RAD_TO_DEG));
}

#define TARVOS_MATRIX_FUNCTIONS(T)                                                                  \
    template BaseMatrix4<T>& setRotateXDeg(BaseMatrix4<T>&, float);                                \
    template BaseMatrix4<T>& setRotateYDeg(BaseMatrix4<T>&, float);                                \
    template BaseMatrix4<T>& setRotateZDeg(BaseMatrix4<T>&, float);                                \
    template BaseMatrix4<T>& rotateZDeg(BaseMatrix4<T>&, float);                                   \
    template BaseMatrix4<T>& setRotateAboutLine(BaseMatrix4<T>&, float, const BaseVector3<T>&);    \
    template BaseMatrix4<T>& rotateAboutLine(BaseMatrix4<T>&, const BaseVector3<T>&, float);       \
    template BaseMatrix4<T>& yaw(BaseMatrix4<T>&, float);                                          \
    template BaseMatrix4<T>& pitch(BaseMatrix4<T>&, float);                                        \
    template BaseMatrix4<T>& roll(BaseMatrix4<T>&, float);                                         \
    template BaseMatrix4<T>& setRotation(BaseMatrix4<T>&, const BaseVector3<T>&);                  \
    template Vec3 getRotation(const BaseMatrix4<T>&);

TARVOS_MATRIX_FUNCTIONS(float)

#undef TARVOS_MATRIX_FUNCTIONS

}  // namespace quor::tal2
