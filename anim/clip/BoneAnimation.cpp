#include "anim/clip/BoneAnimation.h"

#include "anim/AnimFileReader.h"
#include "anim/skeleton/Skeleton.h"
#include "core/MemoryInfoCenter.h"

#include <cmath>

namespace quor::anim {

using tal2::Vec4;

namespace {

// The two frames a time falls between and the fraction from the first to the second, always within
// frames 0..F-1 (a one-frame clip shows its frame whatever the time).
struct FrameChoice {
    int frame = 0;
    int next = 0;
    float fraction = 0.0f;
};

FrameChoice chooseFrames(int frames, bool looping, float time) {
    FrameChoice c;
    if (frames <= 1)
        return c;
    if (!std::isfinite(time))
        time = 0.0f;
    if (!looping && time > 1.0f) {
        c.frame = frames - 2;
        c.next = frames - 1;
        c.fraction = 1.0f;
        return c;
    }
    if (!looping && time < 0.0f) {
        c.next = 1;
        return c;
    }
    const float u = time - std::floor(time);  // the fractional part, negative times from 1 down
    const float pos = u * static_cast<float>(looping ? frames : frames - 1);
    const float base = std::floor(pos);
    c.frame = static_cast<int>(base) % frames;
    c.next = (c.frame + 1) % frames;  // a loop blends its last frame back into its first
    c.fraction = pos - base;
    return c;
}

// The rotation part of m becomes q's; the translation row becomes t.
void setPose(Mat4& m, const Quat& q, const Vec3& t) {
    Mat4 r;
    q.toMat(r);
    for (int i = 0; i < 3; ++i)
        m[i] = r[i];
    m[3] = Vec4(t.x, t.y, t.z, 1);
}

}  // namespace

BoneAnimation::BoneAnimation(const std::string& path, bool* ok, tal2::io::IStream* stream) : mName(path) {
    if (ok)
        *ok = false;
    bool loaded = false;
    if (stream) {
        loaded = read(stream);
    } else {
        std::vector<unsigned char> bytes;
        if (!readWholeFile(path, bytes))
            return;
        loaded = parse(bytes.data(), bytes.size());
    }
    if (ok)
        *ok = loaded;
}

BoneAnimation::~BoneAnimation() {
    if (mMemoryRegistered)
        tal2::MemoryInfoCenter::unregisterMemory("Animation", "", "", memoryBytes());
}

unsigned int BoneAnimation::memoryBytes() const {
    std::size_t bytes = sizeof(CompressedAnim::BoneChannels) * mKeys.getBoneChannels().size();
    for (const CompressedAnim::BoneChannels& bone : mKeys.getBoneChannels())
        bytes += bone.mWords.size() * sizeof(short);
    return static_cast<unsigned int>(bytes);
}

void BoneAnimation::removeAxisMovement(bool x, bool y, bool z) {
    mRemoveX = x;
    mRemoveY = y;
    mRemoveZ = z;
}

void BoneAnimation::bindBones(const Skeleton& skeleton) {
    for (std::size_t i = 0; i < mSkeletonBones.size(); ++i) {
        if (mSkeletonBones[i] != kUnresolved)
            continue;
        const short bone = skeleton.getBoneIndex(mBoneNames[i]);
        mSkeletonBones[i] = bone >= 0 ? static_cast<unsigned short>(bone) : kMissing;
    }
    mBonesResolved = true;
}

void BoneAnimation::applyOnSkeleton(Skeleton& skeleton, float time, float weight, int limit) {
    if (!mBonesResolved)
        bindBones(skeleton);
    const FrameChoice at = chooseFrames(mKeys.getFrameCount(), mLooping, time);
    bool direct = false;
    if (limit > 0 && (limit & kDirectKeys)) {
        direct = true;
        limit &= ~kDirectKeys;
    }
    for (int i = 0; i < static_cast<int>(mSkeletonBones.size()); ++i) {
        const unsigned short b = mSkeletonBones[static_cast<std::size_t>(i)];
        // A later skeleton with fewer bones than the first one bound is not written past its end.
        if (b == kMissing || b == kUnresolved || b >= skeleton.getBoneCount())
            continue;
        Skeleton::Bone& bone = skeleton.getBone(b);
        if (limit >= 0 && bone.mDepth > limit)
            continue;
        Quat q;
        Vec3 t;
        if (direct) {
            mKeys.GetQuat(i, at.frame, q);
            mKeys.GetTrans(i, at.frame, t);
            setPose(bone.mLocal, q, t);
            continue;
        }
        Quat q0, q1;
        mKeys.GetQuat(i, at.frame, q0);
        mKeys.GetQuat(i, at.next, q1);
        q.slerp(q0, q1, at.fraction);
        Vec3 t0, t1;
        mKeys.GetTrans(i, at.frame, t0);
        mKeys.GetTrans(i, at.next, t1);
        if (t0 == t1)
            t = t0;
        else
            t.interpolate(t0, t1, at.fraction);
        if (weight >= 1.0f) {
            setPose(bone.mLocal, q, t);
            continue;
        }
        // Part of the way from the pose the bone holds, on the shorter arc.
        const Quat held(bone.mLocal);
        Quat blended;
        blended.slerp(held, q, weight);
        Vec3 old = bone.mLocal.at(3);
        Vec3 moved;
        moved.interpolate(old, t, weight);
        setPose(bone.mLocal, blended, moved);
    }
}

}  // namespace quor::anim
