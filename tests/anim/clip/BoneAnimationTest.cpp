// Clips: which frames a time samples, direct keys and the depth limit, constant runs, blending with the
// held pose, bone names, and the files that are refused.
#include "anim/clip/BoneAnimation.h"
#include "anim/clip/BoneManager.h"
#include "tests/anim/AnimTest.h"
#include "tests/support/GamePaths.h"

namespace quor::anim::test {
namespace {

using quor::tal2::tool::Clip;
using quor::tal2::tool::clipBytes;
using quor::tal2::tool::clipWord;

// The translation x of frame f in the sampling fixtures, as the clip stores it.
float keyX(int f) { return static_cast<float>(clipWord(0.1f * static_cast<float>(f + 1))) / 32767.0f; }
float lerp(float a, float b, float t) { return a + (b - a) * t; }

// load writes a clip to the memory disk and reads it back, so the tests see translations after
// they were stored as 16-bit words. Expected values therefore go through keyX, not through the
// plain steps of 0.1.
class BoneAnimationTest : public AnimFilesTest {
protected:
    // A clip of one bone over the frames, moving along x by 0.1 a frame.
    std::unique_ptr<BoneAnimation> load(const std::string& path, const Clip& clip) {
        addFile(path, clipBytes(clip));
        bool ok = false;
        auto animation = std::make_unique<BoneAnimation>(tarvos::test::gamePath(path), &ok);
        EXPECT_TRUE(ok) << path;
        return animation;
    }
    // Frame f sits at x = 0.1 * (f + 1), so frame 0 is at 0.1 and no frame is at 0; a bone left at
    // the origin cannot pass for a sampled one. The yaw stays 0, which keeps the rotation at
    // identity.
    Clip stepping(const std::string& bone, int frames) {
        std::vector<float> yaw(static_cast<std::size_t>(frames), 0.0f);
        std::vector<Vec3> at;
        for (int f = 0; f < frames; ++f)
            at.emplace_back(0.1f * static_cast<float>(f + 1), 0.0f, 0.0f);
        return clipOf(bone, yaw, at);
    }
};

TEST_F(BoneAnimationTest, TheTimePicksTheFramesItFallsBetweenAndStaysInsideTheClip) {
    struct Case {
        int frames;
        bool looping;
        float time;
        float x;
    };
    // A looping clip of 5 frames spans 5 steps, because the last frame leads back to the first:
    // 0.25 * 5 = 1.25, a quarter of the way from frame 1 to 2, and 0.9 * 5 = 4.5, halfway from
    // frame 4 to 0. Without looping it spans 4 steps: 0.5 * 4 = 2 and 0.875 * 4 = 3.5.
    const Case cases[] = {
        {5, true, 0.25f, lerp(keyX(1), keyX(2), 0.25f)},
        {5, true, 1.25f, lerp(keyX(1), keyX(2), 0.25f)},   // a loop repeats
        {5, true, -0.75f, lerp(keyX(1), keyX(2), 0.25f)},  // negative times count back from 1
        {5, true, 0.9f, lerp(keyX(4), keyX(0), 0.5f)},     // the last frame blends back into the first
        {5, false, 0.5f, keyX(2)},
        {5, false, 0.875f, lerp(keyX(3), keyX(4), 0.5f)},
        {5, false, 1.5f, keyX(4)},   // after the end: the last frame
        {5, false, -0.5f, keyX(0)},  // before the start: the first frame
        {5, false, 1.0f, keyX(0)},   // exactly 1 has fractional part 0
        {1, false, 1.5f, keyX(0)},   // a one-frame clip shows its frame whatever the time
        {1, false, -0.5f, keyX(0)},
        {1, false, 0.5f, keyX(0)},
        {1, true, 0.7f, keyX(0)},
    };
    // The bone starts at 9, far from the keys. One skeleton can serve all cases because weight 1
    // replaces the held pose completely.
    auto skeleton = skeletonOf({{"SampleBone", -1, translation(9, 9, 9)}});
    std::unique_ptr<BoneAnimation> clips[2] = {load("Animations/five.baf", stepping("sampleBONE", 5)),
        load("Animations/one.baf", stepping("samplebone", 1))};
    for (const Case& c : cases) {
        BoneAnimation& clip = *clips[c.frames == 5 ? 0 : 1];
        // The two clips are shared by the cases, so the flag is set again for each.
        clip.setLooping(c.looping);
        clip.applyOnSkeleton(*skeleton, c.time, 1.0f, -1);
        const Mat4& local = skeleton->getBone(0).mLocal;
        EXPECT_NEAR(local(3, 0), c.x, 1e-6f) << c.frames << " frames, looping " << c.looping << ", time " << c.time;
        // The first diagonal element stays 1 because the clip does not turn the bone.
        EXPECT_NEAR(local(0, 0), 1.0f, 1e-6f);
    }
}

TEST_F(BoneAnimationTest, DirectKeysTakeTheFrameAndTheDepthLimitLeavesDeeperBonesAlone) {
    // The root is at depth 0 and the child at depth 1, so a limit of 0 reaches the root alone and
    // -1 sets no limit.
    Clip clip = stepping("limitroot", 5);
    clip.bones.push_back(stepping("limitchild", 5).bones[0]);
    std::unique_ptr<BoneAnimation> animation = load("Animations/limit.baf", clip);
    animation->setLooping(true);
    struct Case {
        int limit;
        float rootX, childX;  // -1: left as it was
    };
    // The looping clip at 0.25 lands on 1.25, between frames 1 and 2. With kDirectKeys the bone
    // takes frame 1 as it is, without the quarter step.
    const float between = lerp(keyX(1), keyX(2), 0.25f);
    const Case cases[] = {
        {-1, between, between}, {0, between, -1}, {1, between, between},
        {BoneAnimation::kDirectKeys | 1, keyX(1), keyX(1)},
        {BoneAnimation::kDirectKeys, keyX(1), -1},  // bit 16 alone: direct keys to depth 0
    };
    for (const Case& c : cases) {
        // Both bones start at x = -1, which no key holds, so -1 afterwards means untouched. The
        // skeleton is new for each case, or an earlier case's pose would hide that.
        auto skeleton =
            skeletonOf({{"LimitRoot", -1, translation(-1, 0, 0)}, {"LimitChild", 0, translation(-1, 0, 0)}});
        animation->applyOnSkeleton(*skeleton, 0.25f, 1.0f, c.limit);
        EXPECT_NEAR(skeleton->getBone(0).mLocal(3, 0), c.rootX, 1e-6f) << "limit " << c.limit;
        EXPECT_NEAR(skeleton->getBone(1).mLocal(3, 0), c.childX, 1e-6f) << "limit " << c.limit;
    }
}

TEST_F(BoneAnimationTest, ConstantRunsServeEveryFrameAndLongChannelsSpanSeveralRuns) {
    // x changes with each frame and y stays at 0.25, which sets a channel of varying values beside
    // a constant one.
    std::vector<float> yaw(300, 0.0f);
    std::vector<Vec3> at;
    for (int f = 0; f < 300; ++f)
        at.emplace_back(static_cast<float>(f % 7) / 10.0f, 0.25f, 0.0f);
    std::unique_ptr<BoneAnimation> animation = load("Animations/long.baf", clipOf("runs", yaw, at));
    const CompressedAnim& keys = animation->getKeys();
    unsigned int start = 0, count = 0;
    // Channels 0 to 3 hold the quaternion, with w in 3; channel 4 is x and channel 5 is y of the
    // translation.
    keys.channelRange(0, 5, start, count);
    EXPECT_EQ(count, 6u);  // 300 frames of one value: three constant runs of two words
    // A run covers at most 127 frames, so 300 split into 127 + 127 + 46. Frames 126 and 127 lie on
    // either side of the first boundary, 254 opens the third run and 299 ends it.
    for (int f : {0, 126, 127, 150, 254, 299}) {
        // Compared exactly: both sides divide the same stored word by 32767.
        EXPECT_EQ(keys.GetValue(0, f, 5), static_cast<float>(clipWord(0.25f)) / 32767.0f) << f;
        EXPECT_EQ(keys.GetValue(0, f, 4), static_cast<float>(clipWord(static_cast<float>(f % 7) / 10.0f)) / 32767.0f)
            << f;
    }
    EXPECT_EQ(keys.GetValue(0, 0, 3), 1.0f);  // w of the identity, one word per frame
    EXPECT_EQ(keys.GetValue(1, 0, 3), 0.0f);  // no such bone
}

TEST_F(BoneAnimationTest, AWeightMovesPartOfTheWayFromTheHeldPoseOnTheShorterArc) {
    // The key turns by 90 degrees about Y, stored as the negated quaternion: the same rotation, on the far
    // side of the sphere.
    const Quat key = rotation(Vec3(0, 1, 0), 90);
    // Built with clipBone directly, since clipOf takes angles and would not produce the negated
    // quaternion.
    Clip clip;
    clip.bones.push_back(
        quor::tal2::tool::clipBone("blendbone", {Quat(-key.x, -key.y, -key.z, -key.w)}, {Vec3(0.5f, 0, 0)}));
    std::unique_ptr<BoneAnimation> animation = load("Animations/blend.baf", clip);
    struct Case {
        float weight;
        float degrees;
        float x;
    };
    // Half the weight gives half the angle and half the distance; 2.0 acts as 1.0, and 0 leaves
    // the held pose. Blending straight towards the negated key would take the long arc, and weight
    // 0.5 would end at -135 degrees, not 45.
    for (const Case& c : {Case{0.5f, 45, 0.25f}, Case{1.0f, 90, 0.5f}, Case{2.0f, 90, 0.5f}, Case{0.0f, 0, 0.0f}}) {
        // The held pose is where the blend starts, so each weight needs a skeleton still at the
        // origin.
        auto skeleton = skeletonOf({{"BlendBone", -1, translation(0, 0, 0)}});
        animation->applyOnSkeleton(*skeleton, 0.0f, c.weight, -1);
        expectMatrixNear(skeleton->getBone(0).mLocal, transform(Vec3(0, 1, 0), c.degrees, Vec3(c.x, 0, 0)), 1e-4f,
            "weight " + std::to_string(c.weight));
    }
}

TEST_F(BoneAnimationTest, BoneNamesAreTrimmedLowerCasedAndShareOneIndex) {
    // Loading the clip is what registers its bone name, here with capitals and trailing spaces.
    std::unique_ptr<BoneAnimation> animation = load("Animations/names.baf", stepping("TrimMe  ", 2));
    BoneManager& names = BoneManager::getInstance();
    const short index = names.getBoneNameIndex("trimme");
    ASSERT_GE(index, 0);
    EXPECT_EQ(names.getBoneName(index), "trimme");
    EXPECT_EQ(animation->getBoneNames(), std::vector<short>{index});
    // addBoneName lowers the case and returns the index already given. getBoneNameIndex below
    // compares the text as passed, so the untrimmed spelling is not found.
    EXPECT_EQ(names.addBoneName("TRIMME"), index);
    EXPECT_EQ(names.getBoneNameIndex("TrimMe  "), -1);
    EXPECT_EQ(names.getBoneNameIndex("never registered"), -1);
    // An index outside the list, -1 here and the count itself below, gives this text and not an
    // element.
    EXPECT_EQ(names.getBoneName(-1), "Invalid bone name index");
    EXPECT_EQ(names.getBoneName(static_cast<short>(names.getBoneNameCount())), "Invalid bone name index");
    // A skeleton names the bone in any case and the clip finds it.
    auto skeleton = skeletonOf({{"TRIMME", -1, translation(0, 0, 0)}});
    animation->applyOnSkeleton(*skeleton, 0.0f, 1.0f, -1);
    EXPECT_NEAR(skeleton->getBone(0).mLocal(3, 0), keyX(0), 1e-6f);
}

// Offsets into the bytes of a one-bone clip named "b".
constexpr std::size_t kBoneCountAt = 4;
// Each offset builds on the one before: the frame count is at 10, the precision at 14, the total
// at 15 and the first run at 19. Another bone name length would move all of them.
constexpr std::size_t kFramesAt = 4 + 2 + 2 + 2;
constexpr std::size_t kPrecisionAt = kFramesAt + 4;
constexpr std::size_t kTotalAt = kPrecisionAt + 1;
constexpr std::size_t kFirstRunAt = kTotalAt + 2 + 2;

// Writes the low byte first, one byte at a time, as kTotalAt and kFirstRunAt are odd offsets.
void put16(std::string& bytes, std::size_t at, unsigned int v) {
    bytes[at] = static_cast<char>(v & 0xff);
    bytes[at + 1] = static_cast<char>(v >> 8);
}
// Without the casts a byte such as 0xff could be sign-extended to -1 and spoil the upper half.
unsigned int get16(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

TEST_F(BoneAnimationTest, DamagedFilesAreRefusedWithTheReason) {
    const Clip good = stepping("b", 3);
    const std::string bytes = clipBytes(good);
    // Applies one change to a copy, so a case differs from the valid file in that spot only.
    auto changed = [&bytes](auto change) {
        std::string copy = bytes;
        change(copy);
        return copy;
    };
    // Damage that alters the amount of data is made in the clip before writing, so the rest of the
    // file still agrees with it.
    Clip manyBones = good;
    manyBones.bones.assign(256, good.bones[0]);
    Clip longName = good;
    longName.bones[0].name = std::string(300, 'n');
    // One frame more than the 65535 allowed.
    Clip tooManyFrames = stepping("b", 1);
    for (std::vector<short>& channel : tooManyFrames.bones[0].channels)
        channel.assign(65536, channel[0]);
    // Channel 1 is left with 2 of the 3 frames.
    Clip uneven = good;
    uneven.bones[0].channels[1].pop_back();
    // Zeroes all four rotation channels at frame 1; the frames around it keep a usable rotation.
    Clip zeroRotation = good;
    for (int c = 0; c < 4; ++c)
        zeroRotation.bones[0].channels[c][1] = 0;
    // message need only be part of the reported error, as expectOneError searches for it.
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    };
    // The frame count of 3 fits in its low byte, so clearing that byte makes it 0. The mask 0xff80
    // clears the low seven bits of the run header, which hold the run's frame count.
    const Case cases[] = {
        {"version 2", changed([](std::string& b) { b[0] = 2; }), "BoneAnimation file bad.baf wrong file version 2\n"},
        {"short", bytes.substr(0, 5), "too short"},
        {"cut in the keys", bytes.substr(0, bytes.size() - 1), "too short at bone 0"},
        {"256 bones", clipBytes(manyBones), "256 bones, more than 255"},
        {"long name", clipBytes(longName), "a bone name over 256 bytes"},
        {"0 frames", changed([](std::string& b) { b[kFramesAt] = 0; }), "0 frames, not 1 to 65535"},
        {"65536 frames", clipBytes(tooManyFrames), "65536 frames"},
        {"precision 0", changed([](std::string& b) { b[kPrecisionAt] = 0; }), "precision 0"},
        {"precision 17", changed([](std::string& b) { b[kPrecisionAt] = 17; }), "precision 17"},
        {"total too small", changed([](std::string& b) { put16(b, kTotalAt, get16(b, kTotalAt) - 1); }),
            "channel counts that do not add up"},
        {"total too large", changed([](std::string& b) { put16(b, kTotalAt, get16(b, kTotalAt) + 1); }),
            "channel counts that do not add up"},
        {"runs short of the frames", clipBytes(uneven), "runs that do not cover every frame in channel 1"},
        {"a run of 0 frames", changed([](std::string& b) { put16(b, kFirstRunAt, get16(b, kFirstRunAt) & 0xff80); }),
            "a run of 0 frames in channel 0"},
        {"zero quaternion", clipBytes(zeroRotation), "a zero quaternion at bone 0, frame 1"},
    };
    // Checks the offsets against the valid file first; with a shifted layout the cases would
    // damage other fields than they name.
    ASSERT_EQ(get16(bytes, kBoneCountAt), 1u);
    for (const Case& c : cases) {
        mCapture.clear();
        addFile("bad.baf", c.bytes);
        // Starts as true, so the constructor itself has to set it to false.
        bool ok = true;
        BoneAnimation animation(tarvos::test::gamePath("bad.baf"), &ok);
        EXPECT_FALSE(ok) << c.what;
        expectOneError(errors(), c.message, c.what);
    }
    mCapture.clear();
    bool ok = true;
    BoneAnimation missing(tarvos::test::gamePath("Animations/missing.baf"), &ok);
    EXPECT_FALSE(ok);
    // A missing file is refused silently, unlike a damaged one, which reports exactly one error.
    EXPECT_TRUE(errors().empty());
}

}  // namespace
}  // namespace quor::anim::test
