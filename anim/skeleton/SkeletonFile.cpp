// Reading a skeleton file.
#include "anim/AnimFileReader.h"
#include "anim/clip/BoneManager.h"
#include "anim/skeleton/Skeleton.h"
#include "core/Debug.h"

#include <cmath>

namespace quor::anim {

namespace {

constexpr unsigned int kMaxNameBytes = 256;
// Must be tested before the check that a parent is an earlier bone, which this value would fail.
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
    // Mat4 holds the axes as rows, so each column is gathered into a row: for j = 0, m[0], m[4]
    // and m[8] become row 0.
    for (int j = 0; j < 3; ++j)
        local[j] = tal2::Vec4(m[j], m[4 + j], m[8 + j], 0);
    local[3] = tal2::Vec4(m[3], m[7], m[11], 1);
}

// Version 2: a quaternion (x, y, z, w) and a translation; false for a quaternion of no length.
bool localFromQuaternion(const float* v, Mat4& local) {
    const float x = v[0], y = v[1], z = v[2], w = v[3];
    // The squared length in the divisor cancels the quaternion's scale: (1, 0, 0, 1) gives s = 1
    // and (2, 0, 0, 2) gives s = 0.25, and both make the second row (0, 0, -1).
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

// Reads from the stream when there is one and otherwise opens path as a file; in both cases path
// labels the error messages and becomes the skeleton's name. *ok turns true only as the last step,
// so the early returns leave it false.
Skeleton::Skeleton(const std::string& path, bool* ok, tal2::io::IStream* stream) {
    if (ok)
        *ok = false;
    bool read = false;
    if (stream) {
        AnimFileReader in(stream);
        read = this->read(in, path);
    } else {
        std::vector<unsigned char> bytes;
        if (!readWholeFile(path, bytes))
            return;
        AnimFileReader in(bytes.data(), bytes.size());
        read = this->read(in, path);
    }
    if (!read) {
        // The failure may come at a late bone, with the array allocated and partly filled.
        freeBones();
        return;
    }
    // With no root matrix and no depth limit, this gives the bones their first absolute matrices,
    // in the skeleton's own space.
    transform(nullptr, -1);
    mName = path;
    if (ok)
        *ok = true;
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
    // The limit also keeps the array within the 80 bones that a block of the large pool is sized
    // for.
    if (count > static_cast<unsigned int>(kMaxBones))
        return skeletonDamaged(path, std::to_string(count) + " bones, more than " + std::to_string(kMaxBones));
    const int floats = version == 1 ? 12 : 7;
    // A bone takes at least 4 bytes for its name length and parent, plus its floats: 52 bytes in
    // version 1, 32 in version 2. Testing the count against this first turns a short file away
    // before any bones are allocated.
    if (!in.canHold(count, 4 + 4 * static_cast<std::size_t>(floats)))
        return skeletonDamaged(path, "too short for its bones");
    allocateBones(static_cast<int>(count));
    std::vector<std::string> names(count);
    for (int i = 0; i < mBoneCount; ++i) {
        Bone& bone = mBones[i];
        std::string& name = names[static_cast<std::size_t>(i)];
        unsigned int parent = 0;
        float values[12] = {};
        if (!in.name(name, kMaxNameBytes) || !in.u16(parent))
            return skeletonDamaged(path, "a bone name over 256 bytes or a short file at bone " + std::to_string(i));
        for (int k = 0; k < floats; ++k)
            in.f32(values[k]);
        // One check after the loop stands in for testing each f32 call.
        if (in.failed())
            return skeletonDamaged(path, "too short at bone " + std::to_string(i));
        // Sets up the parent-first order: bone 3 may name 0, 1 or 2, but not itself or a later
        // bone. This also rules out cycles and means the parent's depth is already known below.
        if (parent != kNoParent && parent >= static_cast<unsigned int>(i))
            return skeletonDamaged(path,
                "bone " + std::to_string(i) + " has parent " + std::to_string(parent) + ", not an earlier bone");
        // A single NaN here would spread through the multiplications in transform to the bone's
        // descendants.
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
