/*
 * Tests and intersects axis-aligned boxes and converts between 2D and 3D vectors on the X-Z plane,
 * where the 2D y carries the 3D z. Boxes are given by their minimum corner and either the maximum
 * corner or the centre; the centre form is turned into corners first. Functions that return a
 * reference hand back the caller's own output argument, so calls can be nested.
 */
#include "game/ai/util/PlaneGeometry.h"

#include "game/ai/api/MapPos.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2 {

bool insideCornerBox(const Vec2& p, const Vec2& minimum, const Vec2& maximum) {
    return minimum.x <= p.x && p.x <= maximum.x && minimum.y <= p.y && p.y <= maximum.y;
}

bool insideCentreBox(const Vec2& p, const Vec2& minimum, const Vec2& centre) {
    Vec2 maximum;
    return insideCornerBox(p, minimum, getBoxMaxCorner(minimum, centre, maximum));
}

Vec2& getBoxMaxCorner(const Vec2& minimum, const Vec2& centre, Vec2& out) {
    // Mirrors the minimum through the centre: minimum (0, 0) and centre (2, 3) give (4, 6).
    out.set(centre.x + (centre.x - minimum.x), centre.y + (centre.y - minimum.y));
    return out;
}

Vec2& getBoxCentre(const Vec2& a, Vec2& out, const Vec2& b) {
    out.set(0.5f * (a.x + b.x), 0.5f * (a.y + b.y));
    return out;
}

bool getBoxIntersections(const Pos2& a, const Pos2& b, const Pos2& c, const Pos2& d, Pos2& out1, Pos2& out2) {
    if (b.x < c.x || a.x > d.x)
        return false;
    out1.x = std::max(a.x, c.x);
    out2.x = std::min(b.x, d.x);
    // The first box's x range lies within the second's, so both points share one horizontal edge
    // of the second. Corners (1, 0), (2, 5) against (0, 3), (4, 9) give (1, 3) and (2, 3).
    if (b.x < d.x && b.x > c.x && a.x >= c.x) {
        out1.y = out2.y = d.y < b.y ? d.y : c.y;
        return true;
    }
    if (b.x > d.x && a.x < d.x && a.x < c.x) {
        out1.y = out2.y = b.y < d.y ? b.y : a.y;
        return true;
    }
    if (b.y < c.y || a.y > d.y)
        return false;
    out1.y = std::max(a.y, c.y);
    out2.y = std::min(b.y, d.y);
    if (b.y < d.y && b.y > c.y && a.y >= c.y)
        out1.x = out2.x = d.x < b.x ? d.x : c.x;
    else if (b.y > d.y && a.y < d.y && a.y < c.y)
        out1.x = out2.x = b.x < d.x ? b.x : a.x;
    return true;
}

bool getBoxExit(const Pos2& a, const Pos2& b, const Vec2& direction, const Pos2& p, Pos2& out) {
    const float w = b.x - a.x;
    const float h = b.y - a.y;
    // A box without width or height would make the divisions below divide by zero, so the start
    // point itself is the answer.
    if (w == 0.0f || h == 0.0f) {
        out = p;
        return true;
    }
    const float offset = direction.y * p.x - direction.x * p.y;
    auto side = [&](const Pos2& q) { return direction.y * q.x - direction.x * q.y - offset; };
    auto within = [](float r) { return r >= 0.0f && r <= 1.0f; };
    if (direction.y > 0.0f) {
        // r is the hit's distance from the corner as a fraction of the edge, so 0 to 1 means the
        // edge is hit. Box (0, 0) to (4, 2), p (1, 1) and direction (1, 1) give r = 2 / 4 = 0.5
        // and the exit (2, 2).
        const float r = side(b) / (w * direction.y);
        if (within(r)) {
            out.set(b.x - w * r, b.y);
            return true;
        }
    } else if (direction.y < 0.0f) {
        const float r = -side(a) / (w * direction.y);
        if (within(r)) {
            out.set(a.x + w * r, a.y);
            return true;
        }
    }
    if (direction.x < 0.0f) {
        const float r = side(a) / (h * direction.x);
        if (within(r)) {
            out.set(a.x, a.y + h * r);
            return true;
        }
    } else if (direction.x > 0.0f) {
        const float r = -side(b) / (h * direction.x);
        if (within(r)) {
            out.set(b.x, b.y - h * r);
            return true;
        }
    }
    // A zero direction ends here too; out keeps whatever the caller had in it.
    return false;
}

void getIntersection(const Pos2& a, const Pos2& b, const Vec2& direction, const Pos2& p, Pos2& out) {
    // The result is dropped, so a miss shows only as an unchanged out.
    getBoxExit(a, b, direction, p, out);
}

Pos2& pos3ToPos2XZ(const Pos3& in, Pos2& out) {
    out.set(in.x, in.z);
    return out;
}

Pos3& pos2ToPos3XZ(const Pos2& in, Pos3& out) {
    out.set(in.x, 0.0f, in.y);
    return out;
}

Vec2& vec3ToVec2XZ(const Vec3& in, Vec2& out) {
    out.set(in.x, in.z);
    return out;
}

Vec3& vec2ToVec3XZ(const Vec2& in, Vec3& out) {
    out.set(in.x, 0.0f, in.y);
    return out;
}

Vec2& getNormal(const Vec2& v, Vec2& out) {
    // Copied first so that v and out may be the same vector. The turn is a clockwise quarter: (1,
    // 0) gives (0, -1).
    const float x = v.x;
    out.set(v.y, -x);
    return out;
}

Vec3& addVec2ToVec3XZ(const Vec2& v, Vec3& target) {
    target.x += v.x;
    target.z += v.y;
    return target;
}

Pos3& addVec2ToPos3XZ(const Vec2& v, Pos3& target) {
    target.x += v.x;
    target.z += v.y;
    return target;
}

Pos2& mapPosToPos2XZ(const quor::gw::ai::MapPos& in, Pos2& out) {
    out.set(static_cast<float>(in.x), static_cast<float>(in.z));
    return out;
}

float distXZSqr(const Vec3& a, const Vec3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

float distXZ(const Vec3& a, const Vec3& b) { return std::sqrt(distXZSqr(a, b)); }

}  // namespace quor::tal2

namespace quor::gw::ai {

using quor::tal2::Vec2;

Vec2 normalisedXZ(Vec2 v) {
    const float m = v.getMagnitudeSqr();
    if (std::fabs(m - 1.0f) < 1.1920929e-07f)
        return v;
    // The limit applies to the squared length, so vectors shorter than about 1.2e-7 become zero
    // instead of being scaled by a huge factor. (3, 4) passes with m = 25 and becomes (0.6, 0.8).
    if (std::fabs(m) < 1.4210855e-14f)
        return Vec2(0.0f, 0.0f);
    return v * (1.0f / std::sqrt(m));
}

}  // namespace quor::gw::ai
