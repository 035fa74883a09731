// The animation manager: clips loaded once by name, the cache written and read, and names the cache
// cannot serve loaded from their own files.
#include "anim/clip/AnimationManager.h"

#include "io/file/StreamHelpers.h"
#include "tests/anim/AnimTest.h"
#include "tests/support/GamePaths.h"

namespace quor::anim::test {
namespace {

using quor::tal2::tool::clipBytes;

// Puts two one-bone clips on the memory disk: Walk, four frames along x, and Wave, two frames
// moving in y. Each test creates its own managers, so what one of them has loaded does not leak
// into another.
class AnimationManagerTest : public AnimFilesTest {
protected:
    AnimationManagerTest() {
        addFile("Animations/Walk.baf", clipBytes(clipOf("cachebone", {0, 30, 60, 90}, walk())));
        addFile("Animations/Wave.baf",
            clipBytes(clipOf("cachebone", {10, -10}, {Vec3(0, 0.5f, 0), Vec3(0, 0.25f, 0)})));
    }
    // One translation for each of Walk's four angles.
    static std::vector<Vec3> walk() { return {Vec3(0, 0, 0), Vec3(0.1f, 0, 0), Vec3(0.2f, 0, 0), Vec3(0.3f, 0, 0)}; }

    // The pose the manager's clip gives a fresh one-bone skeleton at the time.
    Mat4 pose(AnimationManager& manager, const std::string& name, float time) {
        // The skeleton says "CacheBone" and the clips "cachebone"; the clip finds the bone
        // regardless of case.
        auto skeleton = skeletonOf({{"CacheBone", -1, translation(0, 0, 0)}});
        AnimationManager::Entry* entry = manager.getAnimation(tarvos::test::gamePath(name));
        EXPECT_NE(entry, nullptr) << name;
        // A missing entry fails the expectation above but does not crash the test; the bone then
        // keeps its starting matrix.
        if (entry) {
            entry->mAnimation->setLooping(true);
            entry->mAnimation->applyOnSkeleton(*skeleton, time, 1.0f, -1);
        }
        return skeleton->getBone(0).mLocal;
    }
};

TEST_F(AnimationManagerTest, ANameIsLoadedOnceAndNamesAreComparedExactly) {
    AnimationManager manager;
    AnimationManager::Entry* walk = manager.getAnimation(tarvos::test::gamePath("Animations/Walk.baf"));
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->mName, "Animations/Walk.baf");
    // The same pointer comes back, so the second request was answered by the entry and not by a
    // new load.
    EXPECT_EQ(manager.getAnimation(tarvos::test::gamePath("Animations/Walk.baf")), walk);
    AnimationManager::Entry* other =
        manager.getAnimation(tarvos::test::gamePath("animations/walk.baf"));  // the file system finds it
    ASSERT_NE(other, nullptr);
    // Both spellings reach the same file, yet the manager compares names with case and keeps a
    // second entry.
    EXPECT_NE(other, walk);
    EXPECT_EQ(manager.getEntryCount(), 2);
    EXPECT_EQ(manager.getAnimation(tarvos::test::gamePath("Animations/Missing.baf")), nullptr);
    // The failed request left no entry behind, and the check below shows that a missing file
    // reports no error.
    EXPECT_EQ(manager.getEntryCount(), 2);
    EXPECT_TRUE(errors().empty());
}

TEST_F(AnimationManagerTest, ASavedCacheServesItsClipsWhichPoseLikeTheirFiles) {
    // Poses taken from the clips' own files, kept to compare with those the cache gives.
    Mat4 fromFiles[2];
    {
        // The scope ends this manager, so the one below starts without entries and has to read the
        // cache.
        AnimationManager manager;
        fromFiles[0] = pose(manager, "Animations/Walk.baf", 0.6f);
        fromFiles[1] = pose(manager, "Animations/Wave.baf", 0.3f);
        ASSERT_TRUE(manager.saveCache());
    }
    const std::string& cache = fileContent(cacheFileName);
    SmartPtr<tal2::io::MemStream> stream(new tal2::io::MemStream());
    stream->write(cache.data(), static_cast<unsigned int>(cache.size()));
    stream->seek(tal2::io::SEEK_ORIGIN_BEGIN, 0);
    // The cache starts with the number of entries, followed by the first entry's name.
    int count = 0;
    std::string first;
    tal2::io::IStream* in = static_cast<tal2::io::IMemStream*>(stream.get());
    ASSERT_TRUE(tal2::io::safeRead(in, count) && tal2::io::safeRead(in, first));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(first, "Animations/Walk.baf");

    // The clips' own files are gone: the cache alone serves them, in their order.
    addFile("Animations/Walk.baf", "");
    addFile("Animations/Wave.baf", "");
    AnimationManager manager;
    // A tolerance of 0: a clip that went through the cache has to give exactly the same matrix as
    // its file.
    expectMatrixNear(pose(manager, "Animations/Wave.baf", 0.3f), fromFiles[1], 0.0f, "wave from the cache");
    expectMatrixNear(pose(manager, "Animations/Walk.baf", 0.6f), fromFiles[0], 0.0f, "walk from the cache");
    // Wave was requested first, yet Walk is entry 0: the order comes from the cache, not from the
    // requests.
    EXPECT_EQ(manager.getEntry(0)->mName, "Animations/Walk.baf");
    EXPECT_EQ(manager.getEntryCount(), 2);
    EXPECT_TRUE(errors().empty());
}

TEST_F(AnimationManagerTest, NamesTheCacheCannotServeLoadFromTheirFiles) {
    std::string damaged = clipBytes(clipOf("cachebone", {0, 0}, {Vec3(), Vec3()}));
    damaged[0] = 7;  // a version the clip refuses
    // The damaged entry comes first, so Cached.baf is found only if reading goes on past it.
    addFile(cacheFileName, quor::tal2::tool::animationCacheBytes({{"Animations/Wave.baf", damaged},
                               {"Animations/Cached.baf", clipBytes(clipOf("cachebone", {45}, {Vec3(0, 0, 0.5f)}))}}));
    AnimationManager manager;
    ASSERT_NE(manager.getAnimation(tarvos::test::gamePath("Animations/Cached.baf")), nullptr);  // from the cache alone
    EXPECT_EQ(errors().size(), 2u);                                     // the clip's version, then the cache entry
    EXPECT_EQ(errors().back(), "Load from cache/animationCache.dat error");
    // The damaged Wave did not become an entry.
    EXPECT_EQ(manager.getEntryCount(), 1);

    Mat4 fromFile;
    {
        AnimationManager plain;  // reads the same cache, then the file
        fromFile = pose(plain, "Animations/Wave.baf", 0.25f);
    }
    // Wave was refused from the cache in both managers, so both poses come from Wave.baf on the
    // disk.
    expectMatrixNear(pose(manager, "Animations/Wave.baf", 0.25f), fromFile, 0.0f, "the damaged entry's file");
    EXPECT_NE(manager.getAnimation(tarvos::test::gamePath("Animations/Walk.baf")), nullptr);  // not in the cache at all
    // Cached, Wave and Walk.
    EXPECT_EQ(manager.getEntryCount(), 3);
}

TEST_F(AnimationManagerTest, ADamagedCacheIsReportedAndLeftUnused) {
    const std::string clip = clipBytes(clipOf("cachebone", {45}, {Vec3(0, 0, 0.5f)}));
    std::string longBlock = quor::tal2::tool::animationCacheBytes({{"Animations/Walk.baf", clip}});
    // Skips the 4-byte count, the 4-byte name length and the 19 characters of
    // "Animations/Walk.baf", then 3 more to the highest byte of the block's little-endian length.
    // The length becomes at least 0x7f000000, about 2 GB.
    longBlock[4 + 4 + 19 + 3] = '\x7f';  // the block's length far beyond the cache
    // The cut at 10 bytes keeps the count, the name length and only two characters of the name.
    const std::string cases[] = {
        std::string("\xff\xff\xff\xff", 4),                                                // a negative count
        quor::tal2::tool::animationCacheBytes({{"Animations/Walk.baf", clip}}).substr(0, 10),  // cut in a name
        longBlock,
    };
    for (const std::string& cache : cases) {
        mCapture.clear();
        addFile(cacheFileName, cache);
        AnimationManager manager;
        AnimationManager::Entry* walk = manager.getAnimation(tarvos::test::gamePath("Animations/Walk.baf"));
        ASSERT_NE(walk, nullptr);
        // The cached clip has one frame and the file's has four, so 4 proves that the file was
        // read.
        EXPECT_EQ(walk->mAnimation->getKeys().getFrameCount(), 4) << "from its file";
        EXPECT_FALSE(errors().empty());
    }
}

}  // namespace
}  // namespace quor::anim::test
