#include "anim/skeleton/Skeleton.h"

#include "anim/skeleton/SkeletonMemory.h"
#include "anim/skeleton/TwoBoneIk.h"

#include <memory>

namespace quor::anim {

using tal2::Vec4;

namespace {

// Rows 0 to 2 end in 0, row 3 in 1.
void fixLastColumn(Mat4& m) {
    m(0, 3) = 0;
    m(1, 3) = 0;
    m(2, 3) = 0;
    m(3, 3) = 1;
}

void setAxes(Mat4& m, const Vec3& x, const Vec3& y, const Vec3& z) {
    m[0] = Vec4(x.x, x.y, x.z, 0);
    m[1] = Vec4(y.x, y.y, y.z, 0);
    m[2] = Vec4(z.x, z.y, z.z, 0);
}

}  // namespace

Skeleton::Bone::Bone() {
    mLocal.setIdentity();
    mAbsolute.setIdentity();
    mPostAbsolute.setIdentity();
}

Skeleton::Skeleton() = default;

Skeleton::Skeleton(const Skeleton& other) { *this = other; }

Skeleton& Skeleton::operator=(const Skeleton& other) {
    if (this == &other)
        return *this;
    freeBones();
    allocateBones(other.mBoneCount);
    for (int i = 0; i < mBoneCount; ++i) {
        mBones[i] = other.mBones[i];
        const int parent = other.getParentIndex(i);
        mBones[i].mParent = parent >= 0 ? &mBones[parent] : nullptr;
    }
    mIkHandles = other.mIkHandles;
    mCollisionBones = other.mCollisionBones;
    mName = other.mName;
    mDisabledTreeRoot = other.mDisabledTreeRoot;
    return *this;
}

Skeleton::~Skeleton() { freeBones(); }

void* Skeleton::operator new(std::size_t bytes) {
    return skeletonMemory::allocate(skeletonMemory::Pool::Skeletons, bytes);
}

void Skeleton::operator delete(void* p) { skeletonMemory::release(p); }

void Skeleton::initMemory() { skeletonMemory::init(sizeof(Skeleton), sizeof(Bone)); }

void Skeleton::closeMemory() { skeletonMemory::close(); }

void Skeleton::allocateBones(int count) {
    mBoneCount = 0;
    mBones = nullptr;
    if (count <= 0)
        return;
    const auto pool = count <= 10 ? skeletonMemory::Pool::SmallBoneArrays : skeletonMemory::Pool::LargeBoneArrays;
    void* block = skeletonMemory::allocate(pool, sizeof(Bone) * static_cast<std::size_t>(count));
    mBones = static_cast<Bone*>(block);
    std::uninitialized_default_construct_n(mBones, count);
    mBoneCount = count;
}

void Skeleton::freeBones() {
    if (mBones) {
        std::destroy_n(mBones, mBoneCount);
        skeletonMemory::release(mBones);
    }
    mBones = nullptr;
    mBoneCount = 0;
}

int Skeleton::getParentIndex(int index) const {
    const Bone* parent = mBones[index].mParent;
    return parent ? static_cast<int>(parent - mBones) : -1;
}

short Skeleton::getBoneIndex(short nameIndex) const {
    for (int i = 0; i < mBoneCount; ++i)
        if (mBones[i].mNameIndex == nameIndex)
            return static_cast<short>(i);
    return -1;
}

void Skeleton::transform(const Mat4* root, int maxDepth) {
    for (int i = 0; i < mBoneCount; ++i) {
        Bone& bone = mBones[i];
        if (bone.mDisabledRoot >= 0) {
            bone.mAbsolute = mBones[bone.mDisabledRoot].mAbsolute;
            continue;
        }
        if (maxDepth >= 0 && bone.mDepth > maxDepth) {
            // Too deep: only follow the parent's position.
            if (bone.mParent) {
                const Vec3& at = bone.mParent->mAbsolute.at(3);
                bone.mAbsolute[3] = Vec4(at.x, at.y, at.z, 1);
            }
            continue;
        }
        const IkHandle* handle = bone.mIkHandle >= 0 ? &mIkHandles[static_cast<std::size_t>(bone.mIkHandle)] : nullptr;
        if (handle)
            applyIK2BoneSolver(handle->mTarget, i);
        if (!bone.mParent) {
            if (root)
                bone.mAbsolute.mult(bone.mLocal, *root);
            else
                bone.mAbsolute = bone.mLocal;
            if (bone.mHasPostAbsolute)
                bone.mAbsolute.mult(bone.mAbsolute, bone.mPostAbsolute);
        } else {
            Mat4 t;
            t.mult(bone.mLocal, bone.mParent->mAbsolute);
            if (bone.mHasPostAbsolute) {
                // The post-absolute rotation turns the bone about its own position; its translation is unused.
                bone.mAbsolute.rotMult(t, bone.mPostAbsolute);
                bone.mAbsolute[3] = t[3];
            } else {
                bone.mAbsolute = t;
            }
        }
        if (handle)
            setAxes(bone.mAbsolute, handle->mOrientation.at(0), handle->mOrientation.at(1), handle->mOrientation.at(2));
        fixLastColumn(bone.mAbsolute);
    }
}

void Skeleton::applyIk(int bone, const Vec3& target, const Mat4& orientation) {
    if (bone < 0 || bone >= mBoneCount)
        return;
    Bone& b = mBones[bone];
    if (b.mIkHandle < 0) {
        b.mIkHandle = static_cast<int>(mIkHandles.size());
        mIkHandles.emplace_back();
    }
    IkHandle& handle = mIkHandles[static_cast<std::size_t>(b.mIkHandle)];
    handle.mTarget = target;
    handle.mOrientation = orientation;
    handle.mBone = bone;
}

void Skeleton::clearAllIk() {
    for (const IkHandle& handle : mIkHandles)
        if (handle.mBone >= 0 && handle.mBone < mBoneCount)
            mBones[handle.mBone].mIkHandle = -1;
    mIkHandles.clear();
}

void Skeleton::applyIK2BoneSolver(const Vec3& target, int bone) {
    if (bone < 2 || bone >= mBoneCount)
        return;
    Bone& upper = mBones[bone - 2];
    Bone& middle = mBones[bone - 1];
    Bone& end = mBones[bone];
    end.mAbsolute.mult(end.mLocal, middle.mAbsolute);

    Mat4 startRotation, middleRotation;
    ik::applyIK2BoneSolver(Vec3(0, 0, 0), upper.mAbsolute.at(3), middle.mAbsolute.at(3), end.mAbsolute.at(3), target,
        startRotation, middleRotation);
    upper.mAbsolute.rotMult(upper.mAbsolute, startRotation);

    Vec3 position;
    upper.mAbsolute.transformVec(middle.mLocal.at(3), position);
    middle.mAbsolute[3] = Vec4(position.x, position.y, position.z, 1);

    // The middle bone's X axis aims at the goal, its Y axis as near to straight down as that allows.
    Vec3 x = target - position;
    Vec3 y(0, -1, 0);
    Vec3 z;
    if (x.normalize() != 0 || y.normalize() != 0)
        return;
    z.cross(x, y);
    if (z.normalize() != 0)
        return;
    y.cross(z, x);
    if (y.normalize() != 0)
        return;
    x.cross(y, z);
    if (x.normalize() != 0)
        return;
    setAxes(middle.mAbsolute, x, y, z);
}

void Skeleton::disableBoneTree(short nameIndex) {
    if (mDisabledTreeRoot >= 0)
        return;
    const int root = getBoneIndex(nameIndex);
    if (root < 0)
        return;
    mDisabledTreeRoot = root;
    mBones[root].mDisabledRoot = root;
    for (int i = 0; i < mBoneCount; ++i)
        if (mBones[i].mParent && mBones[i].mParent->mDisabledRoot >= 0)
            mBones[i].mDisabledRoot = mBones[i].mParent->mDisabledRoot;
    mBones[root].mDisabledRoot = -1;
}

void Skeleton::resetDisableBoneTree() {
    if (mDisabledTreeRoot < 0)
        return;
    mDisabledTreeRoot = -1;
    for (int i = 0; i < mBoneCount; ++i)
        mBones[i].mDisabledRoot = -1;
}

void Skeleton::setSkeletonCollisionBone(short nameIndex, float radius, float extension, int id) {
    const int index = getBoneIndex(nameIndex);
    if (index < 0 || !mBones[index].mParent)
        return;
    Bone& bone = mBones[index];
    bone.mCollisionRadius = radius;
    bone.mCollisionExtension = extension;
    bone.mCollisionId = id;
    mCollisionBones.push_back(static_cast<unsigned long>(index));
}

void Skeleton::removeAllPostAbsoluteBoneTransforms() {
    for (int i = 0; i < mBoneCount; ++i)
        mBones[i].mHasPostAbsolute = false;
}

}  // namespace quor::anim
