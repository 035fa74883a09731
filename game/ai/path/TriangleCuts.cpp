/*
 * Cuts triangles with planes by comparing the signed distances of their corners. A cut at a height
 * takes these from the y coordinates. A cut between two triangles slices each by the other's
 * plane, which gives two pieces of one common line, and keeps their overlap. The output points are
 * written only when the result is true.
 */
#include "game/ai/path/TriangleCuts.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quor::gw::ai {

namespace {

using quor::tal2::Vec3;

// The triangle's piece of the plane whose signed distances at the corners are given: the two points where the
// edges whose ends lie on different sides (below versus not below) cross it.
bool cutByDistances(const Triangle& triangle, const float (&distance)[3], Vec3& a, Vec3& b) {
    Vec3 points[2];
    int found = 0;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        // A distance of exactly zero counts as not below. A triangle that touches the plane with
        // one corner from above is not cut, while one touching it from below yields a segment of
        // zero length.
        if ((distance[i] < 0.0f) == (distance[j] < 0.0f))
            continue;
        // The signs differ here, so the divisor is not zero: distances of -1 and 3 give t = 0.25.
        const float t = distance[i] / (distance[i] - distance[j]);
        if (found < 2)
            points[found] = triangle.corner[i] + (triangle.corner[j] - triangle.corner[i]) * t;
        ++found;
    }
    // One sum tests all six coordinates, since an infinity or NaN in any of them makes it
    // non-finite.
    if (found != 2 || !std::isfinite(points[0].x + points[0].y + points[0].z + points[1].x + points[1].y + points[1].z))
        return false;
    a = points[0];
    b = points[1];
    return true;
}

// A triangle without area gets a zero normal, which cutTriangles then rejects through its parallel
// test.
Vec3 normalOf(const Triangle& triangle) {
    Vec3 normal;
    normal.cross(triangle.corner[1] - triangle.corner[0], triangle.corner[2] - triangle.corner[0]);
    const float length = normal.getMagnitude();
    return length > 0.0f ? normal * (1.0f / length) : Vec3(0, 0, 0);
}

bool cutByPlaneOf(const Triangle& triangle, const Triangle& plane, const Vec3& normal, Vec3& a, Vec3& b) {
    float distance[3];
    for (int i = 0; i < 3; ++i)
        distance[i] = normal.dot(triangle.corner[i] - plane.corner[0]);
    return cutByDistances(triangle, distance, a, b);
}

}  // namespace

bool cutAtHeight(const Triangle& triangle, float height, Vec3& a, Vec3& b) {
    const float distance[3] = {triangle.corner[0].y - height, triangle.corner[1].y - height,
        triangle.corner[2].y - height};
    return cutByDistances(triangle, distance, a, b);
}

bool cutTriangles(const Triangle& first, const Triangle& second, Vec3& a, Vec3& b) {
    const Vec3 n1 = normalOf(first), n2 = normalOf(second);
    Vec3 direction;
    direction.cross(n1, n2);
    // Both normals have length 1, so this length is the sine of the angle between the planes;
    // 0.001 is about 0.06 degrees.
    if (direction.getMagnitude() < 0.001f)
        return false;
    Vec3 p1, q1, p2, q2;
    if (!cutByPlaneOf(first, second, n2, p1, q1) || !cutByPlaneOf(second, first, n1, p2, q2))
        return false;
    float s1 = direction.dot(p1), e1 = direction.dot(q1), s2 = direction.dot(p2), e2 = direction.dot(q2);
    if (s1 > e1) {
        std::swap(s1, e1);
        std::swap(p1, q1);
    }
    // Only the first triangle's end points are used below, so the second's need no swap.
    if (s2 > e2)
        std::swap(s2, e2);
    // Ranges 1 to 5 and 3 to 8 share 3 to 5. Ranges that merely touch still count and give a
    // single point.
    const float low = std::max(s1, s2), high = std::min(e1, e2);
    if (low > high)
        return false;
    // Both ends as points of the first triangle's piece of the line.
    const float span = e1 - s1;
    const auto at = [&](float t) { return span > 0.0f ? p1 + (q1 - p1) * ((t - s1) / span) : p1; };
    a = at(low);
    b = at(high);
    return true;
}

}  // namespace quor::gw::ai
