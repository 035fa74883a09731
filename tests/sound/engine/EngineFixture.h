#pragma once
// The sound engine over the recording DirectSound device: the host's pool sizes and sound options as the test
// sets them, a voice queue lock, seeded C rand, and tones on the test's WAVE files ("mono.wav",
// "stereo.wav"). The pool and every tone buffer go at the end.
#include "sound/engine/SoundManager.h"
#include "sound/engine/ToneStream.h"
#include "sound/engine/Voice.h"
#include "sound/engine/VoiceManager.h"
#include "tests/fakes/FakeSound.h"
#include "tests/sound/tarn/pc/SoundLayerFixture.h"

#include <cstdlib>
#include <mutex>

namespace tarvos::test {

using quor::gw::ITone;
using quor::gw::SoundManager;
using quor::gw::ToneStream;
using quor::gw::Voice;
using quor::gw::VoiceManager;

class EngineFixture : public SoundLayerFixture {
protected:
    void SetUp() override {
        SoundLayerFixture::SetUp();
        std::srand(7);
        host.quality = 0;
        host.bufferCacheSize = 100;
        addRamp("mono.wav", 200);
        addRamp("stereo.wav", 200, 1, 2);
        VoiceManager::setVoiceQueueMutex(&queue);
    }
    void TearDown() override {
        SoundManager::deleteAllSounds();
        SoundManager::playInAvailable();
        SoundManager::setGlobalVolume(1.0f);
        VoiceManager::setMaxVoices(0);
        VoiceManager::setVoiceQueueMutex(nullptr);
    }
    // A loaded tone that lives until the fixture goes (after the pool).
    ToneStream& tone(bool is3D, const std::string& file = "mono.wav") {
        tones.push_back(std::make_unique<ToneStream>());
        EXPECT_TRUE(tones.back()->load(file, is3D, false)) << file;
        return *tones.back();
    }
    // The device buffer of pool voice i.
    static FakeSoundBuffer& ring(std::size_t i) {
        return *static_cast<FakeSoundBuffer*>(pooled(i).m_dsBuffer->getDsBuffer());
    }
    static Voice& pooled(std::size_t i) { return *VoiceManager::voices().at(i); }
    // The pool index of the voice playing the tone; -1 for none.
    static int voiceOf(const ITone& played) {
        const auto& voices = VoiceManager::voices();
        for (std::size_t i = 0; i < voices.size(); ++i)
            if (voices[i]->m_tone == &played)
                return static_cast<int>(i);
        return -1;
    }
    void reserve(quor::tal2::Vec3 mono, quor::tal2::Vec3 stereo, quor::tal2::Vec3 relax) {
        host.reserveMono = mono;
        host.reserveStereo = stereo;
        host.relax = relax;
    }

    FakeSoundHost host;
    ScopedSlot<quor::gw::ISoundHost*> mHostSlot{quor::gw::soundHost, &host};
    ScopedSlot<float> mGlobalVolumeSlot{ITone::m_globalVolume, 1.0f};
    ScopedSlot<float> mPitchTimeSlot{ITone::m_pitchChangeTime, 0.0f};
    ScopedSlot<int> mPlaysSlot{FakeSoundBuffer::plays, 0};
    ScopedSlot<int> mRefusePlaySlot{FakeSoundBuffer::refusePlayAt, 0};
    std::mutex queue;
    std::vector<std::unique_ptr<ToneStream>> tones;
};

}  // namespace tarvos::test
