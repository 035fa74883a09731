#pragma once
// The control laws the vehicle entries share: nudging an analogue input toward a goal, and the
// ground-plane box geometry of tight-space manoeuvres. Inputs are held to [-1, 1].
#include "core/Vector.h"

namespace quor::gw::ai {

// +1, -1, or 0 for 0.
inline float signOf(float x) { return x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f); }

// Moves output toward the value that brings value to target, faster the further off it is and the more
// it already moves toward it. Gains are negative so a positive error raises the output.
void updateLinear(float target, float value, float previous, float& output, float gain, float lookAhead, float scale);
// The same for an angle error (radians) and its change since the previous tick.
void updateAngle(float error, float change, float& output, float gain, float lookAhead, float scale);
// output = value - reference, held to [-1, 1]; the third argument is not applied.
void simpleReg(float value, float reference, float unused, float& output);

// The shared rule for 3-D vectors: unit vectors stay, those with a squared length below 1.1920929e-07 become
// zero, the rest are divided by their length.
quor::tal2::Vec3 normalised(const quor::tal2::Vec3& v);

// Edges count as inside.
bool isInBox(const quor::tal2::Pos2& p, const quor::tal2::Pos2& low, const quor::tal2::Pos2& high);
// Where the ray from p along direction leaves the box [low, high]: false when p lies outside or no edge
// takes the crossing (a zero direction); p itself for a box without width or depth. The ground plane's
// getIntersection takes the same arguments, so calls name this one's namespace.
bool getIntersection(const quor::tal2::Pos2& low, const quor::tal2::Pos2& high, const quor::tal2::Vec2& direction,
    const quor::tal2::Pos2& p, quor::tal2::Pos2& result);

}  // namespace quor::gw::ai
