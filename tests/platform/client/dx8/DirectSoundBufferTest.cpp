/*
 * Makes sound buffers through the fixture, plays them and checks the mixer output that pull()
 * returns. Playback goes chunk by chunk: cursors() gives the play cursor, the start of the current
 * chunk, and the write cursor, normally its end. rampFill gives frame n the value 10 * n, so an
 * output value tells which source frame was heard. Output is interleaved stereo at 44100 Hz, so a
 * 22050 Hz frame is heard twice and index 2 * i is the left side of output frame i. Buffer slots
 * (256) and mixer channels (32) are separate limits.
 */
#include "tests/platform/client/dx8/SoundFixture.h"

#include "platform/host/audio/SoundChannel.h"

namespace tarvos::test {
namespace {

using DirectSoundBuffer = SoundFixture;

TEST_F(DirectSoundBuffer, ChunksAreTwentyMillisecondsInTwentyByteSteps) {
    // The frame count is the chunk divided by the frame size: 220 / 2 = 110 for 16-bit mono, 880 /
    // 4 = 220 for 16-bit stereo. How long a chunk lasts depends on the format: 440 8-bit frames at
    // 22050 Hz take 20 ms, 110 16-bit frames 5 ms.
    struct Case {
        int bits, channels;
        DWORD rate, chunk, frames;
    } cases[] = {
        {16, 1, 22050, 220, 110},
        {8, 1, 22050, 440, 440},
        {16, 2, 44100, 880, 220},
        // Below 2000 Hz the formula gives 0 bytes: one step instead, so that the chain advances.
        {16, 1, 1999, 20, 10},
        {8, 1, 100, 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        IDirectSoundBuffer_Mac* buffer = make(pcmFormat(c.bits, c.channels, c.rate), 8000);
        ASSERT_NE(buffer, nullptr);
        EXPECT_EQ(buffer->chunkSize(), c.chunk);
        EXPECT_EQ(buffer->header().numFrames, c.frames);
        EXPECT_EQ(cursors(buffer), std::make_pair(DWORD{0}, c.chunk));
    }
}

TEST_F(DirectSoundBuffer, ABufferPitchedBelowTwoThousandHertzStillAdvances) {
    IDirectSoundBuffer_Mac* buffer = make16(1000, 1999);
    rampFill(buffer);
    ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
    // 10 frames a chunk, each heard for about 22 output frames.
    const auto out = pull(1000);
    // At 44100 / 1999 = 22.06 output frames per source frame, 1000 of them reach source frame 45,
    // inside the fifth chunk, bytes 80 to 100.
    EXPECT_EQ(cursors(buffer), std::make_pair(DWORD{80}, DWORD{100}));
    EXPECT_EQ(out[2 * 999], 10 * 45);
}

TEST_F(DirectSoundBuffer, RefusedDescriptionsGiveInvalidParamAndNoBuffer) {
    struct Case {
        const char* what;
        WORD tag;
        int bits, channels;
        DWORD rate, bytes;
    } cases[] = {
        {"size 0", WAVE_FORMAT_PCM, 16, 1, 22050, 0},
        {"4-bit", WAVE_FORMAT_PCM, 4, 1, 22050, 1000},
        {"24-bit", WAVE_FORMAT_PCM, 24, 1, 22050, 1000},
        {"rate 0", WAVE_FORMAT_PCM, 16, 1, 0, 1000},
        {"3 channels", WAVE_FORMAT_PCM, 16, 3, 22050, 1000},
        {"0 channels", WAVE_FORMAT_PCM, 16, 0, 22050, 1000},
        {"not PCM", 2, 16, 1, 22050, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WAVEFORMATEX format = pcmFormat(c.bits, c.channels, c.rate);
        format.wFormatTag = c.tag;
        HRESULT result = DS_OK;
        EXPECT_EQ(make(format, c.bytes, 0, &result), nullptr);
        EXPECT_EQ(result, DSERR_INVALIDPARAM);
    }
    DSBUFFERDESC noFormat{sizeof(DSBUFFERDESC), 0, 1000, 0, nullptr, {}};
    // Preset to a non-null value so that the check below shows the refused call cleared it.
    IDirectSoundBuffer8* buffer = reinterpret_cast<IDirectSoundBuffer8*>(1);
    EXPECT_EQ(mSound->CreateSoundBuffer(&noFormat, &buffer, nullptr), DSERR_INVALIDPARAM);
    EXPECT_EQ(buffer, nullptr);
    // Every slot is still free.
    EXPECT_EQ(mSound->MacGetSoundBuffer(0), nullptr);
}

TEST_F(DirectSoundBuffer, WithAllSlotsTakenCreatingAndDuplicatingAnswerOutOfMemory) {
    IDirectSoundBuffer_Mac* original = make16(100, 22050, DSBCAPS_STATIC);
    // Together with the original these fill the 256 slots.
    for (int i = 1; i < 256; ++i)
        ASSERT_NE(make16(100), nullptr) << i;
    HRESULT result = DS_OK;
    EXPECT_EQ(make(pcmFormat(16, 1, 22050), 100, 0, &result), nullptr);
    EXPECT_EQ(result, DSERR_OUTOFMEMORY);
    IDirectSoundBuffer8* copy = reinterpret_cast<IDirectSoundBuffer8*>(1);
    EXPECT_EQ(mSound->DuplicateSoundBuffer(original, &copy), DSERR_OUTOFMEMORY);
    EXPECT_EQ(copy, nullptr);
    // Freeing slot 77 leaves one place, and the copy must land in it. The copy did not come from
    // make(), so it is added to the fixture's list by hand.
    release(static_cast<IDirectSoundBuffer_Mac*>(mSound->MacGetSoundBuffer(77)));
    ASSERT_EQ(mSound->DuplicateSoundBuffer(original, &copy), DS_OK);
    mBuffers.push_back(copy);
    EXPECT_EQ(mSound->MacGetSoundBuffer(77), copy);
}

TEST_F(DirectSoundBuffer, SampleMemoryIsEvenSizedAlignedAndReusedByTheNextBufferInTheSlot) {
    IDirectSoundBuffer_Mac* odd = make16(1001);
    // The block is rounded up to an even 1002 bytes, while Lock still reports the 1001 that were
    // asked for.
    EXPECT_EQ(mSound->sampleMemory().blockSize(0), 1002u);
    void* first = nullptr;
    DWORD bytes = 0;
    ASSERT_EQ(odd->Lock(0, 0, &first, &bytes, nullptr, nullptr, DSBLOCK_ENTIREBUFFER), DS_OK);
    EXPECT_EQ(bytes, 1001u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first) % 16, 0u);
    release(odd);
    EXPECT_EQ(mSound->MacGetSoundBuffer(0), nullptr);

    // The slot keeps its block after a release: 600 bytes fit into the 1002 and get the same
    // address, while 4000 do not fit and the block grows.
    IDirectSoundBuffer_Mac* smaller = make16(600);
    void* again = nullptr;
    ASSERT_EQ(smaller->Lock(0, 0, &again, &bytes, nullptr, nullptr, DSBLOCK_ENTIREBUFFER), DS_OK);
    EXPECT_EQ(again, first);
    EXPECT_EQ(mSound->sampleMemory().blockSize(0), 1002u);
    release(smaller);
    make16(4000);
    EXPECT_EQ(mSound->sampleMemory().blockSize(0), 4000u);
}

TEST_F(DirectSoundBuffer, VolumeAndPanBecomeTheChannelsSideVolumes) {
    // Volume is in hundredths of a decibel, and -600 halves the amplitude. Pan lowers one side
    // linearly: 5000 gives the left 256 * (1 - 5000 / 10000) = 128, and a negative pan lowers the
    // right. The two multiply, as the last row shows.
    struct Case {
        LONG volume, pan;
        int left, right;
    } cases[] = {
        {0, 0, 256, 256},
        {-150, 0, 228, 228},
        {-600, 0, 128, 128},
        {-10000, 0, 0, 0},
        {0, 5000, 128, 256},
        {0, -5000, 256, 128},
        {0, 10000, 0, 256},
        {-600, -10000, 128, 0},
    };
    IDirectSoundBuffer_Mac* buffer = make16(44100);
    // The side volumes are read from the channel, which the buffer gets by playing; looping keeps
    // it for every row.
    ASSERT_EQ(buffer->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volume << " " << c.pan);
        EXPECT_EQ(buffer->SetVolume(c.volume), DS_OK);
        EXPECT_EQ(buffer->SetPan(c.pan), DS_OK);
        EXPECT_EQ(buffer->channel()->leftVolume(), c.left);
        EXPECT_EQ(buffer->channel()->rightVolume(), c.right);
    }
    buffer->SetPan(5000);
    // The volume is still -600 from the last row, yet the gains are 0.5 and 1.0: they hold the pan
    // without the volume.
    EXPECT_FLOAT_EQ(buffer->leftGain(), 0.5f);
    EXPECT_FLOAT_EQ(buffer->rightGain(), 1.0f);
}

TEST_F(DirectSoundBuffer, TwiceTheRateSendsTheMultiplierAtOnceAndTheChunkFromTheNextChunk) {
    IDirectSoundBuffer_Mac* buffer = make16(4000);
    ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
    // The multiplier is 16.16 fixed point, relative to the rate the buffer was made with: 44100 /
    // 22050 = 2.0 = 0x00020000.
    EXPECT_EQ(buffer->channel()->rateMultiplier(), 0x00010000u);
    ASSERT_EQ(buffer->SetFrequency(44100), DS_OK);
    EXPECT_EQ(buffer->channel()->rateMultiplier(), 0x00020000u);
    EXPECT_EQ(cursors(buffer), std::make_pair(DWORD{0}, DWORD{220}));
    // The first chunk (110 frames) now plays one frame per output frame.
    pull(111);
    // The 111th output frame is the first of the next chunk, which starts at 220 and has the
    // doubled size of 440 bytes, so it ends at 660.
    EXPECT_EQ(cursors(buffer), std::make_pair(DWORD{220}, DWORD{660}));
    DWORD frequency = 0;
    EXPECT_EQ(buffer->GetFrequency(&frequency), DS_OK);
    EXPECT_EQ(frequency, 44100u);
    ASSERT_EQ(buffer->SetFrequency(DSBFREQUENCY_ORIGINAL), DS_OK);
    EXPECT_EQ(buffer->channel()->rateMultiplier(), 0x00010000u);
}

TEST_F(DirectSoundBuffer, TheThirtyThirdPlayFailsUntilAChannelFallsIdle) {
    DSCAPS caps{};
    ASSERT_EQ(mSound->GetCaps(&caps), DS_OK);
    EXPECT_EQ(caps.dwFlags, 0xF7Fu);
    EXPECT_EQ(caps.dwFreeHwMixingAllBuffers, 32u);
    EXPECT_EQ(caps.dwMaxHwMixingStaticBuffers, 32u);
    EXPECT_EQ(caps.dwMinSecondarySampleRate, 8000u);
    EXPECT_EQ(caps.dwMaxSecondarySampleRate, 48000u);
    // 50 frames: over after 100 output frames.
    IDirectSoundBuffer_Mac* shortOne = make16(100);
    ASSERT_EQ(shortOne->Play(0, 0, 0), DS_OK);
    std::vector<IDirectSoundBuffer_Mac*> longOnes;
    // The 31 long buffers and the short one take all 32 channels. 20000 bytes last 20000 output
    // frames, so no long buffer ends during the test.
    for (int i = 0; i < 31; ++i) {
        longOnes.push_back(make16(20000));
        ASSERT_EQ(longOnes.back()->Play(0, 0, 0), DS_OK) << i;
    }
    ASSERT_EQ(mSound->GetCaps(&caps), DS_OK);
    EXPECT_EQ(caps.dwFreeHwMixingStreamingBuffers, 0u);
    IDirectSoundBuffer_Mac* extra = make16(20000);
    EXPECT_EQ(extra->Play(0, 0, 0), DSERR_OUTOFMEMORY);
    // A refused Play must not leave the buffer marked as playing.
    EXPECT_EQ(status(extra) & DSBSTATUS_PLAYING, 0u);
    pull(50);
    EXPECT_EQ(extra->Play(0, 0, 0), DSERR_OUTOFMEMORY);
    // 110 output frames have now gone by, past the short buffer's 100, so its channel counts as
    // free. The next Play takes a channel, and the short buffer no longer points to one.
    pull(60);
    EXPECT_EQ(mSound->MacGetNumFreeSndChannels(), 1);
    EXPECT_EQ(extra->Play(0, 0, 0), DS_OK);
    EXPECT_EQ(shortOne->channel(), nullptr);
    EXPECT_EQ(status(extra), DSBSTATUS_PLAYING);
    EXPECT_EQ(status(shortOne), 0u);
    // A stopped buffer gives its channel back at once.
    ASSERT_EQ(longOnes[4]->Stop(), DS_OK);
    EXPECT_EQ(mSound->MacGetNumFreeSndChannels(), 1);
    EXPECT_EQ(shortOne->Play(0, 0, 0), DS_OK);
}

TEST_F(DirectSoundBuffer, LockSplitsARequestThatRunsPastTheEnd) {
    IDirectSoundBuffer_Mac* buffer = make16(1000);
    void* base = nullptr;
    DWORD bytes = 0;
    ASSERT_EQ(buffer->Lock(0, 0, &base, &bytes, nullptr, nullptr, DSBLOCK_ENTIREBUFFER), DS_OK);
    auto* memory = static_cast<std::uint8_t*>(base);
    // The second part gets stale values first: Lock must overwrite them, with null and 0 when the
    // request does not wrap.
    void *first = nullptr, *second = reinterpret_cast<void*>(1);
    DWORD firstBytes = 0, secondBytes = 7;
    // 900 + 300 runs 200 past the end: 100 bytes stay at offset 900 and 200 go on at the start of
    // the buffer.
    ASSERT_EQ(buffer->Lock(900, 300, &first, &firstBytes, &second, &secondBytes, 0), DS_OK);
    EXPECT_EQ(first, memory + 900);
    EXPECT_EQ(firstBytes, 100u);
    EXPECT_EQ(second, memory);
    EXPECT_EQ(secondBytes, 200u);
    ASSERT_EQ(buffer->Lock(100, 300, &first, &firstBytes, &second, &secondBytes, 0), DS_OK);
    EXPECT_EQ(firstBytes, 300u);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(secondBytes, 0u);
    // From the write cursor: the end of the first chunk.
    ASSERT_EQ(buffer->Lock(0, 10, &first, &firstBytes, nullptr, nullptr, DSBLOCK_FROMWRITECURSOR), DS_OK);
    EXPECT_EQ(first, memory + 220);
    // The offset must lie inside the buffer and the size may not exceed it; an offset equal to the
    // buffer size is already outside.
    for (auto [offset, size] : {std::pair<DWORD, DWORD>{1000, 10}, {0, 1001}})
        EXPECT_EQ(buffer->Lock(offset, size, &first, &firstBytes, nullptr, nullptr, 0), DSERR_INVALIDPARAM);
    EXPECT_EQ(buffer->Lock(0, 10, nullptr, &firstBytes, nullptr, nullptr, 0), DSERR_INVALIDPARAM);
}

TEST_F(DirectSoundBuffer, AnEndedOneShotStopsPlayingAndASecondPlayPlaysItsLastChunkAgain) {
    // 500 frames at 22050 Hz: 1000 output frames; chunks at 0, 220, 440, 660 and a last one of 120 bytes at 880.
    IDirectSoundBuffer_Mac* buffer = make16(1000);
    rampFill(buffer);
    ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
    EXPECT_EQ(status(buffer), DSBSTATUS_PLAYING);
    const auto first = pull(1100);
    EXPECT_EQ(first[2 * 0], 0);
    EXPECT_EQ(first[2 * 221], 10 * 110);
    EXPECT_EQ(first[2 * 999], 10 * 499);
    EXPECT_EQ(first[2 * 1000], 0);
    EXPECT_EQ(status(buffer), 0u);
    // At the end the play cursor stays at the start of the last chunk and the write cursor is 0.
    // The next Play begins at that play cursor.
    EXPECT_EQ(cursors(buffer), std::make_pair(DWORD{880}, DWORD{0}));

    ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
    const auto again = pull(200);
    // Byte 880 is frame 440. The last chunk has 60 frames, so it fills 120 output frames and
    // silence follows.
    EXPECT_EQ(again[0], 10 * 440);
    EXPECT_EQ(again[2 * 119], 10 * 499);
    EXPECT_EQ(again[2 * 120], 0);
    EXPECT_EQ(status(buffer), 0u);
}

TEST_F(DirectSoundBuffer, ALoopingBufferRestartsAtZeroAfterItsLastChunk) {
    IDirectSoundBuffer_Mac* buffer = make16(1000);
    rampFill(buffer);
    ASSERT_EQ(buffer->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
    EXPECT_EQ(status(buffer), DSBSTATUS_PLAYING | DSBSTATUS_LOOPING);
    // One pass is 1000 output frames. A pass must end on frame 499 and go on at frame 0 without a
    // gap; the 10 extra frames put the third pass into its first chunk.
    const auto out = pull(2010);
    for (int loop = 0; loop < 2; ++loop) {
        EXPECT_EQ(out[2 * (1000 * loop + 998)], 10 * 499);
        EXPECT_EQ(out[2 * (1000 * loop + 1000)], 0);
        EXPECT_EQ(out[2 * (1000 * loop + 1002)], 10);
    }
    EXPECT_EQ(cursors(buffer), std::make_pair(DWORD{0}, DWORD{220}));
    ASSERT_EQ(buffer->Stop(), DS_OK);
    EXPECT_EQ(status(buffer), 0u);
    EXPECT_EQ(pull(4)[0], 0);
}

TEST_F(DirectSoundBuffer, APositionAtOrPastTheEndIsRefusedAndAnInsideOneMovesPlayback) {
    IDirectSoundBuffer_Mac* buffer = make16(1000);
    rampFill(buffer);
    ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
    pull(300);
    const auto before = cursors(buffer);
    // 0xFFFFFFFF would slip through a check that adds to the position and wraps around.
    for (DWORD position : {1000u, 1001u, 0xFFFFFFFFu})
        EXPECT_EQ(buffer->SetCurrentPosition(position), DSERR_INVALIDPARAM) << position;
    EXPECT_EQ(cursors(buffer), before);
    // Near the end: the chunk is cut at the end of the sample.
    ASSERT_EQ(buffer->SetCurrentPosition(900), DS_OK);
    EXPECT_EQ(cursors(buffer), std::make_pair(DWORD{900}, DWORD{1000}));
    const auto out = pull(200);
    // A full chunk from 900 would end at 1120; cut at 1000 it holds 50 frames, heard for 100
    // output frames.
    EXPECT_EQ(out[0], 10 * 450);
    EXPECT_EQ(out[2 * 99], 10 * 499);
    EXPECT_EQ(out[2 * 100], 0);
    EXPECT_EQ(status(buffer), 0u);
    EXPECT_LT(cursors(buffer).first, 1000u);
}

TEST_F(DirectSoundBuffer, APlayingBufferKeepsItsDeviceUntilItGoes) {
    IDirectSoundBuffer_Mac* buffer = make16(4000);
    ASSERT_EQ(buffer->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
    IDirectSound_Mac* device = mSound;
    // One reference is left, held by the buffer, so the plain pointer kept in device stays valid
    // for the rendering below.
    EXPECT_EQ(device->Release(), 1u);
    mSound = nullptr;
    EXPECT_EQ(status(buffer), DSBSTATUS_PLAYING | DSBSTATUS_LOOPING);
    std::vector<std::int16_t> out(64);
    device->soundSystem().mixer().render(out.data(), 32);
    // The last reference: the buffer falls quiet before the device and its channels go.
    release(buffer);
}

TEST_F(DirectSoundBuffer, ANewFormatDoesNotChangeHowMuchOfTheSampleIsRead) {
    IDirectSoundBuffer_Mac* buffer = make(pcmFormat(16, 2, 22050), 1000);
    const WAVEFORMATEX narrow = pcmFormat(8, 1, 22050);
    ASSERT_EQ(buffer->SetFormat(&narrow), DS_OK);
    WAVEFORMATEX format{};
    ASSERT_EQ(buffer->GetFormat(&format, sizeof format, nullptr), DS_OK);
    EXPECT_EQ(format.wBitsPerSample, 8);
    // 100 bytes remain after position 900. As 8-bit mono that would be 100 frames; the 16-bit
    // stereo layout from creation makes it 100 / 4 = 25.
    ASSERT_EQ(buffer->SetCurrentPosition(900), DS_OK);
    ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
    // The header still reads 4-byte frames: 25 of them are left.
    EXPECT_EQ(buffer->header().numFrames, 25u);
    pull(200);
    EXPECT_EQ(status(buffer), 0u);
}

TEST_F(DirectSoundBuffer, APrimaryBufferHasNoSampleAndReportsItselfLost) {
    // A primary buffer is described with no size and no format. Play succeeds on it but takes no
    // mixer channel, so all 32 stay free.
    DSBUFFERDESC description{sizeof(DSBUFFERDESC), DSBCAPS_PRIMARYBUFFER, 0, 0, nullptr, {}};
    IDirectSoundBuffer8* primary = nullptr;
    ASSERT_EQ(mSound->CreateSoundBuffer(&description, &primary, nullptr), DS_OK);
    mBuffers.push_back(primary);
    EXPECT_TRUE(IDirectSoundBuffer_Mac::m_PrimaryCreated);
    DWORD value = 0;
    EXPECT_EQ(primary->GetStatus(&value), DS_OK);
    EXPECT_EQ(value, DSBSTATUS_BUFFERLOST);
    EXPECT_EQ(primary->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
    EXPECT_EQ(mSound->MacGetNumFreeSndChannels(), 32);
    DSBCAPS caps{};
    EXPECT_EQ(primary->GetCaps(&caps), DS_OK);
    EXPECT_EQ(caps.dwSize, 20u);
    EXPECT_EQ(caps.dwBufferBytes, 0u);
    release(static_cast<IDirectSoundBuffer_Mac*>(primary));
    // The flag is static and outlives the object, so the release must reset it or it would carry
    // over into later tests.
    EXPECT_FALSE(IDirectSoundBuffer_Mac::m_PrimaryCreated);
}

TEST_F(DirectSoundBuffer, OnlyAStaticBufferDuplicatesAndTheCopyHasItsOwnBytesAndNoChannel) {
    IDirectSoundBuffer_Mac* streaming = make16(1000);
    IDirectSoundBuffer8* copy = reinterpret_cast<IDirectSoundBuffer8*>(1);
    EXPECT_EQ(mSound->DuplicateSoundBuffer(streaming, &copy), DSERR_INVALIDPARAM);
    EXPECT_EQ(mSound->DuplicateSoundBuffer(nullptr, &copy), DSERR_INVALIDPARAM);

    IDirectSoundBuffer_Mac* original = make(pcmFormat(8, 2, 11025), 999, DSBCAPS_STATIC);
    void* bytes = nullptr;
    DWORD size = 0;
    ASSERT_EQ(original->Lock(0, 0, &bytes, &size, nullptr, nullptr, DSBLOCK_ENTIREBUFFER), DS_OK);
    // The i * 7 pattern runs through 256 different bytes before it repeats, so a copy shifted by a
    // few bytes would not compare equal.
    for (DWORD i = 0; i < size; ++i)
        static_cast<std::uint8_t*>(bytes)[i] = static_cast<std::uint8_t>(i * 7);
    original->SetPan(-2500);
    original->SetVolume(-300);
    // The original plays while it is copied: the copy takes over format, volume, pan and bytes,
    // but neither the channel nor the playing state.
    ASSERT_EQ(original->Play(0, 0, DSBPLAY_LOOPING), DS_OK);

    ASSERT_EQ(mSound->DuplicateSoundBuffer(original, &copy), DS_OK);
    mBuffers.push_back(copy);
    auto* duplicate = static_cast<IDirectSoundBuffer_Mac*>(copy);
    EXPECT_EQ(duplicate->kind(), IDirectSoundBuffer_Mac::kStatic);
    EXPECT_EQ(duplicate->channel(), nullptr);
    EXPECT_EQ(duplicate->MacGet3DBuffer(), nullptr);
    EXPECT_EQ(duplicate->MacGetDirectSound(), mSound);
    void* copied = nullptr;
    ASSERT_EQ(duplicate->Lock(0, 0, &copied, &size, nullptr, nullptr, DSBLOCK_ENTIREBUFFER), DS_OK);
    EXPECT_NE(copied, bytes);
    ASSERT_EQ(size, 999u);
    EXPECT_EQ(std::memcmp(copied, bytes, size), 0);
    // Pan -2500 takes a quarter off the right side.
    EXPECT_FLOAT_EQ(duplicate->rightGain(), 0.75f);
    LONG volume = 0;
    duplicate->GetVolume(&volume);
    EXPECT_EQ(volume, -300);
    WAVEFORMATEX format{};
    EXPECT_EQ(duplicate->GetFormat(&format, sizeof format, nullptr), DS_OK);
    EXPECT_EQ(format.nSamplesPerSec, 11025u);
    EXPECT_EQ(format.nChannels, 2);
    EXPECT_EQ(duplicate->GetFormat(&format, 16, nullptr), DSERR_INVALIDPARAM);
    EXPECT_EQ(status(duplicate), 0u);
    ASSERT_EQ(duplicate->Play(0, 0, 0), DS_OK);
    EXPECT_NE(duplicate->channel(), original->channel());
}

TEST_F(DirectSoundBuffer, InterfacesAnswerTheirIdsOnly) {
    IDirectSoundBuffer_Mac* buffer = make16(1000);
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(mSound->QueryInterface(IID_IDirectSound8, &out), DSERR_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    ASSERT_EQ(buffer->QueryInterface(IID_IDirectSoundBuffer8, &out), DS_OK);
    EXPECT_EQ(out, static_cast<IDirectSoundBuffer8*>(buffer));
    // The query returns the buffer itself with one more reference, which the Release below gives
    // back.
    EXPECT_EQ(buffer->referenceCount(), 2);
    buffer->Release();
    out = reinterpret_cast<void*>(1);
    EXPECT_EQ(buffer->QueryInterface(IID_IDirectSound, &out), DSERR_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    ASSERT_EQ(buffer->QueryInterface(IID_IDirectSound3DBuffer, &out), DS_OK);
    auto* part = static_cast<IDirectSound3DBuffer*>(out);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->QueryInterface(IID_IDirectSound3DBuffer, &out), DSERR_NOINTERFACE);
    part->Release();
    ASSERT_EQ(buffer->QueryInterface(IID_IDirectSound3DListener, &out), DS_OK);
    auto* listener = static_cast<IDirectSound3DListener*>(out);
    ASSERT_NE(listener, nullptr);
    // A second request returns the same listener and adds no reference, as the count of 0 after a
    // single release shows.
    EXPECT_EQ(buffer->QueryInterface(IID_IDirectSound3DListener, &out), DS_OK);
    EXPECT_EQ(out, listener);
    // The listener's one reference is the caller's: releasing it ends it.
    EXPECT_EQ(listener->Release(), 0u);
}

}  // namespace
}  // namespace tarvos::test
