// Damaged animation files of the four kinds (clips, skeletons, skins, the animation cache): every prefix
// of small valid files, then a bounded, deterministic mutation loop over them. Whatever the bytes, a
// reader takes the file or refuses it, and what it took poses, transforms and blends inside its buffers
// (ASan and UBSan watch) with finite results.
#include "anim/clip/AnimationManager.h"
#include "anim/skin/Skin.h"
#include "io/file/MemStream.h"
#include "tests/anim/AnimTest.h"
#include "tests/support/AnimationUse.h"
#include "tests/support/GamePaths.h"

#include <cstring>
#include <limits>
#include <random>

namespace quor::anim::test {
namespace {

using quor::tal2::tool::SkeletonBone;

// Failure messages print the value as a number: 0 is a clip, 1 a skeleton, 2 a skin.
enum class Kind { Clip, Skeleton, Skin, Cache };

// Also the name of the first entry in the cache seed, so the same path can be served from a file
// or from the cache.
const char* const kClipPath = "Animations/fuzz.baf";
const char* const kSkinPath = "Meshes/fuzz.skin";

// A chain of four bones, each naming the one before it as parent. The seed clips and skins refer
// to these bones in lower case.
std::vector<SkeletonBone> fuzzBones() {
    return {{"FuzzRoot", -1, transform(Vec3(0, 1, 0), 30, Vec3(0, 1, 0))},
        {"FuzzArm", 0, transform(Vec3(0, 0, 1), 20, Vec3(1, 0, 0))}, {"FuzzHand", 1, translation(1, 0, 0)},
        {"FuzzFinger", 2, translation(0.5f, 0, 0)}};
}

// Two bones over five frames: the arm turns up to 120 degrees and stops moving after frame 2,
// while the hand keeps one pose. The file so holds changing values next to constant ones.
std::string seedClip() {
    quor::tal2::tool::Clip clip = clipOf("fuzzarm", {0, 30, 60, 90, 120},
        {Vec3(), Vec3(0.1f, 0, 0), Vec3(0.2f, 0, 0), Vec3(0.2f, 0, 0), Vec3(0.2f, 0, 0)});
    // clipOf makes a clip of one bone, so its bones[0] is moved over to become the second bone
    // here. Both have five frames.
    clip.bones.push_back(clipOf("fuzzhand", {10, 10, 10, 10, 10}, {Vec3(), Vec3(), Vec3(), Vec3(), Vec3()}).bones[0]);
    return quor::tal2::tool::clipBytes(clip);
}

// The pools are built once, on the first call, and returned by reference; callers copy a seed
// before changing it. caches reuses clips[1] and so has to be declared after clips.
const std::vector<std::string>& seeds(Kind kind) {
    static const std::vector<std::string> clips = {seedClip(),
        quor::tal2::tool::clipBytes(clipOf("fuzzroot", {45}, {Vec3(0.5f, 0, 0)}))};
    // The same bones in both format versions, 1 and 2.
    static const std::vector<std::string> skeletons = {quor::tal2::tool::skeletonBytes(fuzzBones(), 1),
        quor::tal2::tool::skeletonBytes(fuzzBones(), 2)};
    // The entries list two, one, no and three bones, some with weights as small as 0.005 and
    // 0.004. The name "nobone" is in no skeleton made from fuzzBones, so blending also meets a
    // bone it cannot find.
    static const std::vector<std::string> skins = {
        quor::tal2::tool::skinBytes({{Vec3(1, 2, 3), {{0, 0.7f, Vec3(1, 0, 0)}, {1, 0.3f, Vec3(0, 1, 0)}}},
                                    {Vec3(), {{2, 1.0f, Vec3(0, 0, 1)}}}, {Vec3(), {}},
                                    {Vec3(), {{1, 0.005f, Vec3()}, {0, 0.004f, Vec3()}, {2, 0.2f, Vec3()}}}},
            {"fuzzroot", "fuzzhand", "nobone"}, 2)};
    static const std::vector<std::string> caches = {
        quor::tal2::tool::animationCacheBytes({{kClipPath, seedClip()}, {"Animations/other.baf", clips[1]}})};
    switch (kind) {
    case Kind::Clip:
        return clips;
    case Kind::Skeleton:
        return skeletons;
    case Kind::Skin:
        return skins;
    default:
        return caches;
    }
}

// Gives the four readers one entry point. An object is used only when its reader reported success;
// clips and skins are tried on a new fuzzBones skeleton, while a loaded skeleton is moved itself.
class AnimFileFuzzTest : public AnimFilesTest {
protected:
    // Reads the bytes as their kind and uses what was read; true when the reader took them.
    bool read(Kind kind, const std::string& bytes) {
        // Drops the records of the previous read, which would otherwise pile up over thousands of
        // rounds.
        mCapture.clear();
        switch (kind) {
        case Kind::Clip: {
            addFile(kClipPath, bytes);
            bool ok = false;
            BoneAnimation clip(tarvos::test::gamePath(kClipPath), &ok);
            if (ok)
                pose(clip);
            return ok;
        }
        case Kind::Skeleton: {
            bool ok = false;
            std::unique_ptr<Skeleton> skeleton = skeletonFrom(bytes, &ok);
            if (ok)
                move(*skeleton);
            return ok;
        }
        case Kind::Skin: {
            addFile(kSkinPath, bytes);
            bool ok = false;
            Skin skin(tarvos::test::gamePath(kSkinPath), &ok);
            if (ok)
                blend(skin);
            return ok;
        }
        // A cache counts as taken when at least one of the three names gave an entry, so one with
        // damage further on can still return true.
        default: {
            addFile(cacheFileName, bytes);
            addFile(kClipPath, "");  // the clips' own files are empty: only the cache can serve them
            // A new manager for each read, so no entry of an earlier cache is left to answer for
            // this one.
            AnimationManager manager;
            for (const char* name : {kClipPath, "Animations/other.baf", "Animations/missing.baf"})
                if (AnimationManager::Entry* entry = manager.getAnimation(tarvos::test::gamePath(name)))
                    pose(*entry->mAnimation);
            return manager.getEntryCount() > 0;
        }
        }
    }

private:
    void pose(BoneAnimation& clip) { EXPECT_TRUE(tarvos::test::poseWithClip(clip, *skeletonOf(fuzzBones()))); }
    void move(Skeleton& skeleton) { tarvos::test::moveSkeleton(skeleton, transform(Vec3(1, 0, 0), 10, Vec3(3, 0, 0))); }
    void blend(Skin& skin) { EXPECT_TRUE(tarvos::test::blendSkin(skin, *skeletonOf(fuzzBones()))); }
};

// The whole seed is accepted first, which pins the later refusals on the cut. The lengths run from
// 0 to one byte short of the seed.
TEST_F(AnimFileFuzzTest, TheSeedsAreReadAndEveryShorterPrefixIsRefused) {
    for (Kind kind : {Kind::Clip, Kind::Skeleton, Kind::Skin}) {
        for (const std::string& seed : seeds(kind)) {
            EXPECT_TRUE(read(kind, seed));
            for (std::size_t n = 0; n < seed.size(); ++n)
                EXPECT_FALSE(read(kind, seed.substr(0, n))) << static_cast<int>(kind) << " cut at " << n;
        }
    }
    // A cut cache is read as far as its entries are whole.
    const std::string& cache = seeds(Kind::Cache)[0];
    EXPECT_TRUE(read(Kind::Cache, cache));
    // The result is ignored, since a cut after a whole entry may still serve that entry; the read
    // only has to stay inside its buffers.
    for (std::size_t n = 0; n < cache.size(); ++n)
        read(Kind::Cache, cache.substr(0, n));
}

// One random change aimed at what these files hold: 16-bit counts and run headers, 32-bit counts and
// floats, names.
void mutate(std::string& bytes, std::mt19937& random) {
    // Values around the edges of a byte, of seven bits and of a signed 16-bit number.
    static const unsigned int words[] = {0, 1, 2, 0x7f, 0x80, 0xff, 0x100, 0x101, 0x7fff, 0x8000, 0xfffe, 0xffff};
    static const float floats[] = {0.0f, -0.0f, 1e30f, -1e30f, std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::denorm_min()};
    // An earlier change may have cut the file to nothing, and the modulo below needs a size above
    // 0.
    if (bytes.empty()) {
        bytes.push_back(static_cast<char>(random()));
        return;
    }
    const std::size_t at = random() % bytes.size();
    // The remainder is 0 to 6, so the default branch is the seventh change, a random byte.
    switch (random() % 7) {
    case 0:
        bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8)));
        break;
    case 1:
        // With a single byte left there is no room for a word, so this change does nothing; the
        // float change likewise needs four bytes.
        if (at + 2 <= bytes.size()) {
            const unsigned int w = words[random() % std::size(words)];
            bytes[at] = static_cast<char>(w & 0xff);
            bytes[at + 1] = static_cast<char>(w >> 8);
        }
        break;
    case 2:
        if (at + 4 <= bytes.size())
            std::memcpy(&bytes[at], &floats[random() % std::size(floats)], 4);
        break;
    case 3:
        // Position 0 is possible and leaves an empty file.
        bytes.resize(at);
        break;
    case 4:
        // Inserts 1 to 8 copies of one byte, which shifts the fields behind them out of place.
        bytes.insert(at, std::string(1 + random() % 8, static_cast<char>(random())));
        break;
    case 5:
        // erase stops at the end of the string, so a count that reaches past it is fine.
        bytes.erase(at, 1 + random() % 8);
        break;
    default:
        bytes[at] = static_cast<char>(random());
        break;
    }
}

TEST_F(AnimFileFuzzTest, MutatedFilesAreReadOrRefusedNeverAFault) {
    // The fixed seed repeats the same generator sequence in each run, so a failing round can be
    // run again.
    std::mt19937 random(20240917);
    int taken = 0, refused = 0;
    const Kind kinds[] = {Kind::Clip, Kind::Skeleton, Kind::Skin, Kind::Cache};
    // The kinds take turns, which gives 3000 rounds to each of the four.
    for (int round = 0; round < 12000; ++round) {
        const Kind kind = kinds[round % 4];
        const std::vector<std::string>& pool = seeds(kind);
        std::string bytes = pool[random() % pool.size()];
        // One to three changes pile up on a copy of the seed; the pool itself stays valid.
        for (unsigned int changes = 1 + random() % 3; changes > 0; --changes)
            mutate(bytes, random);
        (read(kind, bytes) ? taken : refused) += 1;
    }
    // Both outcomes occur: the mutations reach past the first checks.
    EXPECT_GT(taken, 1000);
    // The two counts add up to 12000 over the four kinds together, so neither test says how a
    // single kind fared.
    EXPECT_GT(refused, 1000);
}

}  // namespace
}  // namespace quor::anim::test
