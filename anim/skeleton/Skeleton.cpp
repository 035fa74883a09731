/*
 * Loads, copies and poses bone hierarchies. Loading builds an array in which a parent stands
 * before its children, and both the posing pass and the disabling of a subtree rely on that order
 * to manage with one forward loop. Local matrices, IK handles and post-absolute matrices are
 * inputs that stay set between calls; transform reads them and rewrites the absolute matrices, so
 * a change shows only after the next transform. The rows of a matrix are its axes and translation,
 * so a child's matrix is multiplied on the left of its parent's.
 */
#include "anim/skeleton/Skeleton.h"

#include "anim/AnimFileReader.h"
#include "anim/clip/BoneManager.h"
#include "anim/skeleton/SkeletonMemory.h"
#include "anim/skeleton/TwoBoneIk.h"
#include "core/Debug.h"

#include <cmath>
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

// Lies far above the limit of 80 bones, so it cannot clash with a real index.
constexpr unsigned int kNoParent = 0xFFFF;

bool allFinite(const float* values, int count) {
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(values[i]))
            return false;
    return true;
}

bool skeletonDamaged(const std::string& path, const std::string& what) {
    tal2::debugError() << "Skeleton file " << path << " damaged: " << what;
    return false;
}

// Version 1: the columns of a row-major 3x4 matrix are the local axes and the translation.
void localFromColumns(const float* m, Mat4& local) {
    for (int j = 0; j < 3; ++j)
        local[j] = tal2::Vec4(m[j], m[4 + j], m[8 + j], 0);
    local[3] = tal2::Vec4(m[3], m[7], m[11], 1);
}

// Version 2: a quaternion (x, y, z, w) and a translation; false for a quaternion of no length.
bool localFromQuaternion(const float* v, Mat4& local) {
    const float x = v[0], y = v[1], z = v[2], w = v[3];
    // Dividing by the squared length gives a pure rotation even when the quaternion is not of unit
    // length: (0, 0, 1, 1) gives s = 2 / 2 = 1 and the first row (0, -1, 0), and (0, 0, 2, 2)
    // gives s = 2 / 8 = 0.25 and the same row. A zero quaternion makes s infinite, which the next
    // check catches.
    const float s = 2 / (w * w + x * x + y * y + z * z);
    if (!std::isfinite(s))
        return false;
    local[0] = tal2::Vec4(1 - s * (y * y + z * z), s * (x * y - w * z), s * (x * z + w * y), 0);
    local[1] = tal2::Vec4(s * (x * y + w * z), 1 - s * (x * x + z * z), s * (y * z - w * x), 0);
    local[2] = tal2::Vec4(s * (x * z - w * y), s * (y * z + w * x), 1 - s * (x * x + y * y), 0);
    local[3] = tal2::Vec4(v[4], v[5], v[6], 1);
    return true;
}
}  // namespace

Skeleton::Bone::Bone() {
    mLocal.setIdentity();
    mAbsolute.setIdentity();
    mPostAbsolute.setIdentity();
}

Skeleton::Skeleton() = default;

// The members' initialisers run first, so the assignment finds no bones to free.
Skeleton::Skeleton(const Skeleton& other) { *this = other; }

Skeleton& Skeleton::operator=(const Skeleton& other) {
    if (this == &other)
        return *this;
    // Without the self-assignment check above, this would destroy the very bones about to be
    // copied.
    freeBones();
    allocateBones(other.mBoneCount);
    for (int i = 0; i < mBoneCount; ++i) {
        mBones[i] = other.mBones[i];
        const int parent = other.getParentIndex(i);
        // The field copy leaves the link pointing into the other skeleton's array, so it is
        // rebuilt here from the parent's index. IK handles and disabled roots are stored as
        // indices and need no such step.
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

// Overwrites the array pointer without freeing it, so the caller must hold no bones. The count is
// set last: if the allocation throws, the skeleton is left empty. Ten bones still take a small
// block, eleven a large one.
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

// Leaves the skeleton empty, so a second call, such as the destructor's after a failed load, does
// nothing.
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
        // The disabled root comes earlier in the array and has no disabled root of its own, so the
        // matrix copied here is already the one from this pass.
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
        // The solver must run before this bone's own matrix is worked out: it rewrites the
        // absolute matrices of the two bones before this one, and the multiplication by the parent
        // below has to pick up the bent chain.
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
        // The handle replaces only the three axis rows, after any post-absolute rotation, so the
        // bone keeps the position that the chain reached.
        if (handle)
            setAxes(bone.mAbsolute, handle->mOrientation.at(0), handle->mOrientation.at(1), handle->mOrientation.at(2));
        fixLastColumn(bone.mAbsolute);
    }
}

