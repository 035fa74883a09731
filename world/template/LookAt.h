#pragma once
// The view transformation of the cameras: looking from an eye towards a target.
#include "core/Matrix4.h"

namespace quor::tal2::world {

// Forward points from the eye to the target, right is up x forward, up is forward x right, and the
// eye is the translation. With the target on the eye: the identity axes; with forward along up (or
// against it): forward, and the identity's right and up.
Mat4 lookAt(const Pos3& eye, const Pos3& target, const Vec3& up);

}  // namespace quor::tal2::world
