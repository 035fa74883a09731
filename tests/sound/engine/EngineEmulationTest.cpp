// The sound engine over the DirectSound emulation, its mixer pulled by the test: exact frame counts, no
// sound card. The streaming step runs on the main thread after each pull, or on a second thread.
#include "game/api/IMenuPages.h"
#include "game/api/ISoundSetup.h"
#include "platform/host/audio/SoundOutput.h"
#include "platform/host/audio/SoundSystem.h"
#include "platform/mac/dx8/IDirectSoundMac.h"
#include "sound/api/IToneControl.h"
#include "sound/engine/SoundManager.h"
#include "sound/engine/VoiceManager.h"
#include "sound/tarn/pc/Driver.h"
#include "sound/tarn/pc/Listener3d.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeHud.h"
#include "tests/support/MemoryFileStreamIn.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/WavWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

namespace tarvos::test {
namespace {

using quor::gw::BufferId;
using quor::gw::SoundId;
using quor::gw::SoundManager;
using quor::gw::VoiceManager;
using quor::tarn::IDriver;
using quor::tarn::pc::Driver;

constexpr std::size_t kFrameSamples = 441;  // 10 ms at 44100 Hz

class EngineEmulationTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::audio::setOutputMode(host::audio::OutputMode::Pulled);
        ASSERT_TRUE(driver->initialize(nullptr, &files));
        driverSlot.set(driver.get());
        // The world's listener, as the game has one while 3D sounds play.
        ASSERT_TRUE(listener->initialize());
        listenerSlot.set(listener.get());
        pages.soundQuality = 2;
        setup.bufferCacheSize = 100;
        setup.reserveMono = quor::tal2::Vec3(4, 4, 4);
        constant("one.wav", 2205, 3000);
        constant("two.wav", 4410, 5000);
        constant("loop.wav", 441, 1000);
        VoiceManager::setVoiceQueueMutex(&queue);
        VoiceManager::setMaxVoices(8);
    }
    void TearDown() override {
        SoundManager::deleteAllSounds();
        VoiceManager::setMaxVoices(0);
        VoiceManager::setVoiceQueueMutex(nullptr);
        listenerSlot.restore();
        listener.reset();
        driverSlot.restore();
        driver.reset();
        host::audio::setOutputMode(host::audio::OutputMode::Automatic);
    }
    // A mono 16-bit 44100 Hz file of frames all holding the value.
    void constant(const std::string& name, int frames, std::int16_t value) {
        files.files[name] =
            WavWriter::canonical(1, 44100, 16, WavWriter::pcm16(std::vector<std::int16_t>(std::size_t(frames), value)));
    }
    SoundId start(const std::string& file, bool loop, bool is3D = false) {
        BufferId buffer = SoundManager::getBufferId({file, is3D, loop, false});
        SoundId sound;
        SoundManager::add(buffer, sound);
        SoundManager::activate(sound);
        if (quor::gw::IToneControl* control = SoundManager::getToneControl(sound))
            control->setPosition(quor::tal2::Vec3(static_cast<float>(std::rand() % 50), 0, 0));
        SoundManager::play(sound);
        return sound;
    }
    // One sound frame, then 10 ms pulled from the mixer; the largest left sample of it.
    int frame(bool stream = true, std::size_t samples = kFrameSamples) {
        SoundManager::update(0.01f);
        std::vector<std::int16_t> out(2 * samples);
        static_cast<IDirectSound_Mac*>(driver->getDsObject())->soundSystem().mixer().render(out.data(), samples);
        if (stream)
            VoiceManager::updateStreaming();
        int largest = 0;
        for (std::size_t i = 0; i < out.size(); i += 2)
            largest = std::max(largest, static_cast<int>(out[i]));
        return largest;
    }

    MemoryFileStreamIn files;
    std::unique_ptr<Driver> driver = std::make_unique<Driver>();
    ScopedSlot<IDriver*> driverSlot{IDriver::m_driver, nullptr};
    std::unique_ptr<quor::tarn::pc::Listener3d> listener = std::make_unique<quor::tarn::pc::Listener3d>();
    ScopedSlot<quor::tarn::IListener3d*> listenerSlot{quor::tarn::IListener3d::m_listener, nullptr};
    ScopedSlot<unsigned int> memorySlot{IDriver::m_sample3dMemory, 0u};
    FakeSoundSetup setup;
    CallLog pagesLog;
    FakeMenuPages pages{pagesLog};
    ScopedSlot<quor::gw::ISoundSetup*> setupSlot{quor::gw::soundSetup, &setup};
    ScopedSlot<quor::gw::IMenuPages*> pagesSlot{quor::gw::menuPages, &pages};
    std::mutex queue;
};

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
