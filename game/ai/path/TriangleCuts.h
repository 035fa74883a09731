#pragma once
// Where triangles are cut: by a horizontal plane (the outline of a mesh at a height) and by another triangle
// (where a collision mesh meets an AI mesh).
#include "core/Vector.h"

namespace quor::gw::ai {

struct Triangle {
    quor::tal2::Vec3 corner[3];
};

// The segment where the triangle crosses the plane y = height; false when it lies on one side.
bool cutAtHeight(const Triangle& triangle, float height, quor::tal2::Vec3& a, quor::tal2::Vec3& b);
// The segment both triangles share: false when their planes are (nearly) parallel, when one lies on one side
// of the other's plane, or when their pieces of the common line do not overlap.
bool cutTriangles(const Triangle& first, const Triangle& second, quor::tal2::Vec3& a, quor::tal2::Vec3& b);

}  // namespace quor::gw::ai
