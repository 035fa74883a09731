// A ray against the surface of a height map: a walk over the cells the ray crosses in X-Z, each cell two
// triangles between its four corner samples (the last row and column take their far corners from the
// first ones). The surface repeats around the map as the terrain is drawn, so the walk goes on over the
// map's copies wherever the ray starts.
#include "geom/heightmap/HeightMap.h"

#include <cmath>

namespace quor::tal2::geom {

namespace {

constexpr float kRayEpsilon = 1.1920929e-07f;  // 2^-23
// Starts further out than this are refused before any cell number is made of them.
constexpr float kRayCoordinateLimit = 1.0e9f;

// The ray's hit with the plane through p, q and r when it runs against the plane's upward normal; the
// point is written on every plane hit.
bool intersectRayWithPlane(const Vec3& start, const Vec3& direction, const Vec3& p, const Vec3& q, const Vec3& r,
    Vec3& out) {
    Vec3 n;
    n.cross(q - p, r - p);
    n.normalize();
    const float denom = n.dot(direction);
    if (denom == 0.0f || denom > 0.0f)
        return false;
    const float t = (n.dot(p) - n.dot(start)) / denom;
    if (!(t > 0.0f))
        return false;
    out = start + direction * t;
    return true;
}

// The two triangles of cell (cx, cz); the cell's parity decides the diagonal.
bool intersectRayWithCell(HeightMap& map, int cx, int cz, const Vec3& start, const Vec3& direction, Vec3& out) {
    const auto corner = [&](int x, int z) { return Vec3(float(x), float(map.getHeight(x, z)), float(z)); };
    const Vec3 a = corner(cx, cz), b = corner(cx, cz + 1), c = corner(cx + 1, cz), f = corner(cx + 1, cz + 1);
    const auto inside = [&](const Vec3& p, float& u, float& w) {
        u = p.x - float(cx);
        w = p.z - float(cz);
        return u >= 0.0f && u <= 1.0f && w >= 0.0f && w <= 1.0f;
    };
    float u, w;
    if ((cx + cz) & 1) {
        if (intersectRayWithPlane(start, direction, a, b, c, out) && inside(out, u, w) && u <= 1.0f - w)
            return true;
        return intersectRayWithPlane(start, direction, c, b, f, out) && inside(out, u, w) && u >= 1.0f - w;
    }
    if (intersectRayWithPlane(start, direction, a, b, f, out) && inside(out, u, w) && u <= w)
        return true;
    return intersectRayWithPlane(start, direction, a, f, c, out) && inside(out, u, w) && u >= w;
}

}  // namespace

bool HeightMap::intersectRay(const Vec3& start, const Vec3& end, const Vec3& direction, Vec3& point) {
    if (mData.empty() || !(std::fabs(start.x) < kRayCoordinateLimit && std::fabs(start.z) < kRayCoordinateLimit) ||
        !std::isfinite(start.y) || !std::isfinite(end.x + end.y + end.z) ||
        !std::isfinite(direction.x + direction.y + direction.z))
        return false;
    const float y0 = start.y, y1 = start.y + direction.y;
    const float low = max(min(y0, y1), 0.0f);
    const float high = min(max(y0, y1), 65535.0f);
    const float dx = end.x - start.x, dz = end.z - start.z;
    int cell[2] = {static_cast<int>(floor(start.x)), static_cast<int>(floor(start.z))};
    const float fraction[2] = {start.x - floor(start.x), start.z - floor(start.z)};
    if (dx == 0.0f && dz == 0.0f)
        return intersectRayWithCell(*this, cell[0], cell[1], start, direction, point);

    // The walking axis is the one the ray moves along more; the other steps when the error passes 0.
    const int walk = abs(dx) > abs(dz) ? 0 : 1;
    const int side = 1 - walk;
    const float along[2] = {dx, dz};
    const int size[2] = {mSizeX, mSizeZ};
    const int step[2] = {dx < 0.0f ? -1 : 1, dz < 0.0f ? -1 : 1};
    const float slope = abs(along[side] / along[walk]);
    const float toBoundary = along[walk] >= 0.0f ? 1.0f - fraction[walk] : fraction[walk];
    float error =
        along[side] >= 0.0f ? fraction[side] + slope * toBoundary - 1.0f : slope * toBoundary - fraction[side];
    const float k = (end.y - start.y) / abs(along[walk]);
    float a = along[walk] >= 0.0f ? start.y - k * fraction[walk] : start.y - k * (1.0f - fraction[walk]);
    float b = a + k;

    // A cell is tried only when the ray comes down to one of its corners there.
    const auto tryCell = [&](float lowest) {
        const int cx = cell[0], cz = cell[1];
        const float top = max(max(float(getHeight(cx, cz)), float(getHeight(cx + 1, cz))),
            max(float(getHeight(cx, cz + 1)), float(getHeight(cx + 1, cz + 1))));
        return lowest <= top && intersectRayWithCell(*this, cx, cz, start, direction, point);
    };
    // The walk ends at the segment's last column, and once the ray has left the height range in the
    // direction it travels: a ray that starts above the highest sample may still come down. It crosses
    // each column of the map once at most; the terrain only repeats beyond.
    const float from[2] = {start.x, start.z}, to[2] = {end.x, end.z};
    const double columnsToEnd = std::fabs(std::floor(double(to[walk])) - std::floor(double(from[walk])));
    const int columns = static_cast<int>(std::min(columnsToEnd, double(size[walk] - 1)));
    for (int walked = 0;; ++walked) {
        const float lowest = min(a, b);
        if (tryCell(lowest))
            return true;
        if (error > kRayEpsilon) {
            cell[side] += step[side];
            if (tryCell(lowest))
                return true;
            error -= 1.0f;
        } else if (error > -kRayEpsilon) {
            // Through the corner: the side cell is not touched.
            cell[side] += step[side];
            error -= 1.0f;
        }
        a = b;
        cell[walk] += step[walk];
        error += slope;
        b += k;
        if (walked == columns || (k <= 0.0f && a < low) || (k >= 0.0f && a > high))
            return false;
    }
}

}  // namespace quor::tal2::geom
