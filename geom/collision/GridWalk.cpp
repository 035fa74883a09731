/*
 * Clips a segment to a rectangle in X-Z by moving one outside end at a time onto a border line,
 * and solves the ray-triangle equations for barycentric coordinates. The two functions share no
 * state, and both may already have written to their reference arguments when they return false.
 */
#include "geom/collision/GridWalk.h"

namespace quor::tal2::geom {

namespace {

constexpr int kAbove = 1;  // z > max z
constexpr int kBelow = 8;  // z < min z
constexpr int kRight = 4;  // x > max x
constexpr int kLeft = 2;   // x < min x
// Rounding can move a clipped end just outside again; a few rounds more settle it or give up.
constexpr int kMaxClipRounds = 16;

int outcode(const GridArea& area, const Vec3& p) {
    int code = p.z > area.mMaxZ ? kAbove : (p.z < area.mMinZ ? kBelow : 0);
    code |= p.x > area.mMaxX ? kRight : (p.x < area.mMinX ? kLeft : 0);
    return code;
}

}  // namespace

bool clipToArea(const GridArea& area, Vec3& a, Vec3& b) {
    int codeA = outcode(area, a);
    int codeB = outcode(area, b);
    for (int round = 0; (codeA | codeB) != 0 && round < kMaxClipRounds; ++round) {
        // Both ends lie beyond the same border, so nothing can be inside. Past this check the ends
        // differ on the axis being cut, so the divisors below are not zero.
        if (codeA & codeB)
            return false;
        const bool moveA = codeA != 0;
        const int code = moveA ? codeA : codeB;
        float x, z;
        if (code & (kAbove | kBelow)) {
            z = (code & kAbove) ? area.mMaxZ : area.mMinZ;
            x = a.x + (z - a.z) * (b.x - a.x) / (b.z - a.z);
        } else {
            x = (code & kRight) ? area.mMaxX : area.mMinX;
            z = a.z + (x - a.x) * (b.z - a.z) / (b.x - a.x);
        }
        Vec3& end = moveA ? a : b;
        end.x = x;
        end.z = z;
        (moveA ? codeA : codeB) = outcode(area, end);
    }
    return true;
}

bool rayTriangle(const Vec3& origin, const Vec3& direction, const Vec3& p0, const Vec3& p1, const Vec3& p2, float& u,
    float& v) {
    const Vec3 e1 = p1 - p0;
    const Vec3 e2 = p2 - p0;
    Vec3 h;
    h.cross(direction, e2);
    const float det = e1.dot(h);
    // The determinant nears zero when the ray runs along the triangle's plane. Either sign passes,
    // so both sides can be hit.
    if (det > -0.00001f && det < 0.00001f)
        return false;
    const Vec3 s = origin - p0;
    u = s.dot(h) / det;
    if (u < 0.0f || u > 1.0f)
        return false;
    Vec3 q;
    q.cross(s, e1);
    v = direction.dot(q) / det;
    return v >= 0.0f && u + v <= 1.0f;
}

}  // namespace quor::tal2::geom
