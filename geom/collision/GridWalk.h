#pragma once
// The grid helpers of the grid collision mesh: clipping a segment to a rectangle in X-Z, the cell of a
// point, the walk over the cells a line passes, and the ray-triangle test that gives barycentric
// coordinates.
#include "core/Vector.h"

#include <cstdint>
#include <vector>

namespace quor::tal2::geom {

// min x, min z, max x, max z.
struct GridArea {
    float mMinX = 0, mMinZ = 0, mMaxX = 0, mMaxZ = 0;
};

// Clips the segment from a to b (x and z only; y keeps its value) to the area, points on an edge being
// inside (Cohen-Sutherland). False when it lies wholly outside.
bool clipToArea(const GridArea& area, Vec3& a, Vec3& b);

// Cells further out than this are all alike to the walk: nothing lies there.
inline constexpr int kGridCellLimit = 1 << 16;

// A scaled coordinate truncated toward zero, kept within +-kGridCellLimit (NaN gives -kGridCellLimit), so
// that no float reaches the integer conversion out of range and the walks stay bounded.
inline int gridCell(float scaled) {
    if (!(scaled > float(-kGridCellLimit)))
        return -kGridCellLimit;
    if (scaled >= float(kGridCellLimit))
        return kGridCellLimit;
    return static_cast<int>(scaled);
}

// Every cell the line from cell (x0, z0) to cell (x1, z1) passes through, in order, with both side cells
// where it crosses a corner exactly. visit(x, z) returns true to stop the walk; the result says whether
// one did.
template <class Visit>
bool walkGridLine(int x0, int z0, int x1, int z1, Visit&& visit) {
    if (visit(x0, z0))
        return true;
    // Along the major axis a (z when it is at least as long), the minor axis b following; both cases then
    // step alike.
    const bool zMajor = abs(z1 - z0) >= abs(x1 - x0);
    const int da = zMajor ? z1 - z0 : x1 - x0, db = zMajor ? x1 - x0 : z1 - z0;
    const int sa = da < 0 ? -1 : 1, sb = db < 0 ? -1 : 1;
    const int steps = abs(da), dda = 2 * abs(da), ddb = 2 * abs(db);
    int a = zMajor ? z0 : x0, b = zMajor ? x0 : z0;
    const auto put = [&](int pa, int pb) { return zMajor ? visit(pb, pa) : visit(pa, pb); };
    int error = steps, previous = steps;
    for (int i = 0; i < steps; ++i) {
        a += sa;
        error += ddb;
        if (error > dda) {
            b += sb;
            error -= dda;
            // Where the line crosses a corner exactly, both side cells: the one behind in b first.
            if (error + previous < dda) {
                if (put(a, b - sb))
                    return true;
            } else if (error + previous > dda) {
                if (put(a - sa, b))
                    return true;
            } else if (put(a, b - sb) || put(a - sa, b)) {
                return true;
            }
        }
        if (put(a, b))
            return true;
        previous = error;
    }
    return false;
}

// Whether every run that a start names lies inside lists, ends with the terminator and holds only values
// below limit.
template <class T>
bool checkGridRuns(const std::vector<T>& lists, T terminator, std::size_t limit,
    const std::vector<std::uint32_t>& starts) {
    // ends[i]: the run from i is sound. One pass from the back serves every start.
    std::vector<bool> ends(lists.size() + 1, false);
    for (std::size_t i = lists.size(); i-- > 0;)
        ends[i] = lists[i] == terminator || (lists[i] < limit && ends[i + 1]);
    for (std::uint32_t start : starts)
        if (start >= lists.size() || !ends[start])
            return false;
    return true;
}

// Moeller-Trumbore: whether the ray from origin along direction meets the triangle (p0, p1, p2), with the
// barycentric coordinates (u, v) of the hit; how far along the ray is not checked.
bool rayTriangle(const Vec3& origin, const Vec3& direction, const Vec3& p0, const Vec3& p1, const Vec3& p2, float& u,
    float& v);

}  // namespace quor::tal2::geom
