/*
 * Drives a clip, a skeleton and a skin through their main operations and reports whether the
 * results hold together. The functions work on the caller's objects: posing and moving leave the
 * skeleton, and the clip's looping flag, changed for whatever runs next.
 */
#include "tests/support/AnimationUse.h"

#include "anim/clip/BoneAnimation.h"
#include "anim/skeleton/Skeleton.h"
#include "anim/skin/Skin.h"

#include <cmath>
#include <vector>

namespace tarvos::test {

using namespace quor::anim;
using quor::tal2::Mat4;

namespace {

bool finite(const Mat4& m) {
    for (int i = 0; i < 16; ++i)
        if (!std::isfinite(m(i)))
            return false;
    return true;
}

}  // namespace

// Six times, two looping modes and two applies make 24 poses on one skeleton; the matrices are
// checked once, after the last. A skeleton without bones passes.
bool poseWithClip(BoneAnimation& clip, Skeleton& skeleton) {
    for (float time : {-0.5f, 0.0f, 0.3f, 0.99f, 1.0f, 1.7f}) {
        for (bool looping : {false, true}) {
            clip.setLooping(looping);
            clip.applyOnSkeleton(skeleton, time, looping ? 0.5f : 1.0f, -1);
            clip.applyOnSkeleton(skeleton, time, 1.0f, BoneAnimation::kDirectKeys | 1);
        }
    }
    skeleton.transform(nullptr, -1);
    bool allFinite = true;
    for (int i = 0; i < skeleton.getBoneCount(); ++i)
        allFinite = finite(skeleton.getBone(i).mAbsolute) && allFinite;
    return allFinite;
}

void moveSkeleton(Skeleton& skeleton, const Mat4& root) {
    skeleton.transform(&root, 1);
    // With no bones, the index getBoneCount() - 1 would be -1 and bone 0 would not exist.
    if (skeleton.getBoneCount() > 0) {
        skeleton.disableBoneTree(skeleton.getBone(skeleton.getBoneCount() / 2).mNameIndex);
        skeleton.applyIk(skeleton.getBoneCount() - 1, quor::tal2::Vec3(1, 1, 1), root);
        skeleton.getBone(0).mHasPostAbsolute = true;
        skeleton.getBone(0).mPostAbsolute = root;
    }
    // Copied while the subtree is disabled and the post matrix is set, so the copy has that state
    // to carry.
    Skeleton copy(skeleton);
    copy.transform(nullptr, -1);
    copy.resetDisableBoneTree();
    copy.transform(&root, -1);
}

bool blendSkin(Skin& skin, const Skeleton& skeleton) {
    std::vector<int> indexes;
    for (int i = 0; i < static_cast<int>(skin.getVertexInformation(nullptr).size()) && i < 64; ++i)
        indexes.push_back(i);
    std::vector<quor::tal2::Vec3> out;
    bool sound = true;
    for (bool rigid : {false, true}) {
        // The blend runs before sound is tested, so the rigid pass happens even if the smooth one
        // failed; it also gets out already filled.
        const bool blended = skin.getBlendedVertices(skeleton, out, &indexes, rigid);
        sound = sound && blended == !indexes.empty() && (!blended || out.size() == indexes.size());
    }
    return sound;
}

}  // namespace tarvos::test
