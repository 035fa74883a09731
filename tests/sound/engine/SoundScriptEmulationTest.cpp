// Sound scripts played end to end on the DirectSound emulation, the mixer pulled by the test: a script is
// parsed, its performance loaded and played, and the peaks of the mixed output follow its envelopes.
#include "sound/engine/GroupVolumeManager.h"
#include "sound/engine/Performance.h"
#include "sound/engine/PerformanceTemplate.h"
#include "sound/engine/SoundPatchManager.h"
#include "sound/engine/SoundScriptParser.h"
#include "tests/sound/engine/ScriptFolder.h"
#include "tests/sound/engine/EngineEmulationFixture.h"
#include "tests/support/SoundScripts.h"

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using quor::gw::GroupVolumeManager;
using quor::gw::Performance;
using quor::gw::PerformanceTemplate;
using quor::gw::SoundPatchManager;
using quor::gw::SoundScriptParser;

class SoundScriptEmulationTest : public EngineEmulationTest {
protected:
    void SetUp() override {
        EngineEmulationTest::SetUp();
        GroupVolumeManager::registerGroup("Default");
        folder.add("sound/engine.ssc", soundScripts::kEngine);
        PerformanceTemplate parsed;
        ASSERT_TRUE(SoundScriptParser::parse("sound/engine.ssc", &parsed));
        ASSERT_TRUE(performance->load(&parsed));
    }
    void TearDown() override {
        performance.reset();
        GroupVolumeManager::unregisterAll();
        EngineEmulationTest::TearDown();
    }
    // One sound update of the patches and the engine, and the peak of the 10 ms it mixed.
    int patchFrame() {
        SoundPatchManager::update(0.01f);
        return frame();
    }
    void listenerAt(float x) {
        listener->setPosition(Vec3(x, 0, 0));
        listener->update();
    }

    ScriptFolder folder;
    std::unique_ptr<Performance> performance = std::make_unique<Performance>();
};

TEST_F(SoundScriptEmulationTest, AMissingSampleLeavesTheOtherPatchesSounding) {
    ASSERT_EQ(performance->patchCount(), 2u);
    performance->play();
    patchFrame();
    EXPECT_GT(patchFrame(), 3500) << "the loop and the one-shot together";
    for (int i = 0; i < 8; ++i)
        patchFrame();
    EXPECT_NEAR(patchFrame(), 1000, 20) << "the loop alone once the one-shot ended";
}

TEST_F(SoundScriptEmulationTest, TheLoopGetsQuieterAsTheListenerMovesAwayAndFadesAfterStop) {
    performance->play(0);
    std::vector<int> peaks;
    for (float x : {0.0f, 25.0f, 50.0f, 75.0f}) {
        listenerAt(x);
        patchFrame();
        patchFrame();
        peaks.push_back(patchFrame());
    }
    EXPECT_NEAR(peaks[0], 1000, 20);
    EXPECT_NEAR(peaks[2], 500, 20) << "half way";
    for (std::size_t i = 1; i < peaks.size(); ++i)
        EXPECT_LT(peaks[i], peaks[i - 1]) << i;

    listenerAt(0.0f);
    patchFrame();
    const int before = patchFrame();
    performance->stop();
    std::vector<int> fading;
    for (int i = 0; i < 14; ++i)
        fading.push_back(patchFrame());
    EXPECT_LT(fading[4], before) << "fading";
    EXPECT_GT(fading[4], 0) << "not cut";
    EXPECT_EQ(fading.back(), 0) << "faded out";
    EXPECT_EQ(SoundPatchManager::getObjectCount(), 0u);
}

}  // namespace
}  // namespace tarvos::test
