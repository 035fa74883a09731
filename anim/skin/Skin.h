#pragma once
// Binds the vertices of an animated mesh to skeleton bones: per vertex its rest position and at most two
// bone influences (bone, weight, and the vertex in that bone's frame), from which the deformed vertex
// positions of a posed skeleton follow.
//
// Skin file (little-endian, versions 1 and 2 alike): u32 version, u32 vertex count V, per vertex three
// f32 position, u8 influence count n and n influences (u16 skin bone, f32 weight, three f32 offset),
// then u16 skin bone count S and S names (u16 length counting a terminating zero, the bytes, at most
// 256), used as stored. Every skin bone index lies below S.
#include "core/Vector.h"
#include "io/api/GamePath.h"
#include "io/api/IStream.h"

#include <string>
#include <vector>

namespace quor::anim {

using tal2::Vec3;

class AnimFileReader;
class Skeleton;

struct BoneInfluense {
    unsigned short bone = 0;  // a skin bone until the skin is bound, then a skeleton bone (0xFFFE: none)
    float weight = 0.0f;
    Vec3 offset;  // the vertex in the bone's frame
};

struct VerBlend {
    Vec3 position;
    std::vector<BoneInfluense> influences;
};

class Skin {
public:
    static constexpr unsigned short kUnresolved = 0xFFFF;
    static constexpr unsigned short kMissing = 0xFFFE;

    // *ok is false until the file, or the data from the stream (named name), has been read in full.
    Skin(const tal2::io::GamePath& path, bool* ok);
    Skin(const std::string& name, bool* ok, tal2::io::IStream& stream);
    ~Skin();
    Skin(const Skin&) = delete;
    Skin& operator=(const Skin&) = delete;

    // Binds the influences to the skeleton's bones at the first call with a skeleton (later skeletons
    // must number the bones alike), then returns the vertices.
    const std::vector<VerBlend>& getVertexInformation(const Skeleton* skeleton);
    // out[k] becomes the posed position of vertex indexes[k]: the heaviest influence alone when rigid,
    // else the weighted sum. An influence on a bone the skeleton lacks adds nothing. False, with out
    // unchanged, without an index list, for an empty one or an index outside the vertices.
    bool getBlendedVertices(const Skeleton& skeleton, std::vector<Vec3>& out, const std::vector<int>* indexes,
        bool rigid);

    int getVersion() const { return mVersion; }
    const std::string& getName() const { return mName; }
    bool isBound() const { return mBonesResolved; }

private:
    bool read(AnimFileReader& in, const std::string& path);
    // After a read: the skin named name with its memory reported, or nothing.
    void finishLoad(bool read, const std::string& name, bool* ok);
    unsigned int memoryEstimate() const;

    std::string mName;
    bool mBonesResolved = false;
    std::vector<unsigned short> mSkeletonBones;
    std::vector<short> mBoneNames;
    std::vector<VerBlend> mVertices;
    int mVersion = 0;
    unsigned int mReportedMemory = 0;
};

}  // namespace quor::anim
