/*
 * Gives sound tests a DirectSound device that advances only when the test asks for frames. SetUp
 * selects the pulled output and creates the device; make and make16 create buffers on it, and pull
 * runs its mixer straight into a vector. Buffers made here stay in mBuffers until release or
 * TearDown lets them go, so a test must not call Release on them itself.
 */
#pragma once
// A DirectSound device whose mixer the test pulls: exact frame counts into memory, no sound card.
#include <gtest/gtest.h>

#include "platform/host/audio/SoundSystem.h"
#include "platform/mac/dx8/dsound/IDirectSoundBufferMac.h"
#include "platform/mac/dx8/dsound/IDirectSoundMac.h"

#include <cstring>
#include <vector>

namespace tarvos::test {

// The block and byte rates follow from the three arguments: 16 bits, 1 channel at 22050 Hz give 2
// bytes a frame and 44100 bytes a second.
inline WAVEFORMATEX pcmFormat(int bits, int channels, DWORD rate) {
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = static_cast<WORD>(channels);
    format.nSamplesPerSec = rate;
    format.wBitsPerSample = static_cast<WORD>(bits);
    format.nBlockAlign = static_cast<WORD>(channels * bits / 8);
    format.nAvgBytesPerSec = rate * format.nBlockAlign;
    return format;
}

class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The mode is chosen before the device is created, and TearDown puts it back to Automatic
        // for the tests that follow.
        host::audio::setOutputMode(host::audio::OutputMode::Pulled);
        IDirectSound8* sound = nullptr;
        ASSERT_EQ(DirectSoundCreate8(nullptr, &sound, nullptr), DS_OK);
        mSound = static_cast<IDirectSound_Mac*>(sound);
    }
    void TearDown() override {
        // Buffers go before their device; slots emptied by release are null and skipped.
        for (IDirectSoundBuffer8* buffer : mBuffers)
            if (buffer)
                buffer->Release();
        if (mSound)
            mSound->Release();
        host::audio::setOutputMode(host::audio::OutputMode::Automatic);
    }

    // A buffer released at the end of the test; null when refused.
    IDirectSoundBuffer_Mac* make(WAVEFORMATEX format, DWORD bytes, DWORD flags = 0, HRESULT* result = nullptr) {
        DSBUFFERDESC description{};
        description.dwSize = sizeof description;
        description.dwFlags = flags;
        description.dwBufferBytes = bytes;
        description.lpwfxFormat = &format;
        // Starts as a non-null junk pointer, so a refused creation must write null itself:
        // otherwise the junk would be kept in mBuffers and released in TearDown.
        IDirectSoundBuffer8* buffer = reinterpret_cast<IDirectSoundBuffer8*>(1);
        const HRESULT answer = mSound->CreateSoundBuffer(&description, &buffer, nullptr);
        if (result)
            *result = answer;
        if (buffer)
            mBuffers.push_back(buffer);
        return static_cast<IDirectSoundBuffer_Mac*>(buffer);
    }
    IDirectSoundBuffer_Mac* make16(DWORD bytes, DWORD rate = 22050, DWORD flags = 0) {
        return make(pcmFormat(16, 1, rate), bytes, flags);
    }
    // Frame i of a 16-bit mono buffer holds 10 * i.
    static void rampFill(IDirectSoundBuffer_Mac* buffer) {
        void* first = nullptr;
        DWORD bytes = 0;
        ASSERT_EQ(buffer->Lock(0, 0, &first, &bytes, nullptr, nullptr, DSBLOCK_ENTIREBUFFER), DS_OK);
        for (DWORD i = 0; i + 1 < bytes; i += 2) {
            // i counts bytes, two to a frame, so 5 * i is 10 * frame: byte 6 is frame 3 and holds
            // 30. From frame 3277 on the value passes 32767 and wraps negative.
            const auto value = static_cast<std::int16_t>(5 * i);
            std::memcpy(static_cast<std::uint8_t*>(first) + i, &value, 2);
        }
    }
    // The slot is nulled rather than erased, so TearDown does not release the buffer a second
    // time.
    void release(IDirectSoundBuffer_Mac* buffer) {
        for (IDirectSoundBuffer8*& held : mBuffers)
            if (held == buffer) {
                held->Release();
                held = nullptr;
            }
    }
    // The output is interleaved stereo: pull(100) returns 200 samples, left and right in turn.
    std::vector<std::int16_t> pull(std::size_t frames) {
        std::vector<std::int16_t> out(2 * frames);
        mSound->soundSystem().mixer().render(out.data(), frames);
        return out;
    }
    // Both positions are byte offsets into the buffer, not frames.
    static std::pair<DWORD, DWORD> cursors(IDirectSoundBuffer_Mac* buffer) {
        DWORD play = 0, write = 0;
        EXPECT_EQ(buffer->GetCurrentPosition(&play, &write), DS_OK);
        return {play, write};
    }
    static DWORD status(IDirectSoundBuffer_Mac* buffer) {
        DWORD value = 0;
        EXPECT_EQ(buffer->GetStatus(&value), DS_OK);
        return value;
    }

    IDirectSound_Mac* mSound = nullptr;
    std::vector<IDirectSoundBuffer8*> mBuffers;
};

}  // namespace tarvos::test
