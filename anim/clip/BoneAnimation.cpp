/*
 * Turns a clip's file form into compressed keys and poses skeletons from them. Both constructors
 * end in parse, which checks every count before using it and registers the bone names last; encode
 * produces the same layout again for the cache. Playing starts in applyOnSkeleton, which binds
 * clip bones to skeleton bones once, picks two frames for the time, and interpolates their keys
 * into the local matrices. The looping flag set beforehand decides how the time maps to frames.
 */
#include "anim/clip/BoneAnimation.h"

#include "anim/AnimFileReader.h"
#include "anim/clip/BoneManager.h"
#include "anim/skeleton/Skeleton.h"
#include "core/Debug.h"
#include "core/MemoryInfoCenter.h"
#include "io/file/StreamHelpers.h"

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
    // An infinite or NaN time would make the later conversion to int undefined.
    if (!std::isfinite(time))
        time = 0.0f;
    // Past the end, a fraction of 1 between the last two frames gives the last frame's pose.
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
    // A loop has one more interval than a single play, the one from the last frame to the first.
    // With 4 frames, looping at 0.9 gives 3.6: frame 3, next 0, fraction 0.6. Without looping, 0.5
    // gives 1.5: frame 1, next 2, fraction 0.5.
    const float pos = u * static_cast<float>(looping ? frames : frames - 1);
    const float base = std::floor(pos);
    // For a tiny negative time u can round up to 1, which makes base equal to frames; the
    // remainder brings it back to frame 0.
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

constexpr unsigned int kVersion = 3;
constexpr unsigned int kMaxBones = 255;
constexpr unsigned int kMaxFrames = 65535;
constexpr unsigned int kMaxPrecision = 16;

// Returns false so that a caller can report the damage and fail in one statement.
bool clipDamaged(const std::string& path, const std::string& what) {
    tal2::debugError() << "BoneAnimation file " << path << " damaged: " << what;
    return false;
}

template <class U>
void put(std::vector<unsigned char>& out, U value) {
    unsigned char bytes[sizeof(U)];
    tal2::io::encodeLE<U>(value, bytes);
    out.insert(out.end(), bytes, bytes + sizeof(U));
}

// The first frame at which a bone's rotation keys are all zero, or -1.
int zeroQuaternionFrame(const CompressedAnim& keys, int bone) {
    // All four components are unpacked first because each has its own runs, which need not break
    // at the same frames. A quaternion of four zeros stands for no rotation, so parse refuses such
    // a clip.
    std::vector<short> channels[4];
    for (int c = 0; c < 4; ++c)
        keys.decodeWords(bone, c, channels[c]);
    for (int f = 0; f < keys.getFrameCount(); ++f)
        if (channels[0][f] == 0 && channels[1][f] == 0 && channels[2][f] == 0 && channels[3][f] == 0)
            return f;
    return -1;
}
}  // namespace

BoneAnimation::BoneAnimation(const tal2::io::GamePath& path, bool* ok) : mName(path.str()) {
    std::vector<unsigned char> bytes;
    // The file's bytes are needed only during parse, which copies what it keeps. A failed load
    // still leaves an object, so the caller has to look at ok.
    const bool loaded = readWholeFile(path, bytes) && parse(bytes.data(), bytes.size());
    if (ok)
        *ok = loaded;
}

BoneAnimation::BoneAnimation(const std::string& name, bool* ok, tal2::io::IStream& stream) : mName(name) {
    const bool loaded = read(&stream);
    if (ok)
        *ok = loaded;
}

BoneAnimation::~BoneAnimation() {
    // Only a parse that reached its end registers memory, so a clip that failed to load has
    // nothing to take back.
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
        // Only entries still unresolved are looked up. A bone the skeleton lacks becomes kMissing,
        // a value of its own, so applyOnSkeleton passes over it without searching again.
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
    // The test for a positive limit comes first because -1, meaning every bone, has the
    // kDirectKeys bit set too. A limit of 0x10003 becomes direct keys down to depth 3.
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
        // Direct keys ignore both the fraction and the weight: the key at the chosen frame
        // replaces the pose.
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
        // Equal keys are taken as they are, so rounding in the interpolation cannot shift a bone
        // that stands still.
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
        // The held rotation and translation are both read before setPose overwrites the matrix.
        // With weight 0.25, a translation x held at 4 and sampled at 8 becomes 5.
        Vec3 old = bone.mLocal.at(3);
        Vec3 moved;
        moved.interpolate(old, t, weight);
        setPose(bone.mLocal, blended, moved);
    }
}

