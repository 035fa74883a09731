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

// The test-and-scale step of normalize for a 2D pair.
void normalize2(float& a, float& b)
{
    const float q = a * a + b * b;
    if (abs(q - 1.0f) < NORMALIZE_EPSILON)
        return;
    if (abs(q) < NORMALIZE_EPSILON) {
        a = b = 0.0f;
        return;
    }
    const float scale = 1.0f / sqrt(q);
    a *= scale;
    b *= scale;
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

template <class T>
Vec3 getRotation(const BaseMatrix4<T>& m)
{
    const BaseVector3<T> f = m.at(2);
    BaseVector3<T> h(-f.z, 0, f.x);
    h.normalize();

    float roll = 180.0f - acos(m.at(0).dot(h)) * RAD_TO_DEG;
    if (m(1) < 0)
        roll = -roll;
    const float pitch = -asin(f.y) * RAD_TO_DEG;

    float yaw;
    if (abs(f.y) >= 0.95f) {
        // Nearly vertical: the forward axis says little about the heading, the up axis does.
        float a = m(4), b = m(6);
        normalize2(a, b);
        yaw = acos(b) * RAD_TO_DEG;
        if (pitch < 0.0f)
            yaw += 180.0f;
        if (a < 0.0f)
            yaw = 360.0f - yaw;
    } else {
        float a = f.x, b = f.z;
        normalize2(a, b);
        yaw = acos(b) * RAD_TO_DEG;
        if (a < 0.0f)
            yaw = 360.0f - yaw;
    }
    if (yaw > 180.0f)
        yaw -= 360.0f;
    if (yaw < -180.0f)
        yaw += 360.0f;
    return Vec3(yaw, pitch, roll);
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
