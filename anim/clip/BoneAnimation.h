#pragma once
// One animation clip from a bone-animation file: per bone a compressed track of rotation and translation
// keys, sampled at a normalised time (0 to 1 is one play-through) and written into a skeleton's local
// bone matrices, outright or blended with the pose the skeleton holds. Clips are shared through the
// animation manager and played by the state machine's cursors.
//
// Bone-animation file (little-endian): u32 version 3, u16 bone count B (at most 255), B names (u16 length
// counting a terminating zero, the bytes, at most 256), u32 frame count F (1 to 65535), u8 precision P
// (1 to 16), then per bone: u16 word total N and seven times (u16 count n, n words): the channels, whose
// counts add up to N. Names are trimmed of trailing blanks and lower-cased.
#include "anim/clip/CompressedAnim.h"
#include "io/api/GamePath.h"
#include "io/api/IStream.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quor::anim {

class Skeleton;

class BoneAnimation {
public:
    // Entries of the bone binding: not bound yet, and a bone the skeleton lacks.
    static constexpr unsigned short kUnresolved = 0xFFFF;
    static constexpr unsigned short kMissing = 0xFFFE;
    // In applyOnSkeleton's limit, with a positive depth: the keys at the frame, without blending.
    static constexpr int kDirectKeys = 0x10000;

    // *ok is false until the clip is read: from the file at path, or from the stream's data block (see
    // read), named name.
    BoneAnimation(const tal2::io::GamePath& path, bool* ok);
    BoneAnimation(const std::string& name, bool* ok, tal2::io::IStream& stream);
    ~BoneAnimation();
    BoneAnimation(const BoneAnimation&) = delete;
    BoneAnimation& operator=(const BoneAnimation&) = delete;

    // The clip's data block in the animation cache: a u32 byte count, then the clip in its file form.
    bool read(tal2::io::IStream* stream);
    bool write(tal2::io::IStream* stream) const;

    // Recorded on the clip; sampling does not read them.
    void removeAxisMovement(bool x, bool y, bool z);
    bool getRemoveX() const { return mRemoveX; }
    bool getRemoveY() const { return mRemoveY; }
    bool getRemoveZ() const { return mRemoveZ; }

    // Writes the pose at time into the skeleton's local matrices with the weight (1 or more: outright).
    // limit: -1 for every bone, else the deepest bone depth to pose, with kDirectKeys for direct keys.
    // The first call binds the clip to the skeleton's bone order; later skeletons must number alike.
    void applyOnSkeleton(Skeleton& skeleton, float time, float weight, int limit);

    // Set by the player before each application.
    void setLooping(bool looping) { mLooping = looping; }
    bool isLooping() const { return mLooping; }

    const std::string& getName() const { return mName; }
    const CompressedAnim& getKeys() const { return mKeys; }
    // Per clip bone its bone-name index.
    const std::vector<short>& getBoneNames() const { return mBoneNames; }

private:
    // The clip from its file form; false (reported) for a damaged one.
    bool parse(const unsigned char* data, std::size_t size);
    void encode(std::vector<unsigned char>& out) const;
    void bindBones(const Skeleton& skeleton);
    unsigned int memoryBytes() const;

    bool mRemoveX = false;
    bool mRemoveY = false;
    bool mRemoveZ = false;
    bool mBonesResolved = false;
    std::vector<unsigned short> mSkeletonBones;
    std::string mName;
    // Kept after binding (unlike the skeleton indexes): the cache writes the names back.
    std::vector<short> mBoneNames;
    CompressedAnim mKeys;
    bool mLooping = false;
    bool mMemoryRegistered = false;
};

}  // namespace quor::anim
