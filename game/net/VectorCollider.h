#pragma once
// Whether a segment meets one collider's geometry, with the point where it does; the server's line-of-sight
// tests on soldiers ask the terrain through it.
#include "core/Matrix4.h"
#include "core/Vector.h"

namespace quor::tal2::geom {
class IVectorCollider;
}

namespace quor::gw {

// The segment runs from start to start + vector, in the frame the transformation places the geometry in;
// false for a null collider.
bool vectorCollider(const quor::tal2::Mat4& transformation, quor::tal2::geom::IVectorCollider* collider,
    const quor::tal2::Vec3& start, const quor::tal2::Vec3& vector, quor::tal2::Vec3& hitPoint);

}  // namespace quor::gw
