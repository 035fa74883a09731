#pragma once
// The sound layer over the recording DirectSound device: an opened driver whose file input holds the test's
// WAVE files in memory, and voice rings made by hand on the device (a looping ring of the test's size).
#include "platform/mac/DSound.h"
#include "sound/tarn/pc/BufferData.h"
#include "sound/tarn/pc/Driver.h"
#include "sound/tarn/pc/VoiceBuffer.h"
#include "tests/fakes/FakeDirectSound.h"
#include "tests/support/MemoryFileStreamIn.h"
#include "tests/support/ScopedSlot.h"
#include "tools/content/WavWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tarvos::test {

using quor::tal2::content::WavWriter;
using quor::tarn::IDriver;
using quor::tarn::pc::BufferData;
using quor::tarn::pc::Driver;

inline DSCAPS deviceCaps() {
    DSCAPS caps{};
    caps.dwMinSecondarySampleRate = 100;
    caps.dwMaxSecondarySampleRate = 100000;
    caps.dwMaxHw3DAllBuffers = 32;
    caps.dwFreeHw3DAllBuffers = 20;
    return caps;
}

// A voice's ring made by hand, which owns its device buffer, and whether the voice loops.
struct HandVoice {
    std::unique_ptr<quor::tarn::pc::VoiceBuffer> voice;
    FakeSoundBuffer* ring = nullptr;
    bool loop = false;
};

class SoundLayerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.initialize(nullptr, &files));
        log.clear();
    }

    // A mono 16-bit 22050 Hz file whose frame i holds the value first + i.
    void addRamp(const std::string& name, int frames, std::int16_t first = 1, int channels = 1) {
        files.files[name] = WavWriter::canonical(channels, 22050, 16, WavWriter::pcm16(ramp(frames * channels, first)));
    }
    static std::vector<std::int16_t> ramp(int count, std::int16_t first = 1) {
        std::vector<std::int16_t> values(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            values[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(first + i);
        return values;
    }
    // A voice of ring bytes with its cursors where the test puts them.
    std::unique_ptr<HandVoice> voice(unsigned int bytes, bool loop, DWORD play = 0, DWORD write = 0) {
        auto made = std::make_unique<HandVoice>();
        made->ring = new FakeSoundBuffer(log, bytes, false);
        made->ring->play = play;
        made->ring->write = write;
        made->voice = std::make_unique<quor::tarn::pc::VoiceBuffer>(made->ring, bytes);
        made->loop = loop;
        return made;
    }
    // The ring's bytes from offset as 16-bit samples.
    static std::vector<std::int16_t> samplesIn(const FakeSoundBuffer& ring, std::size_t offset, std::size_t count) {
        std::vector<std::int16_t> values(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = (offset + 2 * i) % ring.memory.size();
            values[i] = static_cast<std::int16_t>(ring.memory[at] | ring.memory[at + 1] << 8);
        }
        return values;
    }
    // The log lines that start with prefix.
    std::vector<std::string> calls(const std::string& prefix) const {
        std::vector<std::string> found;
        std::copy_if(log.begin(), log.end(), std::back_inserter(found),
            [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
        return found;
    }

    SoundLog log;
    MemoryFileStreamIn files;
    ScopedSlot<SoundLog*> mLogSlot{FakeDirectSound::setupLog, &log};
    ScopedSlot<FakeDirectSound::Refuse> mRefuseSlot{FakeDirectSound::refuse, FakeDirectSound::Refuse::Nothing};
    ScopedSlot<DSCAPS> mCapsSlot{FakeDirectSound::setupCaps, deviceCaps()};
    ScopedSlot<unsigned int> mMemorySlot{IDriver::m_sample3dMemory, 0u};
    Driver driver{&FakeDirectSound::create};
    ScopedSlot<IDriver*> mDriverSlot{IDriver::m_driver, &driver};
};

}  // namespace tarvos::test