bool BoneAnimation::parse(const unsigned char* data, std::size_t size) {
    AnimFileReader in(data, size);
    unsigned int version = 0, boneCount = 0, frames = 0, precision = 0;
    if (!in.u32(version))
        return clipDamaged(mName, "too short");
    if (version != kVersion) {
        tal2::debugError() << "BoneAnimation file " << mName << " wrong file version " << version << "\n";
        return false;
    }
    if (!in.u16(boneCount))
        return clipDamaged(mName, "too short");
    if (boneCount > kMaxBones)
        return clipDamaged(mName, std::to_string(boneCount) + " bones, more than 255");
    // Each name takes at least the two bytes of its length, so this bounds the vector allocated
    // next.
    if (!in.canHold(boneCount, 2))
        return clipDamaged(mName, "too short for its bone names");
    std::vector<std::string> names(boneCount);
    for (std::string& name : names)
        if (!in.name(name, kMaxBoneNameBytes))
            return clipDamaged(mName, "a bone name over 256 bytes or a short file");
    if (!in.u32(frames) || !in.u8(precision))
        return clipDamaged(mName, "too short");
    // At least one frame is required because sampling always reads a key; the upper bound lets the
    // count fit the unsigned short passed to reset.
    if (frames == 0 || frames > kMaxFrames)
        return clipDamaged(mName, std::to_string(frames) + " frames, not 1 to 65535");
    if (precision == 0 || precision > kMaxPrecision)
        return clipDamaged(mName, "precision " + std::to_string(precision) + ", not 1 to 16");

    // The limits checked above mean these casts lose nothing. From here on a failure leaves mKeys
    // partly filled, so a clip whose load failed must not be played.
    mKeys.reset(static_cast<unsigned short>(frames), static_cast<unsigned char>(boneCount),
        static_cast<unsigned char>(precision));
    for (unsigned int b = 0; b < boneCount; ++b) {
        unsigned int total = 0;
        if (!in.u16(total) || !in.canHold(total, 2))
            return clipDamaged(mName, "too short at bone " + std::to_string(b));
        std::vector<short> words;
        words.reserve(total);
        unsigned int counts[CompressedAnim::kChannels] = {};
        // words never grows beyond total, so the subtraction cannot wrap. In a clip of up to 127
        // frames, a channel that never changes can be one header and one value; seven of them make
        // a total of 14.
        for (unsigned int& count : counts) {
            if (!in.u16(count) || count > total - words.size())
                return clipDamaged(mName, "channel counts that do not add up at bone " + std::to_string(b));
            for (unsigned int w = 0, value = 0; w < count && in.u16(value); ++w)
                words.push_back(static_cast<short>(static_cast<unsigned short>(value)));
            if (in.failed())
                return clipDamaged(mName, "too short at bone " + std::to_string(b));
        }
        // Counts that add up to less than the total are damage as well; reading on would take this
        // bone's leftover words for the next bone's total.
        if (words.size() != total)
            return clipDamaged(mName, "channel counts that do not add up at bone " + std::to_string(b));
        std::string problem = mKeys.addBone(std::move(words), counts);
        if (!problem.empty())
            return clipDamaged(mName, problem + " at bone " + std::to_string(b));
        // Runs after addBone because decodeWords works on the stored bone and relies on its runs
        // having been checked.
        const int zero = zeroQuaternionFrame(mKeys, static_cast<int>(b));
        if (zero >= 0)
            return clipDamaged(mName,
                "a zero quaternion at bone " + std::to_string(b) + ", frame " + std::to_string(zero));
    }

    // Names join the registry only from a clip that was read in full.
    mBoneNames.clear();
    for (const std::string& name : names)
        mBoneNames.push_back(BoneManager::getInstance().addBoneName(normaliseBoneName(name)));
    // Any earlier binding is dropped; the next applyOnSkeleton binds the clip to the skeleton it
    // is given.
    mSkeletonBones.assign(boneCount, kUnresolved);
    mBonesResolved = false;
    if (!mMemoryRegistered) {
        tal2::MemoryInfoCenter::registerMemory("Animation", "", "", memoryBytes());
        mMemoryRegistered = true;
    }
    return true;
}

// Mirrors parse field by field, so a change to one needs the same change in the other. The names
// written are the registry's spellings, and each length counts the zero: a name of 4 letters is
// stored with length 5.
void BoneAnimation::encode(std::vector<unsigned char>& out) const {
    const BoneManager& registry = BoneManager::getInstance();
    put<unsigned int>(out, kVersion);
    put<unsigned short>(out, static_cast<unsigned short>(mBoneNames.size()));
    for (short index : mBoneNames) {
        const std::string& name = registry.getBoneName(index);
        put<unsigned short>(out, static_cast<unsigned short>(name.size() + 1));
        out.insert(out.end(), name.begin(), name.end());
        out.push_back(0);
    }
    put<unsigned int>(out, mKeys.getFrameCount());
    put<unsigned char>(out, mKeys.getPrecision());
    for (int b = 0; b < static_cast<int>(mKeys.getBoneChannels().size()); ++b) {
        const std::vector<short>& words = mKeys.getBoneChannels()[static_cast<std::size_t>(b)].mWords;
        put<unsigned short>(out, static_cast<unsigned short>(words.size()));
        for (int c = 0; c < CompressedAnim::kChannels; ++c) {
            unsigned int start = 0, count = 0;
            mKeys.channelRange(b, c, start, count);
            put<unsigned short>(out, static_cast<unsigned short>(count));
            for (unsigned int w = start; w < start + count; ++w)
                put<unsigned short>(out, static_cast<unsigned short>(words[w]));
        }
    }
}

bool BoneAnimation::read(tal2::io::IStream* stream) {
    unsigned int size = 0;
    if (!stream || !tal2::io::safeRead(stream, size))
        return false;
    // Compared before allocating, so a damaged size cannot ask for more memory than the stream has
    // data.
    if (size > stream->getAvailableBytes())
        return clipDamaged(mName, "a cache block longer than the cache");
    std::vector<unsigned char> bytes(size);
    if (size > 0 && stream->read(bytes.data(), size) != size)
        return clipDamaged(mName, "a short cache block");
    return parse(bytes.data(), bytes.size());
}

bool BoneAnimation::write(tal2::io::IStream* stream) const {
    if (!stream)
        return false;
    std::vector<unsigned char> bytes;
    encode(bytes);
    const auto size = static_cast<unsigned int>(bytes.size());
    // The block counts as written only if the 4 size bytes and all the clip's bytes went out; read
    // needs that size to know where the block ends.
    return tal2::io::write(stream, size) == 4 && tal2::io::write(stream, bytes.data(), size) == size;
}

}  // namespace quor::anim
