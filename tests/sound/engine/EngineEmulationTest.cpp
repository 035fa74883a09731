// The sound engine over the DirectSound emulation, its mixer pulled by the test: exact frame counts, no
// sound card. The streaming step runs on the main thread after each pull, or on a second thread.
#include "tests/sound/engine/EngineEmulationFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace tarvos::test {
namespace {

TEST_F(EngineEmulationTest, TwoOneShotsAndALoopSoundTogetherAndTheLoopStopsOnRemoval) {
    ASSERT_EQ(VoiceManager::getMaxVoices(), 8u);
    start("one.wav", false);
    start("two.wav", false);
    SoundId loop = start("loop.wav", true);
    std::vector<int> levels;
    for (int i = 0; i < 20; ++i)
        levels.push_back(frame());
    // The first frame's pull starts the three; 50 and 100 ms later the one-shots have ended.
    EXPECT_EQ(levels[1], 9000);
    EXPECT_EQ(levels[3], 9000);
    EXPECT_EQ(levels[7], 6000) << "the first one-shot ended";
    for (int i = 13; i < 20; ++i)
        EXPECT_EQ(levels[static_cast<std::size_t>(i)], 1000) << "the loop alone, frame " << i;
    EXPECT_EQ(VoiceManager::getFreeVoices(), 7u);

    SoundManager::removeSound(loop);
    EXPECT_EQ(frame(), 0);
    EXPECT_EQ(frame(), 0);
    EXPECT_EQ(VoiceManager::getFreeVoices(), 8u);
    EXPECT_FALSE(SoundManager::activate(loop));
}

TEST_F(EngineEmulationTest, StreamingOnASecondThreadSurvivesStartsStealsFlushesAndRebuilds) {
    std::srand(11);
    SoundManager::getBufferId({"one.wav", true, false, false});
    std::atomic<bool> finish{false};
    std::atomic<long> passes{0};
    std::thread streaming([&] {
        while (!finish.load()) {
            VoiceManager::updateStreaming();
            ++passes;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    const char* files[] = {"one.wav", "two.wav", "loop.wav"};
    std::vector<SoundId> loops;
    int frames = 0;
    for (; frames < 10000; ++frames) {
        const int pick = std::rand() % 3;
        const bool loop = pick == 2;
        SoundId sound = start(files[pick], loop, std::rand() % 2 == 0);
        if (loop)
            loops.push_back(sound);
        if (frames % 7 == 0 && !loops.empty()) {
            SoundManager::removeSound(loops.front());
            loops.erase(loops.begin());
        }
        if (frames % 97 == 0)
            VoiceManager::flush();
        if (frames % 500 == 499)
            VoiceManager::setMaxVoices(frames % 1000 == 499 ? 5 : 8);
        frame(false, 64);
    }
    finish.store(true);
    streaming.join();
    EXPECT_EQ(frames, 10000);
    EXPECT_GT(passes.load(), 0);
}

}  // namespace
}  // namespace tarvos::test
