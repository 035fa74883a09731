#pragma once
// Vector and position value types. Included nearly everywhere: keep it to value semantics and
// small inline bodies; the text form lives in Vector.cpp.
#include <iosfwd>

#include "core/MathScalar.h"

namespace quor::tal2 {

// Squared lengths within this of 1 count as unit, within this of 0 as zero (2^-23).
inline constexpr float NORMALIZE_EPSILON = 1.1920929e-07f;

// Element policies: a clamping hook, the difference b - a, and the pass-through used by indexing.
template <class T, int N>
struct VectorTraits {
    static void clip(T*) {}
    static void getVectorTo(T* out, const T* a, const T* b)
    {
        for (int i = 0; i < N; ++i)
            out[i] = b[i] - a[i];
    }
    static T* initWrapper(T*, T* element) { return element; }
    static const T* initWrapper(const T*, const T* element) { return element; }
};
template <class T> struct VectorTraits2 : VectorTraits<T, 2> {};
template <class T> struct VectorTraits3 : VectorTraits<T, 3> {};
template <class T> struct VectorTraits4 : VectorTraits<T, 4> {};

template <class T, class P = VectorTraits2<T>>
struct BaseVector2 {
    T x, y;

    BaseVector2() : x(0), y(0) {}
    BaseVector2(T x_, T y_) : x(x_), y(y_) {}
    explicit BaseVector2(const T* p) : x(p[0]), y(p[1]) {}

    void set(T x_, T y_)
    {
        x = x_;
        y = y_;
        clip();
    }
    T& operator[](int i) { return *P::initWrapper(&x, &(this->*member(i))); }
    const T& operator[](int i) const { return *P::initWrapper(&x, &(this->*member(i))); }

    BaseVector2 operator+(const BaseVector2& v) const { return BaseVector2(x + v.x, y + v.y); }
    BaseVector2 operator-(const BaseVector2& v) const { return BaseVector2(x - v.x, y - v.y); }
    BaseVector2 operator*(T s) const { return BaseVector2(x * s, y * s); }
    BaseVector2& operator*=(T s)
    {
        x *= s;
        y *= s;
        return *this;
    }
    bool operator==(const BaseVector2& v) const { return x == v.x && y == v.y; }

    T getMagnitudeSqr() const { return x * x + y * y; }
    T getMagnitude() const { return sqrt(getMagnitudeSqr()); }
    BaseVector2 getVectorTo(const BaseVector2& p) const
    {
        BaseVector2 r;
        P::getVectorTo(&r.x, &x, &p.x);
        return r;
    }
    void interpolate(const BaseVector2& a, const BaseVector2& b, T t)
    {
        x = a.x * (1 - t) + b.x * t;
        y = a.y * (1 - t) + b.y * t;
    }
    BaseVector2& clip()
    {
        P::clip(&x);
        return *this;
    }

private:
    static T BaseVector2::*member(int i)
    {
        static constexpr T BaseVector2::*members[2] = {&BaseVector2::x, &BaseVector2::y};
        return members[i];
    }
};

template <class T, class P = VectorTraits3<T>>
struct BaseVector3 {
    T x, y, z;

    BaseVector3() = default;  // uninitialised on purpose
    BaseVector3(T x_, T y_, T z_) : x(x_), y(y_), z(z_) {}
    explicit BaseVector3(const T* p) : x(p[0]), y(p[1]), z(p[2]) {}

    void set(T x_, T y_, T z_)
    {
        x = x_;
        y = y_;
        z = z_;
    }
    T& operator[](int i) { return *P::initWrapper(&x, &(this->*member(i))); }
    const T& operator[](int i) const { return *P::initWrapper(&x, &(this->*member(i))); }

