// A ray against the surface of a height map: a walk over the cells the ray crosses in X-Z, each cell two
// triangles between its four corner samples (the last row and column take their far corners from the
// first ones). The surface repeats around the map as the terrain is drawn, so the walk goes on over the
// map's copies wherever the ray starts, for as long as the ray stays within the heights a map can hold.
#include "geom/heightmap/HeightMap.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::geom {

namespace {

constexpr float kRayEpsilon = 1.1920929e-07f;  // 2^-23
// Starts further out than this are refused before any cell number is made of them.
constexpr double kRayCoordinateLimit = 1.0e9;
// The highest sample a height map can hold.
constexpr double kRayCeiling = 65535.0;
// A segment that runs within the height band over more columns than this is walked only this far: a
// bound on the time one ray takes, some hundred maps' widths of the largest side.
constexpr int kMaxRayColumns = 1 << 18;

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
    if (mData.empty() || !std::isfinite(start.x + start.y + start.z) || !std::isfinite(end.x + end.y + end.z) ||
        !std::isfinite(direction.x + direction.y + direction.z))
        return false;
    // Only the part of the segment between height 0 and the highest sample a map can hold can meet the
    // surface: the walk starts where the segment enters that band and ends where it leaves it.
    const double along[3] = {double(end.x) - start.x, double(end.y) - start.y, double(end.z) - start.z};
    double enter = 0.0, leave = 1.0;
    if (along[1] != 0.0) {
        const double atZero = -start.y / along[1], atTop = (kRayCeiling - start.y) / along[1];
        enter = std::max(enter, std::min(atZero, atTop));
        leave = std::min(leave, std::max(atZero, atTop));
    } else if (start.y < 0.0f || start.y > kRayCeiling) {
        return false;
    }
    if (enter > leave)
        return false;
    const double from[2] = {start.x + along[0] * enter, start.z + along[2] * enter};
    const double to[2] = {start.x + along[0] * leave, start.z + along[2] * leave};
    if (!(std::fabs(from[0]) < kRayCoordinateLimit && std::fabs(from[1]) < kRayCoordinateLimit))
        return false;
    const Vec3 first(float(from[0]), float(start.y + along[1] * enter), float(from[1]));
    int cell[2] = {static_cast<int>(std::floor(from[0])), static_cast<int>(std::floor(from[1]))};
    if (along[0] == 0.0 && along[2] == 0.0)
        return intersectRayWithCell(*this, cell[0], cell[1], first, direction, point);

    // The walking axis is the one the ray moves along more; the other steps when the error passes 0.
    const int walk = std::fabs(along[0]) > std::fabs(along[2]) ? 0 : 1;
    const int side = 1 - walk;
    const double flat[2] = {along[0], along[2]};
    const double fraction[2] = {from[0] - cell[0], from[1] - cell[1]};
    const int step[2] = {flat[0] < 0.0 ? -1 : 1, flat[1] < 0.0 ? -1 : 1};
    const double slope = std::fabs(flat[side] / flat[walk]);
    const double toBoundary = flat[walk] >= 0.0 ? 1.0 - fraction[walk] : fraction[walk];
    double error = flat[side] >= 0.0 ? fraction[side] + slope * toBoundary - 1.0 : slope * toBoundary - fraction[side];
    // The ray's height where it enters the first column, and its change per column.
    const double k = along[1] / std::fabs(flat[walk]);
    const double entry = first.y - k * (1.0 - toBoundary);

    // A cell is tried only when the ray comes down to one of its corners there.
    const auto tryCell = [&](double lowest) {
        const int cx = cell[0], cz = cell[1];
        const int top = max(max(int(getHeight(cx, cz)), int(getHeight(cx + 1, cz))),
            max(int(getHeight(cx, cz + 1)), int(getHeight(cx + 1, cz + 1))));
        return lowest <= top && intersectRayWithCell(*this, cx, cz, first, direction, point);
    };
    const double columns = std::fabs(std::floor(to[walk]) - std::floor(from[walk]));
    const int last = static_cast<int>(std::min(columns, double(kMaxRayColumns)));
    for (int walked = 0;; ++walked) {
        const double a = entry + k * walked;
        const double lowest = std::min(a, a + k);
        if (tryCell(lowest))
            return true;
        if (error > kRayEpsilon) {
            cell[side] += step[side];
            if (tryCell(lowest))
                return true;
            error -= 1.0;
        } else if (error > -kRayEpsilon) {
            // Through the corner: the side cell is not touched.
            cell[side] += step[side];
            error -= 1.0;
        }
        if (walked == last)
            return false;
        cell[walk] += step[walk];
        error += slope;
    }
}

}  // namespace quor::tal2::geom
