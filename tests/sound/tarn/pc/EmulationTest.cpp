// The sound layer over the DirectSound emulation, its mixer pulled by the test: exact frame counts into
// memory, no sound card.
#include "platform/host/audio/SoundOutput.h"
#include "platform/host/audio/SoundSystem.h"
#include "platform/mac/dx8/dsound/IDirectSoundBufferMac.h"
#include "platform/mac/dx8/dsound/IDirectSoundMac.h"
#include "sound/tarn/IBuffer2dData.h"
#include "sound/tarn/IBuffer3dData.h"
#include "sound/tarn/IVoiceBuffer.h"
#include "sound/tarn/pc/Driver.h"
#include "sound/tarn/pc/Listener3d.h"
#include "tests/support/MemoryFileStreamIn.h"
#include "tests/support/ScopedSlot.h"
#include "tools/content/WavWriter.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test {
namespace {

using quor::tal2::content::WavWriter;
using quor::tarn::IDriver;
using quor::tarn::pc::Driver;

// The ramp runs from 10 to 10000, which fits 16 bits, and no value repeats, so one output sample
// tells which frame it came from.
constexpr int kFrames = 1000;
constexpr DWORD kRingBytes = 26460;  // 300 ms of 16-bit mono at 44100 Hz

// Opens a real driver on the emulated device, with one voice made by each test. Sound advances
// only when a test renders frames, so the cursors move by exact amounts and the results do not
// depend on time.
class EmulationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the driver opens its device, so no sound card is asked for and nothing but
        // the test pulls frames.
        host::audio::setOutputMode(host::audio::OutputMode::Pulled);
        ASSERT_TRUE(driver->initialize(nullptr, &files));
        driverSlot.set(driver.get());
        std::vector<std::int16_t> ramp(kFrames);
        for (int i = 0; i < kFrames; ++i)
            ramp[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(10 * (i + 1));
        // Mono at 44100 Hz matches the ring and the steps of 441 frames for 10 ms, so the values
        // need no resampling and can be compared exactly.
        files.files["ramp.wav"] = WavWriter::canonical(1, 44100, 16, WavWriter::pcm16(ramp));
    }
    void TearDown() override {
        // The ring goes before its device.
        mVoice.reset();
        // The static pointer is put back before the driver it points to is destroyed.
        driverSlot.restore();
        driver.reset();
        // The output mode is global, so it is reset for the tests that follow.
        host::audio::setOutputMode(host::audio::OutputMode::Automatic);
    }
    // A free voice's ring as the pool leaves it: cleared, silent and looping.
    void makeVoice(quor::tarn::VoiceBufferFormat::Kind kind) {
        mVoice = driver->createVoiceBuffer({kind, 44100, kRingBytes, false});
        ASSERT_NE(mVoice, nullptr);
        // The ring runs before any sample is written to it; a buffer later joins at the moving
        // write cursor.
        ASSERT_TRUE(mVoice->start());
    }
    // Frames pulled from the mixer in steps of 441 (10 ms), the buffer updated after each as the streaming
    // task does.
    std::vector<std::int16_t> pull(quor::tarn::IBufferData& buffer, std::size_t steps) {
        std::vector<std::int16_t> out;
        for (std::size_t step = 0; step < steps; ++step) {
            // Two samples a frame, left and right interleaved.
            std::vector<std::int16_t> part(2 * 441);
            device().soundSystem().mixer().render(part.data(), 441);
            out.insert(out.end(), part.begin(), part.end());
            // Rendering moves the cursors first, then the update refills what was played. A step
            // uses 441 * 2 = 882 bytes of the mono ring, a thirtieth of it, so the refill comes
            // long before the cursor runs round.
            buffer.update(0.01f);
        }
        return out;
    }
    // The driver was built without a creation function of the test's, so its device is the
    // emulation and the cast holds.
    IDirectSound_Mac& device() { return *static_cast<IDirectSound_Mac*>(driver->getDsObject()); }
    IDirectSoundBuffer_Mac& ring() { return *static_cast<IDirectSoundBuffer_Mac*>(mVoice->getDsBuffer()); }