    BaseVector3 operator+(const BaseVector3& v) const { return BaseVector3(x + v.x, y + v.y, z + v.z); }
    BaseVector3 operator-(const BaseVector3& v) const { return BaseVector3(x - v.x, y - v.y, z - v.z); }
    BaseVector3 operator-() const { return BaseVector3(-x, -y, -z); }
    BaseVector3 operator*(T s) const { return BaseVector3(x * s, y * s, z * s); }
    BaseVector3 operator/(T s) const { return *this * (1 / s); }
    BaseVector3& operator+=(const BaseVector3& v)
    {
        x += v.x;
        y += v.y;
        z += v.z;
        return *this;
    }
    BaseVector3& operator-=(const BaseVector3& v)
    {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        return *this;
    }
    BaseVector3& operator*=(T s)
    {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    bool operator==(const BaseVector3& v) const { return x == v.x && y == v.y && z == v.z; }

    T dot(const BaseVector3& v) const { return x * v.x + y * v.y + z * v.z; }
    // this = a x b; a or b may be this vector itself.
    void cross(const BaseVector3& a, const BaseVector3& b)
    {
        const T cx = a.y * b.z - a.z * b.y;
        const T cy = a.z * b.x - a.x * b.z;
        const T cz = a.x * b.y - a.y * b.x;
        x = cx;
        y = cy;
        z = cz;
    }
    T getMagnitudeSqr() const { return x * x + y * y + z * z; }
    T getMagnitude() const { return sqrt(getMagnitudeSqr()); }

    // 0, or MATH_ZERO_VECTOR with the vector set to zero. Nearly unit vectors are left untouched.
    int normalize()
    {
        const T q = getMagnitudeSqr();
        if (abs(q - 1) < NORMALIZE_EPSILON)
            return 0;
        if (abs(q) < NORMALIZE_EPSILON) {
            x = y = z = 0;
            return MATH_ZERO_VECTOR;
        }
        *this *= 1 / sqrt(q);
        return 0;
    }

    BaseVector3 getVectorTo(const BaseVector3& p) const
    {
        BaseVector3 r;
        P::getVectorTo(&r.x, &x, &p.x);
        return r;
    }
    void interpolate(const BaseVector3& a, const BaseVector3& b, T t)
    {
        x = a.x + (b.x - a.x) * t;
        y = a.y + (b.y - a.y) * t;
        z = a.z + (b.z - a.z) * t;
    }
    BaseVector3& clip()
    {
        P::clip(&x);
        return *this;
    }

    // This vector becomes the third axis of the basis built from a and b (see the free form).
    int makeOrthonormalBasis(BaseVector3& a, BaseVector3& b)
    {
        const int ra = a.normalize();
        const int rb = b.normalize();
        if (ra != 0 || rb != 0)
            return MATH_DEGENERATE_BASIS;
        cross(a, b);
        if (normalize() != 0)
            return MATH_DEGENERATE_BASIS;
        b.cross(*this, a);
        b.normalize();
        a.cross(b, *this);
        return a.normalize() != 0 ? MATH_DEGENERATE_BASIS : 0;
    }

private:
    static T BaseVector3::*member(int i)
    {
        static constexpr T BaseVector3::*members[3] = {&BaseVector3::x, &BaseVector3::y, &BaseVector3::z};
        return members[i];
    }
};

// x, y, z, w. The first three components are a BaseVector3 (privately, so that no 3D operation
// silently drops w), which is how a matrix row is viewed as its axis.
template <class T, class P = VectorTraits4<T>>
struct BaseVector4 : private BaseVector3<T, VectorTraits3<T>> {
    using Vector3 = BaseVector3<T, VectorTraits3<T>>;
    using Vector3::x;
    using Vector3::y;
    using Vector3::z;
    T w;

    BaseVector4() = default;  // uninitialised on purpose
    BaseVector4(T x_, T y_, T z_, T w_) : Vector3(x_, y_, z_), w(w_) {}
    explicit BaseVector4(const T* p) : Vector3(p), w(p[3]) {}

    T& operator[](int i) { return *P::initWrapper(&this->x, &(this->*member(i))); }
    const T& operator[](int i) const { return *P::initWrapper(&this->x, &(this->*member(i))); }
    bool operator==(const BaseVector4& v) const { return x == v.x && y == v.y && z == v.z && w == v.w; }

