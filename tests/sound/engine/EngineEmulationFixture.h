#pragma once
// The sound engine over the DirectSound emulation, its mixer pulled by the test: exact frame counts, no
// sound card. The world's listener exists, the pool has 8 voices, and the test's constant WAVE files are
// "one.wav", "two.wav" and "loop.wav".
#include "platform/host/audio/SoundOutput.h"
#include "platform/host/audio/SoundSystem.h"
#include "platform/mac/dx8/dsound/IDirectSoundMac.h"
#include "sound/api/IToneControl.h"
#include "sound/engine/SoundManager.h"
#include "sound/engine/VoiceManager.h"
#include "sound/tarn/pc/Driver.h"
#include "sound/tarn/pc/Listener3d.h"
#include "tests/fakes/FakeSound.h"
#include "tests/support/MemoryFileStreamIn.h"
#include "tests/support/ScopedSlot.h"
#include "tools/content/WavWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace tarvos::test {

using quor::gw::BufferId;
using quor::tal2::content::WavWriter;
using quor::gw::SoundId;
using quor::gw::SoundManager;
using quor::gw::VoiceManager;
using quor::tarn::IDriver;
using quor::tarn::pc::Driver;

inline constexpr std::size_t kFrameSamples = 441;  // 10 ms at 44100 Hz

class EngineEmulationTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::audio::setOutputMode(host::audio::OutputMode::Pulled);
        ASSERT_TRUE(driver->initialize(nullptr, &files));
        driverSlot.set(driver.get());
        // The world's listener, as the game has one while 3D sounds play.
        ASSERT_TRUE(listener->initialize());
        listenerSlot.set(listener.get());
        host.quality = 2;
        host.bufferCacheSize = 100;
        host.reserveMono = quor::tal2::Vec3(4, 4, 4);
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
    std::unique_ptr<quor::tarn::pc::Listener3d> listener = std::make_unique<quor::tarn::pc::Listener3d>(*driver);
    ScopedSlot<quor::tarn::IListener3d*> listenerSlot{quor::tarn::IListener3d::m_listener, nullptr};
    ScopedSlot<unsigned int> memorySlot{IDriver::m_sample3dMemory, 0u};
    FakeSoundHost host;
    ScopedSlot<quor::gw::ISoundHost*> hostSlot{quor::gw::soundHost, &host};
    std::mutex queue;
};

}  // namespace tarvos::test
