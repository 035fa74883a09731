#pragma once
// The face test every collision geometry runs on its candidate triangles, and the planar rotation the
// particle quads use.
#include "core/Matrix4.h"

namespace quor::tal2::geom {

// Whether the segment from start to end enters triangle (a, b, c) with face normal n from the front: the
// start must lie in front of the plane and the end on or behind it; with twoSided clear the segment must
// also run against n. On a hit: the point, depth = (end - a) . n and distance = (t - 1) |end - start|
// (both zero or negative). Points on an edge are inside, points on an edge's line beyond the edge are not;
// the corners' order does not matter.
bool checkFaceAndEdgeCollision(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& n, const Vec3& start,
    const Vec3& end, Vec3& point, float& depth, float& distance, bool twoSided);

// r.x and r.y of v times the matrix's 3x3 part (v a row vector); r.z stays.
void rotateXY(const Mat4& m, const Vec3& v, Vec3& r);

}  // namespace quor::tal2::geom
