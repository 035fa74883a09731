// Performances: the patches of a performance template that load, steered together.
#include "sound/engine/Performance.h"
#include "sound/engine/PerformanceTemplate.h"
#include "tests/sound/engine/SoundPatchFixture.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using quor::gw::Performance;
using quor::gw::PerformanceTemplate;

class PerformanceTest : public SoundPatchFixture {
protected:
    // A patch template of looping 2D buffers of the files.
    static SoundPatchTemplate* loops(std::initializer_list<const char*> files) {
        // The settings go to the buffer loaded last, so they are repeated after each load; setting
        // them once after the loop would leave the earlier files as plain buffers.
        auto* patch = new SoundPatchTemplate();
        for (const char* file : files) {
            patch->load(file);
            patch->loop();
            patch->stereo();
        }
        return patch;
    }
};

TEST_F(PerformanceTest, APatchWithAMissingSampleIsLeftOut) {
    PerformanceTemplate three;
    three.add(loops({"mono.wav"}));
    // One file that does not load costs the whole patch, its good mono.wav included. The first
    // template has one buffer and the third has two, so the buffer counts below show which patches
    // stayed and that they closed up to indices 0 and 1.
    three.add(loops({"mono.wav", "missing.wav"}));
    three.add(loops({"stereo.wav", "mono.wav"}));
    Performance performance;
    ASSERT_TRUE(performance.load(&three));
    ASSERT_EQ(performance.patchCount(), 2u);
    EXPECT_EQ(performance.patchAt(0)->bufferCount(), 1u);
    EXPECT_EQ(performance.patchAt(1)->bufferCount(), 2u) << "the third template";
    EXPECT_EQ(performance.getSoundPatch(5), nullptr);
    performance.play(5);
    EXPECT_EQ(SoundPatchManager::getObjectCount(), 0u) << "play of a patch past the end does nothing";
    performance.play(1);
    EXPECT_EQ(SoundPatchManager::getObjectCount(), 1u);
    performance.stop();
    frame();

    PerformanceTemplate none;
    none.add(loops({"missing.wav"}));
    Performance empty;
    EXPECT_FALSE(empty.load(&none));
    EXPECT_FALSE(empty.load(nullptr));
}

TEST_F(PerformanceTest, ItsPatchesFollowOneMatrixAndOneModifier) {
    PerformanceTemplate two;
    two.add(loops({"mono.wav"}));
    two.add(loops({"stereo.wav"}));
    Performance performance;
    ASSERT_TRUE(performance.load(&two));
    quor::tal2::Mat4 m;
    // The last row is the translation. The patches have no offset of their own, so both buffers
    // land exactly on (3, 4, 5).
    m.set({1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {3, 4, 5, 1});
    performance.setTransform(&m);
    for (unsigned int i = 0; i < 2; ++i) {
        Vec3 at;
        ASSERT_TRUE(performance.patchAt(i)->getPosition(0, at));
        EXPECT_EQ(at, Vec3(3, 4, 5)) << i;
    }
    performance.play();
    frame();
    EXPECT_TRUE(performance.isPlaying());
    EXPECT_EQ(SoundPatchManager::getObjectCount(), 2u);
}

TEST_F(PerformanceTest, DeletingAPlayingPerformanceStopsAllItsPatches) {
    PerformanceTemplate two;
    two.add(loops({"mono.wav"}));
    two.add(loops({"stereo.wav"}));
    // Held by pointer so that the test can destroy it in mid-play, while the engine and the
    // buffers live on.
    auto performance = std::make_unique<Performance>();
    ASSERT_TRUE(performance->load(&two));
    performance->play();
    frame();
    ASSERT_TRUE(sounding(*performance->patchAt(0), 0));
    ASSERT_TRUE(sounding(*performance->patchAt(1), 0));
    // The description (2D, looping, not streamed) must match what loops() asked for. An equal
    // description yields the patch's own buffer, and a different one would count the tones of a
    // new, idle buffer.
    const quor::gw::BufferId mono = SoundManager::getBufferId({"mono.wav", false, true, false});
    const quor::gw::BufferId stereo = SoundManager::getBufferId({"stereo.wav", false, true, false});
    frame();
    EXPECT_EQ(SoundManager::getToneBuffer(mono)->getNumTonesPlaying(), 1u);
    performance.reset();
    // The patches leave the manager in the destructor itself, with no frame in between; the tones
    // are checked after one more frame.
    EXPECT_EQ(SoundPatchManager::getObjectCount(), 0u);
    frame();
    EXPECT_EQ(SoundManager::getToneBuffer(mono)->getNumTonesPlaying(), 0u);
    EXPECT_EQ(SoundManager::getToneBuffer(stereo)->getNumTonesPlaying(), 0u);
}

}  // namespace
}  // namespace tarvos::test