// Only records the goal, which stays in force for later transforms until clearAllIk. The bone
// keeps an index rather than a pointer because adding a handle may move the others in memory.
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
    // The bones' links must go before the list is emptied, or transform would index past its end.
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
    // A provisional place for the end bone on the chain as it stands before bending; transform
    // works it out again after the solve. The two bones before it must already have their absolute
    // matrices.
    end.mAbsolute.mult(end.mLocal, middle.mAbsolute);

    Mat4 startRotation, middleRotation;
    ik::applyIK2BoneSolver(Vec3(0, 0, 0), upper.mAbsolute.at(3), middle.mAbsolute.at(3), end.mAbsolute.at(3), target,
        startRotation, middleRotation);
    upper.mAbsolute.rotMult(upper.mAbsolute, startRotation);

    Vec3 position;
    // Turning the upper bone moves the joint at its far end, so the middle bone's position is
    // derived again from its local translation.
    upper.mAbsolute.transformVec(middle.mLocal.at(3), position);
    middle.mAbsolute[3] = Vec4(position.x, position.y, position.z, 1);

    // The middle bone's X axis aims at the goal, its Y axis as near to straight down as that allows.
    Vec3 x = target - position;
    Vec3 y(0, -1, 0);
    Vec3 z;
    if (x.normalize() != 0 || y.normalize() != 0)
        return;
    // Crossing twice squares y up against x. With the goal level with the joint, x = (1, 0, 0) and
    // y = (0, -1, 0) are already at right angles and y comes out unchanged; with the goal straight
    // above or below, x and y are parallel and z has no length. A nonzero result from normalize
    // ends the solve, and the middle bone then has its new position but its old rotation.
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
    // The root carries its own index during the loop so that its children inherit it and pass it
    // on: if bone 2 is the root, 3 its child and 4 the child of 3, bone 3 takes 2 from bone 2 and
    // bone 4 takes 2 from bone 3. The mark is then removed so that transform still computes the
    // root's own matrix.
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
    // A repeated call for the same bone overwrites its three values and adds its index once more.
    mCollisionBones.push_back(static_cast<unsigned long>(index));
}

void Skeleton::removeAllPostAbsoluteBoneTransforms() {
    // Clears the flags alone; the matrices stay, and transform ignores them until a flag is set
    // again.
    for (int i = 0; i < mBoneCount; ++i)
        mBones[i].mHasPostAbsolute = false;
}

Skeleton::Skeleton(const tal2::io::GamePath& path, bool* ok) {
    std::vector<unsigned char> bytes;
    const bool opened = readWholeFile(path, bytes);
    AnimFileReader in(bytes.data(), bytes.size());
    // If the file could not be read, the && keeps read from running on the buffer.
    finishLoad(opened && read(in, path.str()), path.str(), ok);
}

Skeleton::Skeleton(const std::string& name, bool* ok, tal2::io::IStream& stream) {
    AnimFileReader in(&stream);
    finishLoad(read(in, name), name, ok);
}

// A failed read may already have filled part of the array, so the bones are dropped and the name
// stays empty.
void Skeleton::finishLoad(bool read, const std::string& name, bool* ok) {
    if (ok)
        *ok = read;
    if (!read) {
        freeBones();
        return;
    }
    transform(nullptr, -1);
    mName = name;
}

bool Skeleton::read(AnimFileReader& in, const std::string& path) {
    unsigned int version = 0, count = 0;
    if (!in.u32(version))
        return skeletonDamaged(path, "too short");
    if (version != 1 && version != 2) {
        tal2::debugError() << "Skeleton file " << path << " wrong file version " << version << "\n";
        return false;
    }
    if (!in.u32(count))
        return skeletonDamaged(path, "too short");
    if (count > static_cast<unsigned int>(kMaxBones))
        return skeletonDamaged(path, std::to_string(count) + " bones, more than " + std::to_string(kMaxBones));
    const int floats = version == 1 ? 12 : 7;
    if (!in.canHold(count, 4 + 4 * static_cast<std::size_t>(floats)))
        return skeletonDamaged(path, "too short for its bones");
    allocateBones(static_cast<int>(count));
    std::vector<std::string> names(count);
    for (int i = 0; i < mBoneCount; ++i) {
        Bone& bone = mBones[i];
        std::string& name = names[static_cast<std::size_t>(i)];
        unsigned int parent = 0;
        float values[12] = {};
        if (!in.name(name, kMaxBoneNameBytes) || !in.u16(parent))
            return skeletonDamaged(path, "a bone name over 256 bytes or a short file at bone " + std::to_string(i));
        for (int k = 0; k < floats; ++k)
            in.f32(values[k]);
        if (in.failed())
            return skeletonDamaged(path, "too short at bone " + std::to_string(i));
        if (parent != kNoParent && parent >= static_cast<unsigned int>(i))
            return skeletonDamaged(path,
                "bone " + std::to_string(i) + " has parent " + std::to_string(parent) + ", not an earlier bone");
        if (!allFinite(values, floats))
            return skeletonDamaged(path, "a value that is not finite at bone " + std::to_string(i));
        if (version == 1) {
            localFromColumns(values, bone.mLocal);
        } else {
            if (!localFromQuaternion(values, bone.mLocal))
                return skeletonDamaged(path, "a zero quaternion at bone " + std::to_string(i));
        }
        bone.mParent = parent == kNoParent ? nullptr : &mBones[parent];
        bone.mDepth = bone.mParent ? bone.mParent->mDepth + 1 : 0;
    }
    // Names join the registry only from a file that was read in full.
    for (int i = 0; i < mBoneCount; ++i)
        mBones[i].mNameIndex = BoneManager::getInstance().addBoneName(normaliseBoneName(names[std::size_t(i)]));
    return true;
}

}  // namespace quor::anim
