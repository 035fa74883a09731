#pragma once
// The two-bone inverse-kinematics solver behind the skeleton's adapter: an analytic solution of our own.
// For a chain start -> middle -> end and a goal it gives two rotations in the row-vector convention,
// both about the origin (p' = p x R): turning the start joint by the first brings the middle joint to
// where the chain, bent in its own plane, reaches the goal (the goal's distance held within the reach
// the two bones have); turning the middle joint by the second then points the end at the goal.
#include "core/Matrix4.h"

namespace quor::anim::ik {

// pole: the side the chain bends to when it is straight (zero: the chain's plane decides, and a straight
// chain bends to any side).
void applyIK2BoneSolver(const tal2::Vec3& pole, const tal2::Vec3& start, const tal2::Vec3& middle,
    const tal2::Vec3& end, const tal2::Vec3& goal, tal2::Mat4& startRotation, tal2::Mat4& middleRotation);

}  // namespace quor::anim::ik
