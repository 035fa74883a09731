#pragma once
// The 4x4 transform: row-major, applied to row vectors. Rows 0, 1 and 2 are the right, up and
// forward axes, row 3 the translation; a point p maps to p.x*row0 + p.y*row1 + p.z*row2 + row3, so
// A * B applies A first. The products treat matrices as affine and ignore column 3.
#include "core/Vector.h"

namespace quor::tal2 {

template <class T>
struct BaseMatrix4 {
    using Row = BaseVector4<T>;
    using Axis = BaseVector3<T>;

    Row mRows[4];

    BaseMatrix4() = default;  // uninitialised on purpose
    BaseMatrix4(const Row& r0, const Row& r1, const Row& r2, const Row& r3) { set(r0, r1, r2, r3); }
    BaseMatrix4(const Axis& x, const Axis& y, const Axis& z) { set(x, y, z, Axis(0, 0, 0)); }

    // The one identity matrix, shared and built on first use.
    static const BaseMatrix4& getIdentity();

    Row& operator[](int i) { return mRows[i]; }
    const Row& operator[](int i) const { return mRows[i]; }
    Axis& at(int i) { return mRows[i].asVector3(); }
    const Axis& at(int i) const { return mRows[i].asVector3(); }
    // Element i of the sixteen, row after row.
    T& operator()(int i) { return mRows[i >> 2][i & 3]; }
    const T& operator()(int i) const { return mRows[i >> 2][i & 3]; }
    T& operator()(int row, int column) { return mRows[row][column]; }
    const T& operator()(int row, int column) const { return mRows[row][column]; }

    void set(const Row& r0, const Row& r1, const Row& r2, const Row& r3)
    {
        mRows[0] = r0;
        mRows[1] = r1;
        mRows[2] = r2;
        mRows[3] = r3;
    }
    // Axes and translation; column 3 becomes (0, 0, 0, 1).
    void set(const Axis& x, const Axis& y, const Axis& z, const Axis& t)
    {
        mRows[0] = Row(x.x, x.y, x.z, 0);
        mRows[1] = Row(y.x, y.y, y.z, 0);
        mRows[2] = Row(z.x, z.y, z.z, 0);
        mRows[3] = Row(t.x, t.y, t.z, 1);
    }
    void setIdentity() { set(Axis(1, 0, 0), Axis(0, 1, 0), Axis(0, 0, 1), Axis(0, 0, 0)); }
    // Only the 3x3 part; translation and column 3 stay.
    void setRotIdentity()
    {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                mRows[r][c] = r == c ? 1 : 0;
    }

    void setTranspose(const BaseMatrix4& m)
    {
        const BaseMatrix4 s = m;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                mRows[r][c] = s.mRows[c][r];
    }

    // Inverse of a rigid transform: exact only when the 3x3 part is orthonormal.
    void setInverse(const BaseMatrix4& m)
    {
        const BaseMatrix4 s = m;
        const Axis& t = s.at(3);
        set(Axis(s(0, 0), s(1, 0), s(2, 0)), Axis(s(0, 1), s(1, 1), s(2, 1)), Axis(s(0, 2), s(1, 2), s(2, 2)),
            Axis(-t.dot(s.at(0)), -t.dot(s.at(1)), -t.dot(s.at(2))));
    }

    // General inverse by cofactors. A singular matrix gives non-finite elements.
    void setFullInverse(const BaseMatrix4& m);