    Vector3& asVector3() { return *this; }
    const Vector3& asVector3() const { return *this; }

private:
    static T BaseVector4::*member(int i)
    {
        // x, y and z named through the base: clang refuses the names the using-declarations bring in.
        static constexpr T BaseVector4::*members[4] = {&Vector3::x, &Vector3::y, &Vector3::z,
                                                       &BaseVector4::w};
        return members[i];
    }
};

// The scalar does not take part in deduction, so 2 * v works for float vectors.
template <class T> struct NonDeduced { using Type = T; };
template <class T, class P>
BaseVector2<T, P> operator*(typename NonDeduced<T>::Type s, const BaseVector2<T, P>& v) { return v * s; }
template <class T, class P>
BaseVector3<T, P> operator*(typename NonDeduced<T>::Type s, const BaseVector3<T, P>& v) { return v * s; }
template <class T, class P>
T dot(const BaseVector3<T, P>& a, const BaseVector3<T, P>& b) { return a.dot(b); }

// Directions, colours, sizes and angle triples.
struct Vec2 : BaseVector2<float> {
    using BaseVector2::BaseVector2;
    Vec2() = default;
    Vec2(const BaseVector2<float>& v) : BaseVector2(v) {}
};

struct Pos2 : BaseVector2<float> {
    using BaseVector2::BaseVector2;
    Pos2() = default;
    Pos2(const BaseVector2<float>& v) : BaseVector2(v) {}
};

struct Vec3 : BaseVector3<float> {
    using BaseVector3::BaseVector3;
    Vec3() : BaseVector3(0.0f, 0.0f, 0.0f) {}
    template <class P>
    Vec3(const BaseVector3<float, P>& v) : BaseVector3(v.x, v.y, v.z) {}
};

// Points. Uninitialised when default-constructed, unlike Vec3.
struct Pos3 : BaseVector3<float> {
    using BaseVector3::BaseVector3;
    Pos3() = default;
    template <class P>
    Pos3(const BaseVector3<float, P>& v) : BaseVector3(v.x, v.y, v.z) {}
    template <class P>
    Pos3& operator=(const BaseVector3<float, P>& v)
    {
        set(v.x, v.y, v.z);
        return *this;
    }
};

struct Vec4 : BaseVector4<float> {
    using BaseVector4::BaseVector4;
    Vec4() = default;
    Vec4(const BaseVector4<float>& v) : BaseVector4(v) {}
};

static_assert(sizeof(Vec2) == 8 && sizeof(Vec3) == 12 && sizeof(Pos3) == 12 && sizeof(Vec4) == 16);

inline float distance(const BaseVector3<float>& a, const BaseVector3<float>& b)
{
    return (b - a).getMagnitude();
}
inline Vec3 componentWiseMult(const BaseVector3<float>& a, const BaseVector3<float>& b)
{
    return Vec3(a.x * b.x, a.y * b.y, a.z * b.z);
}
inline Vec3 componentWiseDiv(const BaseVector3<float>& a, const BaseVector3<float>& b)
{
    return Vec3(a.x / b.x, a.y / b.y, a.z / b.z);
}

// Makes a, b, c an orthonormal right-handed basis with a kept in direction and c = a x b:
// 0, or MATH_DEGENERATE_BASIS when a, b or their cross product has (nearly) no length.
inline int makeOrthonormalBasis(BaseVector3<float>& a, BaseVector3<float>& b, BaseVector3<float>& c)
{
    return c.makeOrthonormalBasis(a, b);
}

// Text form of scripts: components separated by "/" on output; on input a float, then any one
// non-blank character as the separator, then the next float, and so on.
template <class T, class P>
std::ostream& operator<<(std::ostream& os, const BaseVector2<T, P>& v);
template <class T, class P>
std::ostream& operator<<(std::ostream& os, const BaseVector3<T, P>& v);
template <class T, class P>
std::ostream& operator<<(std::ostream& os, const BaseVector4<T, P>& v);
template <class T, class P>
std::istream& operator>>(std::istream& is, BaseVector2<T, P>& v);
template <class T, class P>
std::istream& operator>>(std::istream& is, BaseVector3<T, P>& v);
template <class T, class P>
std::istream& operator>>(std::istream& is, BaseVector4<T, P>& v);

}  // namespace quor::tal2
