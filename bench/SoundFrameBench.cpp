// A sound frame of the engine with 32 looping voices (the sound manager's update and one streaming step)
// against the emulated device's mixing of the same voices over the frame's time (1/15 s at 44100 Hz). Per
// voice, the frame should cost at most a quarter of that mixing.
#include <benchmark/benchmark.h>

#include "platform/host/audio/SoundOutput.h"
#include "platform/host/audio/SoundSystem.h"
#include "platform/mac/dx8/dsound/IDirectSoundMac.h"
#include "sound/engine/SoundManager.h"
#include "sound/engine/VoiceManager.h"
#include "sound/tarn/pc/Driver.h"
#include "tests/fakes/FakeSound.h"
#include "tests/support/MemoryFileStreamIn.h"
#include "tools/content/WavWriter.h"

#include <chrono>
#include <cmath>
#include <mutex>
#include <vector>

using namespace tarvos::test;
using quor::tal2::content::WavWriter;
using quor::gw::SoundManager;
using quor::gw::VoiceManager;

namespace {

constexpr std::size_t kFrameSamples = 2940;  // 1/15 s at 44100 Hz
constexpr float kFrameSeconds = 1.0f / 15.0f;
constexpr unsigned int kVoices = 32;

// The emulated device with 32 looping 2D sounds on a pool of 2D voices, 300 ms rings at 22050 Hz.
struct Scene {
    MemoryFileStreamIn files;
    quor::tarn::pc::Driver driver;
    FakeSoundHost host;
    std::mutex queue;
    std::vector<std::int16_t> out = std::vector<std::int16_t>(2 * kFrameSamples);

    Scene() {
        tarvos::host::audio::setOutputMode(tarvos::host::audio::OutputMode::Pulled);
        driver.initialize(nullptr, &files);
        quor::tarn::IDriver::m_driver = &driver;
        quor::gw::soundHost = &host;
        host.quality = 1;
        host.bufferCacheSize = 300;
        host.reserveMono = quor::tal2::Vec3(kVoices, kVoices, kVoices);
        VoiceManager::setVoiceQueueMutex(&queue);
        VoiceManager::setMaxVoices(kVoices);
        for (unsigned int i = 0; i < kVoices; ++i) {
            std::vector<std::int16_t> samples(22050 + 100 * i);
            for (std::size_t s = 0; s < samples.size(); ++s)
                samples[s] = static_cast<std::int16_t>(1000 * std::sin(0.01 * static_cast<double>(s * (i + 1))));
            const std::string name = "loop" + std::to_string(i) + ".wav";
            files.files[name] = WavWriter::canonical(1, 22050, 16, WavWriter::pcm16(samples));
            quor::gw::BufferId buffer = SoundManager::getBufferId({name, false, true, false});
            quor::gw::SoundId sound;
            SoundManager::add(buffer, sound);
            SoundManager::activate(sound);
            SoundManager::play(sound);
        }
        frame();
    }
    ~Scene() {
        SoundManager::deleteAllSounds();
        VoiceManager::setMaxVoices(0);
        VoiceManager::setVoiceQueueMutex(nullptr);
        quor::gw::soundHost = nullptr;
        quor::tarn::IDriver::m_driver = nullptr;
    }
    void frame() {
        SoundManager::update(kFrameSeconds);
        VoiceManager::updateStreaming();
    }
    void mix() {
        static_cast<IDirectSound_Mac*>(driver.getDsObject())->soundSystem().mixer().render(out.data(), kFrameSamples);
    }
};

using Clock = std::chrono::steady_clock;

}  // namespace

// Each pass mixes the frame's time and then runs the engine's frame, as the game does; both are timed.
static void BM_SoundFrameAgainstMixing(benchmark::State& state) {
    Scene scene;
    double frameSeconds = 0.0, mixSeconds = 0.0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        scene.mix();
        const auto mixed = Clock::now();
        scene.frame();
        const auto done = Clock::now();
        mixSeconds += std::chrono::duration<double>(mixed - begin).count();
        frameSeconds += std::chrono::duration<double>(done - mixed).count();
        benchmark::DoNotOptimize(scene.out.data());
    }
    const double voices = VoiceManager::getMaxVoices() - VoiceManager::getFreeVoices();
    const double passes = static_cast<double>(state.iterations());
    state.counters["voices"] = voices;
    state.counters["frame_us_per_voice"] = 1e6 * frameSeconds / passes / voices;
    state.counters["mix_us_per_voice"] = 1e6 * mixSeconds / passes / voices;
    state.counters["frame_per_mix"] = frameSeconds / mixSeconds;
}
BENCHMARK(BM_SoundFrameAgainstMixing)->Unit(benchmark::kMicrosecond);