    MemoryFileStreamIn files;
    std::unique_ptr<Driver> driver = std::make_unique<Driver>();
    ScopedSlot<IDriver*> driverSlot{IDriver::m_driver, nullptr};
    // The memory counter is static as well: it starts at 0 for each test and gets its old value
    // back.
    ScopedSlot<unsigned int> memorySlot{IDriver::m_sample3dMemory, 0u};
    std::unique_ptr<quor::tarn::IVoiceBuffer> mVoice;
};

TEST_F(EmulationTest, ALoopingSampleComesOutAsItsValuesInOrderOnBothSidesAgainAndAgain) {
    makeVoice(quor::tarn::VoiceBufferFormat::Mono2d);
    std::unique_ptr<quor::tarn::IBuffer2dData> buffer(quor::tarn::IBuffer2dData::create());
    ASSERT_TRUE(buffer->load("ramp.wav"));
    buffer->setVolume(1.0f);
    ASSERT_TRUE(buffer->play(mVoice.get(), true));
    buffer->applySettings();
    const std::vector<std::int16_t> out = pull(*buffer, 100);  // a second: 44 passes
    std::size_t first = 0;
    // Skips the silence the ring plays before the first written sample. The bound ends the search
    // if nothing but silence came out.
    while (first < out.size() / 2 && out[2 * first] == 0)
        ++first;
    ASSERT_LT(first, out.size() / 2);
    // Turns the first value back into its frame index: 10 gives 0, 250 gives 24. The rest is
    // checked relative to it, so the exact first frame does not matter.
    const int start = out[2 * first] / 10 - 1;
    for (std::size_t frame = first; frame < out.size() / 2; ++frame) {
        // The index wraps at 1000: after frame 999 with 10000 comes frame 0 with 10, without a gap
        // or a repeat at the loop or at the ring's end.
        const auto expected = static_cast<std::int16_t>(10 * ((start + frame - first) % kFrames + 1));
        ASSERT_EQ(out[2 * frame], expected) << frame;
        ASSERT_EQ(out[2 * frame + 1], expected) << frame;
    }
    // Guards against a mostly silent run passing: of the 44100 frames, fewer than 4100 may be
    // leading silence.
    EXPECT_GT(out.size() / 2 - first, std::size_t{40} * kFrames);

    // Stopping turns the volume down; the ring still runs, so the next 100 ms must be silent
    // although it may hold samples.
    EXPECT_TRUE(buffer->stop(true));
    std::vector<std::int16_t> after(2 * 4410);
    device().soundSystem().mixer().render(after.data(), 4410);
    EXPECT_EQ(after, std::vector<std::int16_t>(after.size(), 0));
}

TEST_F(EmulationTest, AThreeDimensionalPositionChangesTheSideGainsOnlyAtTheListenersUpdate) {
    quor::tarn::pc::Listener3d listener{*driver};
    ASSERT_TRUE(listener.initialize());
    makeVoice(quor::tarn::VoiceBufferFormat::Positioned3d);
    std::unique_ptr<quor::tarn::IBuffer3dData> buffer(quor::tarn::IBuffer3dData::create());
    ASSERT_TRUE(buffer->load("ramp.wav"));
    ASSERT_TRUE(buffer->play(mVoice.get(), true));
    // Commits the settings deferred by the start, so the gains read next are a settled baseline.
    listener.update();
    const float left = ring().leftGain(), right = ring().rightGain();
    buffer->setPosition(quor::tal2::Vec3(5, 0, 0));
    // The position is only deferred on the device, so both gains must stay as they were until the
    // listener commits.
    buffer->applySettings();
    EXPECT_EQ(ring().leftGain(), left);
    EXPECT_EQ(ring().rightGain(), right);
    listener.update();
    // At (5, 0, 0) the sound is to the right and inside the default minimum distance of 10, so
    // distance takes nothing away: the right side is full and the left falls to 0.4.
    EXPECT_NEAR(ring().leftGain(), 0.4f, 1e-3f);
    EXPECT_NEAR(ring().rightGain(), 1.0f, 1e-3f);
    buffer->stop(true);
}

}  // namespace
}  // namespace tarvos::test
