#include "geom/collision/SegmentTriangle.h"

namespace quor::tal2::geom {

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
    int i, j, k;
    if (abs(n.y) >= 0.7f) {
        i = 0, j = 2, k = 1;
    } else if (abs(n.z) > 0.3f) {
        i = 0, j = 1, k = 2;
    } else {
        i = 1, j = 2, k = 0;
    }
    point[i] = start[i] + t * d[i];
    point[j] = start[j] + t * d[j];
    const auto cross = [&](const Vec3& p, const Vec3& q, const Vec3& r) {
        return (p[i] - q[i]) * (r[j] - q[j]) - (p[j] - q[j]) * (r[i] - q[i]);
    };
    const float c1 = cross(point, a, b);
    const float c2 = cross(point, b, c);
    const float c3 = cross(point, c, a);
    if ((c1 < 0.0f && c2 > 0.0f) || (c1 > 0.0f && c2 < 0.0f))
        return false;
    if ((c1 < 0.0f && c3 > 0.0f) || (c1 > 0.0f && c3 < 0.0f))
        return false;
    // With c1 zero the point lies on the line through a and b, but inside only between them.
    if ((c2 < 0.0f && c3 > 0.0f) || (c2 > 0.0f && c3 < 0.0f))
        return false;
    point[k] = start[k] + t * d[k];
    depth = de;
    distance = (t - 1.0f) * d.getMagnitude();
    return true;
}

void rotateXY(const Mat4& m, const Vec3& v, Vec3& r) {
    r.x = m(0, 0) * v.x + m(1, 0) * v.y + m(2, 0) * v.z;
    r.y = m(0, 1) * v.x + m(1, 1) * v.y + m(2, 1) * v.z;
}

}  // namespace quor::tal2::geom
