#pragma once
// A bone hierarchy loaded from a skeleton file: per bone a name, a parent and a local matrix relative to
// the parent. Clips and object code overwrite the local matrices; transform turns them into absolute
// matrices under a root matrix, applying post-absolute rotations set by the owning object, two-bone
// inverse kinematics and a disabled subtree that collapses onto its root. The collision bones are what
// the skeleton collision mesh tests as capsules. Objects hold copies of their template's skeleton.
//
// Skeleton file (little-endian): u32 version (1 or 2), u32 bone count (at most 80), per bone: u16 name
// length counting a terminating zero, the name (at most 256 bytes), u16 parent (0xFFFF for a root, else
// below the bone's own index), then version 1: a 3x4 matrix in twelve f32, row-major, whose columns are
// the local axes and the translation; version 2: a quaternion (x, y, z, w) and a translation in f32.
#include "core/Matrix4.h"
#include "io/api/GamePath.h"
#include "io/api/IStream.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quor::anim {

using tal2::Mat4;
using tal2::Vec3;

class AnimFileReader;

class Skeleton {
public:
    static constexpr int kMaxBones = 80;

    struct Bone {
        Bone();
        // Copies every field, the parent link included: a skeleton's copy points its bones at its own.
        Bone& operator=(const Bone&) = default;
        Bone(const Bone&) = default;

        short mNameIndex = -1;
        Bone* mParent = nullptr;
        Mat4 mLocal;     // relative to the parent
        Mat4 mAbsolute;  // the result of transform
        bool mHasPostAbsolute = false;
        Mat4 mPostAbsolute;  // written by the owning object
        int mDepth = 0;      // ancestors
        // The collision capsule, as the skeleton collision mesh reads it: the radius value (which that
        // mesh takes as the squared radius), the lengthening factor (its shift factor) and the hit id (its
        // material).
        float mCollisionExtension = 0.0f;
        float mCollisionRadius = -1.0f;
        int mCollisionId = 0;
        int mDisabledRoot = -1;  // the disabled subtree's root this bone collapses onto
        int mIkHandle = -1;
    };

    struct IkHandle {
        Vec3 mTarget;       // the absolute goal of the bone
        Mat4 mOrientation;  // whose rotation rows become the bone's absolute rotation
        int mBone = -1;
    };

    Skeleton();
    // *ok is false until the file, or the data from the stream (named name), has been read in full.
    Skeleton(const tal2::io::GamePath& path, bool* ok);
    Skeleton(const std::string& name, bool* ok, tal2::io::IStream& stream);
    Skeleton(const Skeleton& other);
    Skeleton& operator=(const Skeleton& other);
    ~Skeleton();

    // Skeleton objects made with new come from the skeleton pool.
    static void* operator new(std::size_t bytes);
    static void operator delete(void* p);
    // The three pools, made by the animation module at start and dropped at its close.
    static void initMemory();
    static void closeMemory();

    // The first bone with that bone-name index, -1 when none.
    short getBoneIndex(short nameIndex) const;
    // Every bone's absolute matrix under root (none: the identity); bones deeper than maxDepth (-1: no
    // limit) keep their rotation and only follow their parent's position.
    void transform(const Mat4* root, int maxDepth);

    // Gives the bone an IK handle (later calls reuse it) with the goal and the absolute orientation.
    void applyIk(int bone, const Vec3& target, const Mat4& orientation);
    void clearAllIk();
    // One two-bone solution for the end bone (the chain is the two bones before it in bone order), run by
    // transform for each handle; bones 0 and 1 are not solved.
    void applyIK2BoneSolver(const Vec3& target, int bone);

    // While no tree is disabled, collapses every descendant of the named bone onto it.
    void disableBoneTree(short nameIndex);
    void resetDisableBoneTree();
    // For a bone that exists and has a parent: stores the three values and lists the bone as a collision
    // bone; anything else is ignored.
    void setSkeletonCollisionBone(short nameIndex, float radius, float extension, int id);
    void removeAllPostAbsoluteBoneTransforms();

    int getBoneCount() const { return mBoneCount; }
    Bone& getBone(int index) { return mBones[index]; }
    const Bone& getBone(int index) const { return mBones[index]; }
    // The parent's index, -1 for a root.
    int getParentIndex(int index) const;
    const std::vector<unsigned long>& getCollisionBones() const { return mCollisionBones; }
    const std::vector<IkHandle>& getIkHandles() const { return mIkHandles; }
    const std::string& getName() const { return mName; }
    int getDisabledTreeRoot() const { return mDisabledTreeRoot; }

private:
    bool read(AnimFileReader& in, const std::string& path);
    // After a read: the skeleton named name and transformed, or no bones.
    void finishLoad(bool read, const std::string& name, bool* ok);
    void allocateBones(int count);
    void freeBones();

    Bone* mBones = nullptr;
    int mBoneCount = 0;
    std::vector<IkHandle> mIkHandles;
    std::vector<unsigned long> mCollisionBones;
    std::string mName;
    int mDisabledTreeRoot = -1;
};

}  // namespace quor::anim
