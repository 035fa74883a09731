#pragma once
// The few constants and ground-plane helpers the vehicle laws and entries share. They live in their own
// namespace: the entries' sources are compiled in batches, where file-local helpers would meet.
#include "core/Vector.h"

#include <cmath>
#include <numbers>

namespace quor::gw::ai::ground {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kHalfPi = kPi / 2.0f;
inline constexpr float kRadiansToDegrees = 57.295776f;

inline float dot(const quor::tal2::Vec2& a, const quor::tal2::Vec2& b) { return a.x * b.x + a.y * b.y; }
// The ground-plane normal of (x, z): (z, -x).
inline quor::tal2::Vec2 normalOf(const quor::tal2::Vec2& v) { return quor::tal2::Vec2(v.y, -v.x); }
// The 3-D rule: unit vectors stay, near-zero ones become (0, 0, 0).
inline quor::tal2::Vec3 normalised(quor::tal2::Vec3 v) {
    v.normalize();
    return v;
}
inline quor::tal2::Vec3 crossOf(const quor::tal2::Vec3& a, const quor::tal2::Vec3& b) {
    quor::tal2::Vec3 c;
    c.cross(a, b);
    return c;
}
// log10(9|x| + 1) with the sign of x: +-1 stays, small commands are amplified.
inline float logResponse(float x) {
    const float shaped = std::log10(9.0f * std::fabs(x) + 1.0f);
    return x < 0.0f ? -shaped : shaped;
}

}  // namespace quor::gw::ai::ground
