#include "geom/collision/SegmentTriangle.h"

namespace quor::tal2::geom {

namespace {

// The containment test and the hit in the coordinate plane (i, j), k the third axis: the axes fixed at
// compile time, so that each coordinate is read as itself.
template <int I, int J, int K>
bool segmentHitInPlane(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& start, const Vec3& d, float t, float de,
    Vec3& point, float& depth, float& distance) {
    point[I] = start[I] + t * d[I];
    point[J] = start[J] + t * d[J];
    const float pi = point[I], pj = point[J];
    const auto cross = [pi, pj](const Vec3& q, const Vec3& r) {
        return (pi - q[I]) * (r[J] - q[J]) - (pj - q[J]) * (r[I] - q[I]);
    };
    const float c1 = cross(a, b);
    const float c2 = cross(b, c);
    const float c3 = cross(c, a);
    // Outside when two of the three have opposite signs; with c1 zero the point lies on the line through a
    // and b, but inside only between them. Worked out whole: which way a far face fails is hard to guess.
    const bool n1 = (c1 < 0.0f), n2 = (c2 < 0.0f), n3 = (c3 < 0.0f);
    const bool p1 = (c1 > 0.0f), p2 = (c2 > 0.0f), p3 = (c3 > 0.0f);
    if ((n1 & p2) | (p1 & n2) | (n1 & p3) | (p1 & n3) | (n2 & p3) | (p2 & n3))
        return false;
    point[K] = start[K] + t * d[K];
    depth = de;
    distance = (t - 1.0f) * d.getMagnitude();
    return true;
}

}  // namespace

bool checkFaceAndEdgeCollision(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& n, const Vec3& start,
    const Vec3& end, Vec3& point, float& depth, float& distance, bool twoSided) {
    const Vec3 d = end - start;
    if (d.x == 0.0f && d.y == 0.0f && d.z == 0.0f)
        return false;
    const float de = (end - a).dot(n);
    if (de > 0.0f)
        return false;
    const float ds = (start - a).dot(n);
    if (ds <= 0.0f)
        return false;
    const float dn = d.dot(n);
    if (!twoSided && dn >= 0.0f)
        return false;
    const float t = ds / -dn;

    // Containment is tested in the coordinate plane the face is most nearly parallel to.
    if (abs(n.y) >= 0.7f)
        return segmentHitInPlane<0, 2, 1>(a, b, c, start, d, t, de, point, depth, distance);
    if (abs(n.z) > 0.3f)
        return segmentHitInPlane<0, 1, 2>(a, b, c, start, d, t, de, point, depth, distance);
    return segmentHitInPlane<1, 2, 0>(a, b, c, start, d, t, de, point, depth, distance);
}

void rotateXY(const Mat4& m, const Vec3& v, Vec3& r) {
    r.x = m(0, 0) * v.x + m(1, 0) * v.y + m(2, 0) * v.z;
    r.y = m(0, 1) * v.x + m(1, 1) * v.y + m(2, 1) * v.z;
}

}  // namespace quor::tal2::geom
