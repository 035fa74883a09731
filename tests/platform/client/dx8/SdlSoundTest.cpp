// The game's sound output on SDL's dummy audio driver: no sound card is needed.
#include "tests/platform/client/dx8/SoundFixture.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

namespace tarvos::test {
namespace {

// SDL's dummy audio driver for the test, the variable as it was afterwards.
class SdlSound : public ::testing::Test {
protected:
    // The old value is copied before setenv replaces it; an unset variable leaves mDriver empty,
    // which TearDown turns back into unsetenv.
    void SetUp() override {
        if (const char* driver = std::getenv("SDL_AUDIODRIVER"))
            mDriver = driver;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        host::audio::setOutputMode(host::audio::OutputMode::Automatic);
        if (mDriver)
            setenv("SDL_AUDIODRIVER", mDriver->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }
    std::optional<std::string> mDriver;
};

TEST_F(SdlSound, TheStreamOpensAndATenthOfASecondOf440HzPlaysThrough) {
    {
        // The inner scope destroys this output before the device below opens its own.
        std::unique_ptr<host::audio::SoundOutput> probe = host::audio::openSdlOutput();
        ASSERT_NE(probe, nullptr);
        EXPECT_GT(probe->rate(), 0u);
    }
    host::audio::setOutputMode(host::audio::OutputMode::Sdl);
    IDirectSound8* sound = nullptr;
    ASSERT_EQ(DirectSoundCreate8(nullptr, &sound, nullptr), DS_OK);
    auto* device = static_cast<IDirectSound_Mac*>(sound);
    WAVEFORMATEX format = pcmFormat(16, 1, 44100);
    // 8820 bytes of 16-bit mono are 4410 frames, a tenth of a second at 44100 Hz.
    DSBUFFERDESC description{sizeof(DSBUFFERDESC), 0, 8820, 0, &format, {}};
    IDirectSoundBuffer8* buffer = nullptr;
    ASSERT_EQ(sound->CreateSoundBuffer(&description, &buffer, nullptr), DS_OK);
    void* bytes = nullptr;
    DWORD size = 0;
    ASSERT_EQ(buffer->Lock(0, 0, &bytes, &size, nullptr, nullptr, DSBLOCK_ENTIREBUFFER), DS_OK);
    for (DWORD i = 0; i < size / 2; ++i)
        static_cast<std::int16_t*>(bytes)[i] =
            static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * i / 44100));
    // Read before Play, so the difference taken at the end covers the whole sound.
    const std::uint64_t before = device->soundSystem().mixer().framesRendered();
    ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
    DWORD status = DSBSTATUS_PLAYING;
    // The sound plays in real time on another thread; the deadline turns a stream that never
    // advances into a failed check instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((status & DSBSTATUS_PLAYING) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        buffer->GetStatus(&status);
    }
    EXPECT_EQ(status & DSBSTATUS_PLAYING, 0u);
    // A lower bound, since the mixer may render on past the buffer's end before the status is
    // polled.
    EXPECT_GE(device->soundSystem().mixer().framesRendered() - before, 4410u);
    // The sine peaks at 8000; the margin of 100 allows for samples that miss its crest.
    EXPECT_GE(device->soundSystem().mixer().peak(), 7900);
    buffer->Release();
    sound->Release();
}

}  // namespace
}  // namespace tarvos::test