    // this = a * b as affine transforms; a or b may be this matrix.
    void mult(const BaseMatrix4& a, const BaseMatrix4& b)
    {
        BaseMatrix4 r;
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 3; ++j) {
                T v = a(i, 0) * b(0, j) + a(i, 1) * b(1, j) + a(i, 2) * b(2, j);
                if (i == 3)
                    v += b(3, j);
                r(i, j) = v;
            }
            r(i, 3) = i == 3 ? 1 : 0;
        }
        *this = r;
    }
    void mult(const BaseMatrix4& b) { mult(*this, b); }

    // The 3x3 part becomes a's 3x3 times b's; row 3 and column 3 of this stay.
    void rotMult(const BaseMatrix4& a, const BaseMatrix4& b)
    {
        T r[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                r[i][j] = a(i, 0) * b(0, j) + a(i, 1) * b(1, j) + a(i, 2) * b(2, j);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                mRows[i][j] = r[i][j];
    }
    void rotMult(const BaseMatrix4& b) { rotMult(*this, b); }

    template <class P>
    void transformVec(const BaseVector3<T, P>& v, BaseVector3<T, P>& out) const
    {
        const BaseVector3<T, P> s = v;
        out.set(s.x * (*this)(0, 0) + s.y * (*this)(1, 0) + s.z * (*this)(2, 0) + (*this)(3, 0),
                s.x * (*this)(0, 1) + s.y * (*this)(1, 1) + s.z * (*this)(2, 1) + (*this)(3, 1),
                s.x * (*this)(0, 2) + s.y * (*this)(1, 2) + s.z * (*this)(2, 2) + (*this)(3, 2));
    }
    template <class P>
    void transformVec(BaseVector3<T, P>& v) const { transformVec(v, v); }
    template <class P>
    void rotateVec(const BaseVector3<T, P>& v, BaseVector3<T, P>& out) const
    {
        const BaseVector3<T, P> s = v;
        out.set(s.x * (*this)(0, 0) + s.y * (*this)(1, 0) + s.z * (*this)(2, 0),
                s.x * (*this)(0, 1) + s.y * (*this)(1, 1) + s.z * (*this)(2, 1),
                s.x * (*this)(0, 2) + s.y * (*this)(1, 2) + s.z * (*this)(2, 2));
    }
};

extern template struct BaseMatrix4<float>;

struct Mat4 : BaseMatrix4<float> {
    using BaseMatrix4::BaseMatrix4;
    Mat4() = default;
    Mat4(const BaseMatrix4<float>& m) : BaseMatrix4(m) {}
};

static_assert(sizeof(Mat4) == 64);

// Rotations, angles in degrees. The set... forms overwrite the whole matrix (translation 0); the
// others turn only the 3x3 part and keep the translation.
template <class T> BaseMatrix4<T>& setRotateXDeg(BaseMatrix4<T>& m, float deg);
template <class T> BaseMatrix4<T>& setRotateYDeg(BaseMatrix4<T>& m, float deg);
template <class T> BaseMatrix4<T>& setRotateZDeg(BaseMatrix4<T>& m, float deg);
template <class T> BaseMatrix4<T>& rotateZDeg(BaseMatrix4<T>& m, float deg);
// Turns about the axis through the origin in the sense in which setRotateZDeg turns about Z.
template <class T> BaseMatrix4<T>& setRotateAboutLine(BaseMatrix4<T>& m, float deg, const BaseVector3<T>& axis);
template <class T> BaseMatrix4<T>& rotateAboutLine(BaseMatrix4<T>& m, const BaseVector3<T>& axis, float deg);
// About the matrix's own up (row 1), right (row 0) and forward (row 2) axes; 0 changes nothing.
template <class T> BaseMatrix4<T>& yaw(BaseMatrix4<T>& m, float deg);
template <class T> BaseMatrix4<T>& pitch(BaseMatrix4<T>& m, float deg);
template <class T> BaseMatrix4<T>& roll(BaseMatrix4<T>& m, float deg);
// The 3x3 part from (yaw, pitch, roll); the translation stays.
template <class T> BaseMatrix4<T>& setRotation(BaseMatrix4<T>& m, const BaseVector3<T>& angles);
// (yaw, pitch, roll) in degrees, yaw in [-180, 180]. Exact round trip for |pitch| below about 71.
template <class T> Vec3 getRotation(const BaseMatrix4<T>& m);

}  // namespace quor::tal2
