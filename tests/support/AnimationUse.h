#pragma once
// What the game does with what an animation file reader took, for the readers' fuzz test and fuzz
// target: damaged files that a reader accepts must still pose, move and blend inside their buffers.
#include "core/Matrix4.h"

namespace quor::anim {
class BoneAnimation;
class Skeleton;
class Skin;
}  // namespace quor::anim

namespace tarvos::test {

// The clip poses the skeleton at times before, inside and after it, looping (half weight) or not, and
// with direct keys to depth 1; then the skeleton is transformed. True when every bone's absolute matrix
// is finite.
bool poseWithClip(quor::anim::BoneAnimation& clip, quor::anim::Skeleton& skeleton);
// The skeleton transformed below root to depth 1, with its middle bone's subtree disabled, inverse
// kinematics on its last bone and a post-absolute matrix on its first; then a copy transformed without
// a root, enabled again and transformed below root.
void moveSkeleton(quor::anim::Skeleton& skeleton, const quor::tal2::Mat4& root);
// The skin's first 64 vertices blended on the skeleton, smooth and rigid. True when a blend was made
// exactly when there were vertices, with a vertex for each.
bool blendSkin(quor::anim::Skin& skin, const quor::anim::Skeleton& skeleton);

}  // namespace tarvos::test
