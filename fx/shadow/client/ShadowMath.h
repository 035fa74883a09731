#pragma once
// The sums of the projected shadows that need no renderer: the steep light, the slot view's look-at, the
// texture bias and the bytes of the shadows' texture factor.
#include "core/Matrix4.h"
#include "core/Vector.h"
#include "rend/api/Color32.h"

namespace quor::tal2::fx {

// The light raised until its y is at least 0.8 (it stays a unit vector when it was one).
Vec3 steepLight(const Vec3& direction);
// A view transformation at eye looking at target; up is (0, 1, 0), or (0, 0, 1) when looking straight up or
// down. The identity when eye and target meet.
Mat4 shadowLookAt(const Vec3& eye, const Vec3& target);
// Projected x and y from -1..1 to texture coordinates 0..1, v downward.
const Mat4& shadowTextureBias();
// The factor of an applied shadow: colour times intensity, alpha further times the object's fade (0..255) and
// the distance fade f; each byte clamped to 0..255 and truncated.
rend::Color32 shadowFactor(const Vec4& colour, unsigned int intensity, unsigned int objectFade, float f);

}  // namespace quor::tal2::fx
