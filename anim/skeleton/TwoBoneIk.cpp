#include "anim/skeleton/TwoBoneIk.h"

#include <algorithm>
#include <cmath>

namespace quor::anim::ik {

namespace {

// Double precision for the solve; the skeleton works in floats.
struct V {
    double x = 0, y = 0, z = 0;
    V() = default;
    V(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    explicit V(const tal2::Vec3& v) : x(v.x), y(v.y), z(v.z) {}
    V operator+(const V& o) const { return {x + o.x, y + o.y, z + o.z}; }
    V operator-(const V& o) const { return {x - o.x, y - o.y, z - o.z}; }
    V operator*(double s) const { return {x * s, y * s, z * s}; }
    double dot(const V& o) const { return x * o.x + y * o.y + z * o.z; }
    V cross(const V& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    double length() const { return std::sqrt(dot(*this)); }
};

constexpr double kTiny = 1e-12;

V unit(const V& v) {
    const double l = v.length();
    return l > kTiny ? v * (1.0 / l) : V();
}

// Some unit vector at right angles to v.
V anyPerpendicular(const V& v) {
    const V axis = std::fabs(v.x) < std::fabs(v.y) ? (std::fabs(v.x) < std::fabs(v.z) ? V(1, 0, 0) : V(0, 0, 1))
                                                   : (std::fabs(v.y) < std::fabs(v.z) ? V(0, 1, 0) : V(0, 0, 1));
    return unit(v.cross(axis));
}

// v turned about the unit axis by the angle whose cosine and sine are given.
V turn(const V& v, const V& axis, double c, double s) {
    return v * c + axis.cross(v) * s + axis * (axis.dot(v) * (1 - c));
}

// The rotation turning direction from onto direction to along the shorter way, as rows (row i is the
// turned axis i); the identity when either has no length.
struct Rotation {
    V axis{0, 0, 1};
    double c = 1, s = 0;

    static Rotation between(const V& from, const V& to) {
        Rotation r;
        const V f = unit(from), t = unit(to);
        if (f.length() == 0 || t.length() == 0)
            return r;
        const V w = f.cross(t);
        const double sine = w.length();
        const double cosine = std::clamp(f.dot(t), -1.0, 1.0);
        if (sine > kTiny) {
            r.axis = w * (1.0 / sine);
            r.c = cosine;
            r.s = sine;
        } else if (cosine < 0) {
            r.axis = anyPerpendicular(f);
            r.c = -1;
            r.s = 0;
        }
        return r;
    }
    V apply(const V& v) const { return turn(v, axis, c, s); }
    void toMatrix(tal2::Mat4& m) const {
        const V rows[3] = {apply(V(1, 0, 0)), apply(V(0, 1, 0)), apply(V(0, 0, 1))};
        for (int i = 0; i < 3; ++i)
            m[i] = tal2::Vec4(float(rows[i].x), float(rows[i].y), float(rows[i].z), 0.0f);
        m[3] = tal2::Vec4(0, 0, 0, 1);
    }
};

}  // namespace

void applyIK2BoneSolver(const tal2::Vec3& pole, const tal2::Vec3& start, const tal2::Vec3& middle,
    const tal2::Vec3& end, const tal2::Vec3& goal, tal2::Mat4& startRotation, tal2::Mat4& middleRotation) {
    startRotation.setIdentity();
    middleRotation.setIdentity();
    const V s(start), m(middle), e(end), g(goal);
    const V upper = m - s, lower = e - m;
    const double l1 = upper.length(), l2 = lower.length();

    // The direction from the start to the goal, and the goal's distance held within the chain's reach.
    V toGoal = g - s;
    double distance = toGoal.length();
    V u = distance > kTiny ? toGoal * (1.0 / distance) : unit(e - s);
    if (u.length() == 0)
        u = anyPerpendicular(upper.length() > 0 ? upper : V(0, 1, 0));
    distance = std::clamp(distance, std::fabs(l1 - l2), l1 + l2);

    // The bend: towards where the middle joint lies now, in the plane of the chain.
    V bend = upper - u * upper.dot(u);
    if (bend.length() <= kTiny * (1 + l1))
        bend = V(pole) - u * V(pole).dot(u);
    if (bend.length() <= kTiny)
        bend = lower - u * lower.dot(u);
    bend = bend.length() > kTiny ? unit(bend) : anyPerpendicular(u);

    // The middle joint's new place by the law of cosines.
    double along = 0, across = l1;
    if (distance > kTiny) {
        along = (l1 * l1 - l2 * l2 + distance * distance) / (2 * distance);
        across = std::sqrt(std::max(0.0, l1 * l1 - along * along));
    }
    const V newMiddle = s + u * along + bend * across;
    const Rotation first = Rotation::between(upper, newMiddle - s);
    first.toMatrix(startRotation);

    const V reached = s + u * distance;
    Rotation::between(first.apply(lower), reached - newMiddle).toMatrix(middleRotation);
}

}  // namespace quor::anim::ik
