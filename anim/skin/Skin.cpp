/*
 * Loads a skin from a file or stream, binds it once to a skeleton and computes posed vertex
 * positions. Both constructors run read and hand its outcome to finishLoad, which either keeps the
 * data and reports its memory or empties the skin. Until binding, an influence's bone indexes
 * mSkeletonBones and mBoneNames; getVertexInformation rewrites it in place to a skeleton bone, and
 * mBonesResolved keeps a second pass from taking the new index for an old one. getBlendedVertices
 * therefore binds before it blends.
 */
#include "anim/skin/Skin.h"

#include "anim/AnimFileReader.h"
#include "anim/clip/BoneManager.h"
#include "anim/skeleton/Skeleton.h"
#include "core/Debug.h"
#include "core/MemoryInfoCenter.h"

#include <cmath>

namespace quor::anim {

using namespace tal2;

namespace {

constexpr std::size_t kMaxKeptWhileReading = 4;
constexpr float kLowWeight = 0.01f;

// Returns false in every case, so read can log the reason and fail in one return statement.
bool skinDamaged(const std::string& path, const std::string& what) {
    debugError() << "Skin file " << path << " damaged: " << what;
    return false;
}

bool finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The three reads are checked once at the end, which counts on failed() staying set after a failed
// read.
bool readVec3(AnimFileReader& in, Vec3& v) {
    float x = 0, y = 0, z = 0;
    in.f32(x);
    in.f32(y);
    in.f32(z);
    v.set(x, y, z);
    return !in.failed();
}

// Of the n influences in the file at most four are kept while reading: those of weight 0.01 or more, by
// descending weight; when none is, the light ones in file order, each with weight 1 / n. In the end the
// two heaviest remain, the first taking what the second leaves of 1.
void chooseInfluences(const std::vector<BoneInfluense>& read, std::vector<BoneInfluense>& kept) {
    kept.clear();
    std::vector<BoneInfluense> light;
    for (const BoneInfluense& influence : read) {
        if (kept.size() >= kMaxKeptWhileReading)
            break;
        if (influence.weight < kLowWeight) {
            light.push_back(influence);
            continue;
        }
        // Finds the place behind all entries at least as heavy, so equal weights stay in file
        // order.
        auto at = kept.begin();
        while (at != kept.end() && !(influence.weight > at->weight))
            ++at;
        kept.insert(at, influence);
    }
    if (kept.empty()) {
        for (BoneInfluense influence : light) {
            if (kept.size() >= kMaxKeptWhileReading)
                break;
            // Here light holds all n influences, so n is above 0. Three light ones get 1/3 each,
            // and the cut below turns them into 2/3 and 1/3.
            influence.weight = 1.0f / static_cast<float>(read.size());
            kept.push_back(influence);
        }
    }
    // Weights 0.5, 0.3 and 0.2 end as 0.7 and 0.3. One or two influences skip this step and keep
    // the weights they have.
    if (kept.size() > 2) {
        kept.resize(2);
        kept[0].weight = 1.0f - kept[1].weight;
    }
}

}  // namespace

Skin::Skin(const io::GamePath& path, bool* ok) {
    std::vector<unsigned char> bytes;
    const bool opened = readWholeFile(path, bytes);
    AnimFileReader in(bytes.data(), bytes.size());
    // A file that did not open is not parsed, but finishLoad still runs so that *ok is set.
    finishLoad(opened && read(in, path.str()), path.str(), ok);
}

Skin::Skin(const std::string& name, bool* ok, io::IStream& stream) {
    AnimFileReader in(&stream);
    finishLoad(read(in, name), name, ok);
}

void Skin::finishLoad(bool read, const std::string& name, bool* ok) {
    if (ok)
        *ok = read;
    // A failed read may already have stored vertices, so they are dropped. mReportedMemory stays
    // 0, which tells the destructor that there is nothing to unregister.
    if (!read) {
        mVertices.clear();
        mBoneNames.clear();
        mSkeletonBones.clear();
        return;
    }
    mName = name;
    // The name must be set first because the estimate counts it. The figure is stored so that the
    // destructor unregisters exactly the amount registered here.
    mReportedMemory = memoryEstimate();
    MemoryInfoCenter::registerMemory("BoneAnimation", "Skin", "", mReportedMemory);
}

Skin::~Skin() {
    if (mReportedMemory > 0)
        MemoryInfoCenter::unregisterMemory("BoneAnimation", "Skin", "", mReportedMemory);
}

unsigned int Skin::memoryEstimate() const {
    const std::size_t name = mName.size() < 16 ? 11 : mName.capacity() + 1;
    return static_cast<unsigned int>(
        name + 2 * mSkeletonBones.capacity() + 2 * mBoneNames.capacity() + 96 * mVertices.capacity() + 55);
}

bool Skin::read(AnimFileReader& in, const std::string& path) {
    unsigned int version = 0, vertexCount = 0;
    if (!in.u32(version))
        return skinDamaged(path, "too short");
    if (version != 1 && version != 2) {
        debugError() << "Skin file " << path << "wrong file version " << version << "\n";
        return false;
    }
    mVersion = static_cast<int>(version);
    // A vertex takes at least its position and its influence count.
    if (!in.u32(vertexCount) || !in.canHold(vertexCount, 13))
        return skinDamaged(path, "too short for its vertices");
    // The count has been checked against the data left, so a damaged one fails before it can ask
    // for a huge allocation.
    mVertices.resize(vertexCount);
    unsigned int highestBone = 0;
    bool anyInfluence = false;
    std::vector<BoneInfluense> influences;
    for (unsigned int v = 0; v < vertexCount; ++v) {
        VerBlend& vertex = mVertices[v];
        unsigned int count = 0;
        if (!readVec3(in, vertex.position) || !in.u8(count))
            return skinDamaged(path, "too short at vertex " + std::to_string(v));
        if (!finite(vertex.position))
            return skinDamaged(path, "a value that is not finite at vertex " + std::to_string(v));
        // This is only logged: the vertex keeps an empty influence list, and blending leaves its
        // result at the default Vec3.
        if (count == 0)
            debugError() << "Skin " << path << " contains a vertex that doesn't connect to any bone.";
        influences.resize(count);
        for (BoneInfluense& influence : influences) {
            unsigned int bone = 0;
            in.u16(bone);
            in.f32(influence.weight);
            readVec3(in, influence.offset);
            if (in.failed())
                return skinDamaged(path, "too short at vertex " + std::to_string(v));
            // A NaN must stop here, since it would defeat the weight comparisons in
            // chooseInfluences and spread through the blended sums.
            if (!std::isfinite(influence.weight) || !finite(influence.offset))
                return skinDamaged(path, "a value that is not finite at vertex " + std::to_string(v));
            influence.bone = static_cast<unsigned short>(bone);
            highestBone = std::max(highestBone, bone);
            anyInfluence = true;
        }
        chooseInfluences(influences, vertex.influences);
    }
    unsigned int boneCount = 0;
    if (!in.u16(boneCount) || !in.canHold(boneCount, 2))
        return skinDamaged(path, "too short for its bone names");
    // Makes each influence's bone a valid index for getVertexInformation, which does not check it:
    // a highest bone of 5 needs at least six names. Without anyInfluence, the initial highestBone
    // of 0 would reject a skin that has neither influences nor bones.
    if (anyInfluence && highestBone >= boneCount)
        return skinDamaged(path, "bone " + std::to_string(highestBone) + " of " + std::to_string(boneCount));
    std::vector<std::string> names(boneCount);
    for (std::string& name : names)
        if (!in.name(name, kMaxBoneNameBytes))
            return skinDamaged(path, "a bone name over 256 bytes or a short file");
    // Both vectors grow together, so one skin bone index serves for both.
    for (const std::string& name : names) {
        mSkeletonBones.push_back(kUnresolved);
        mBoneNames.push_back(BoneManager::getInstance().getBoneNameIndex(name));
    }
    return true;
}

const std::vector<VerBlend>& Skin::getVertexInformation(const Skeleton* skeleton) {
    // Without a skeleton, an unbound skin hands out its vertices with skin bone indexes still in
    // them.
    if (!skeleton || mBonesResolved)
        return mVertices;
    for (VerBlend& vertex : mVertices) {
        for (BoneInfluense& influence : vertex.influences) {
            unsigned short& bone = mSkeletonBones[influence.bone];
            // Each skin bone is looked up once, however many vertices use it. A bone not found is
            // stored as kMissing, which differs from kUnresolved, so it is not searched for again.
            if (bone == kUnresolved) {
                const short index = skeleton->getBoneIndex(mBoneNames[influence.bone]);
                bone = index >= 0 ? static_cast<unsigned short>(index) : kMissing;
            }
            influence.bone = bone;
        }
    }
    mBonesResolved = true;
    mBoneNames.clear();
    return mVertices;
}

bool Skin::getBlendedVertices(const Skeleton& skeleton, std::vector<Vec3>& out, const std::vector<int>* indexes,
    bool rigid) {
    getVertexInformation(&skeleton);
    if (!indexes) {
        debugError() << "Skin " << mName << ": blending every vertex without an index list is not supported";
        return false;
    }
    if (indexes->empty())
        return false;
    // All indexes are checked before out is touched, so one bad index leaves the caller's vector
    // as it was.
    for (int index : *indexes) {
        if (index < 0 || index >= static_cast<int>(mVertices.size())) {
            debugError() << "Skin " << mName << ": no vertex " << index << " to blend";
            return false;
        }
    }
    // The bone's absolute matrix applied to the offset; nothing for a bone the skeleton lacks.
    auto posed = [&skeleton](const BoneInfluense& influence, Vec3& p) {
        // kMissing lies above the bone count, so this test also catches unbound bones; p then
        // keeps its value.
        if (influence.bone >= skeleton.getBoneCount())
            return false;
        skeleton.getBone(influence.bone).mAbsolute.transformVec(influence.offset, p);
        return true;
    };
    out.assign(indexes->size(), Vec3());
    for (std::size_t k = 0; k < indexes->size(); ++k) {
        const std::vector<BoneInfluense>& influences = mVertices[static_cast<std::size_t>((*indexes)[k])].influences;
        Vec3& result = out[k];
        if (influences.empty())
            continue;
        // A single influence counts in full, whatever its weight. The front one is the heaviest
        // because chooseInfluences sorts by descending weight.
        if (rigid || influences.size() == 1) {
            posed(influences.front(), result);
            continue;
        }
        for (auto it = influences.rbegin(); it != influences.rend(); ++it) {
            Vec3 p;
            if (posed(*it, p))
                result += p * it->weight;
        }
    }
    return true;
}

}  // namespace quor::anim
