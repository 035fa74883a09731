// The channels and the mixer, pulled into memory: no sound card.
#include <gtest/gtest.h>

#include "platform/host/audio/ChannelBank.h"
#include "platform/host/audio/Mixer.h"
#include "platform/host/audio/SoundSystem.h"

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace tarvos::host::audio {
namespace {

// Samples of one frame layout, and the header that plays them.
struct Samples {
    // header.samplePtr points into this vector, so its storage must not move after construction,
    // and a copied Samples would still play the original's bytes.
    std::vector<std::uint8_t> bytes;
    ExtSoundHeader header;

    Samples(int bits, int channels, std::uint32_t rate, std::uint32_t frames) {
        // The cast comes first so that the product is worked out in size_t. Eight mono frames of
        // 16 bits take 8 * 1 * 16 / 8 = 16 bytes, all zero until filled.
        bytes.resize(static_cast<std::size_t>(frames) * channels * bits / 8);
        header.samplePtr = bytes.data();
        header.numChannels = static_cast<std::uint32_t>(channels);
        // The rate is 16.16 fixed point: 44100 becomes 2890137600, which fits 32 unsigned bits but
        // not signed ones. A rate of 65536 or more would lose its top bits.
        header.sampleRate = rate << 16;
        header.numFrames = frames;
        header.sampleSize = static_cast<std::uint16_t>(bits);
    }
    // The index counts samples, not frames: in stereo, frame i has its left sample at 2 * i and
    // its right one at 2 * i + 1.
    void set16(std::size_t index, std::int16_t value) { std::memcpy(bytes.data() + 2 * index, &value, 2); }
    void fill16(std::int16_t value) {
        for (std::size_t i = 0; i < bytes.size() / 2; ++i)
            set16(i, value);
    }
    // The command carries only the header's address, so this object must outlive the channel's use
    // of it.
    SndCommand play() const { return {bufferCmd, 0, reinterpret_cast<std::uintptr_t>(&header)}; }
};

std::vector<std::int16_t> render(Mixer& mixer, std::size_t frames) {
    // The filler value makes a sample the mixer leaves unwritten differ from silence.
    std::vector<std::int16_t> out(2 * frames, 12345);
    mixer.render(out.data(), frames);
    return out;
}

class MixerTest : public ::testing::Test {
protected:
    // The mixer is built on the bank, so the bank must be declared first: members are constructed
    // in declaration order and destroyed in reverse.
    ChannelBank bank{nullptr};
    Mixer mixer{bank, 44100};
};

TEST_F(MixerTest, ASampleIsScaledByEachSideVolumeAndTruncated) {
    struct Case {
        int bits;
        // 8-bit samples are unsigned around 128: 192 gives (192 - 128) * 256 = 16384, and 0 gives
        // -32768.
        int value;
        // The low half is the left volume and the high half the right, with 256 as unity. At 228,
        // 10000 * 228 / 256 = 8906.25 becomes 8906, and -10000 becomes -8906; rounding down would
        // give -8907.
        std::uint32_t volume;
        int left, right;
    } cases[] = {
        {16, 10000, kUnityVolume, 10000, 10000},
        {16, 10000, 228u << 16 | 228u, 8906, 8906},
        {16, -10000, 228u << 16 | 228u, -8906, -8906},
        {16, 10000, 256u << 16 | 128u, 5000, 10000},
        {16, 10000, 0, 0, 0},
        {8, 192, kUnityVolume, 16384, 16384},
        {8, 0, kUnityVolume, -32768, -32768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Samples samples(c.bits, 1, 44100, 8);
        if (c.bits == 16)
            samples.fill16(static_cast<std::int16_t>(c.value));
        else
            std::memset(samples.bytes.data(), c.value, samples.bytes.size());
        SoundChannel& channel = bank.channel(0);
        channel.doImmediate({volumeCmd, 0, c.volume});
        channel.doImmediate(samples.play());
        const auto out = render(mixer, 4);
        EXPECT_EQ(out[0], c.left);
        EXPECT_EQ(out[1], c.right);
        // Index 6 is the left side of the fourth and last frame rendered, so the level has to hold
        // beyond the first frame.
        EXPECT_EQ(out[6], c.left);
        // Four of the eight frames are still unplayed and samples dies at the end of this pass, so
        // the channel must let go of it here.
        channel.doImmediate({quietCmd, 0, 0});
    }
}

TEST_F(MixerTest, ChannelsSumAndTheSumIsClampedTo16Bits) {
    Samples loud(16, 1, 44100, 16), quiet(16, 1, 44100, 16);
    // 31000 + 2000 = 33000 is over the 16-bit limit and must stop at 32767 instead of wrapping to
    // a negative value. No volume has been set, so this also relies on new channels starting at
    // unity.
    loud.fill16(31000);
    quiet.fill16(2000);
    bank.channel(3).doImmediate(loud.play());
    bank.channel(7).doImmediate(quiet.play());
    EXPECT_EQ(render(mixer, 1)[0], 32767);
    bank.channel(7).doImmediate({quietCmd, 0, 0});
    EXPECT_EQ(render(mixer, 1)[1], 31000);
    loud.fill16(-31000);
    bank.channel(7).doImmediate({volumeCmd, 0, kUnityVolume});
    quiet.fill16(-5000);
    // Playing again restarts both sounds with their new contents: -31000 - 5000 = -36000, clamped
    // to -32768.
    bank.channel(3).doImmediate(loud.play());
    bank.channel(7).doImmediate(quiet.play());
    EXPECT_EQ(render(mixer, 1)[0], -32768);
}

TEST_F(MixerTest, TheStepIsTheHeaderRateTimesTheMultiplierOverTheDeviceRate) {
    struct Case {
        std::uint32_t rate;
        // The multiplier is 16.16 fixed point, so 0x00020000 doubles the speed. 22050 at unity
        // steps 0.5 frame per output frame, and the whole part of the position picks the sample:
        // 0, 0, 1, 1, with no blending between neighbours.
        UnsignedFixed multiplier;
        std::vector<int> frames;  // the sample frame heard at each of the first output frames
    } cases[] = {
        {44100, kUnityRate, {0, 1, 2, 3, 4, 5}},
        {44100, 0x00020000, {0, 2, 4, 6, 8, 10}},
        {22050, kUnityRate, {0, 0, 1, 1, 2, 2}},
        {22050, 0x00020000, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        Samples samples(16, 2, c.rate, 32);
        // Each frame holds its own number times 100, negated on the right, so the output reveals
        // both which frame was read and whether the sides were swapped.
        for (int i = 0; i < 32; ++i) {
            samples.set16(2 * i, static_cast<std::int16_t>(100 * i));
            samples.set16(2 * i + 1, static_cast<std::int16_t>(-100 * i));
        }
        SoundChannel& channel = bank.channel(1);
        channel.doImmediate({rateMultiplierCmd, 0, c.multiplier});
        channel.doImmediate(samples.play());
        const auto out = render(mixer, c.frames.size());
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            EXPECT_EQ(out[2 * i], 100 * c.frames[i]) << i;
            EXPECT_EQ(out[2 * i + 1], -100 * c.frames[i]) << i;
        }
        channel.doImmediate({quietCmd, 0, 0});
    }
}

// The callback counts and queues what the test asks for.
struct Chain {
    // The callback gets no context pointer, so its state is static and outlives a test; each test
    // using it resets the count first.
    static inline int calls = 0;
    static inline const Samples* next = nullptr;
    static void callback(SoundChannel* channel, const SndCommand& command) {
        ++calls;
        EXPECT_EQ(command.param2, 77u);
        // This runs while the mixer is working through the channel's queue, so doCommand has to
        // accept commands from inside a callback. Clearing next limits the extra buffer and
        // callback to one pair.
        if (next) {
            channel->doCommand(next->play());
            channel->doCommand({callBackCmd, 0, 77});
            next = nullptr;
        }
    }
};

TEST(SoundChannel, QueuedCommandsRunInOrderOnceTheBufferEndsAndTheQueueNeverFills) {
    Chain::calls = 0;
    ChannelBank bank(&Chain::callback);
    Mixer mixer(bank, 44100);
    Samples first(16, 1, 44100, 3), second(16, 1, 44100, 2);
    first.fill16(1000);
    second.fill16(2000);
    SoundChannel& channel = bank.channel(0);
    EXPECT_FALSE(channel.busy());
    // The immediate command starts the three-frame buffer at once, so everything queued below has
    // to wait for its end.
    channel.doImmediate(first.play());
    // Far beyond any fixed queue's length: every command is kept.
    for (int i = 0; i < 5000; ++i)
        channel.doCommand({callBackCmd, 0, 77});
    EXPECT_TRUE(channel.busy());
    // The first callback takes this and queues the second buffer behind the other 4999. All of
    // them must run between output frames 2 and 3 for the sound to go on without a gap.
    Chain::next = &second;
    const auto out = render(mixer, 6);
    // The 5000 queued, and the one the first of them queued behind the second buffer.
    EXPECT_EQ(Chain::calls, 5001);
    // The second buffer follows the first without a gap, then silence.
    const int expected[] = {1000, 1000, 1000, 2000, 2000, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(out[2 * static_cast<std::size_t>(i)], expected[i]) << i;
    EXPECT_FALSE(channel.busy());
}

TEST(SoundChannel, FlushDropsTheQueueAndQuietStopsTheBufferAtOnce) {
    Chain::calls = 0;
    ChannelBank bank(&Chain::callback);
    Mixer mixer(bank, 44100);
    Samples samples(16, 1, 44100, 100);
    samples.fill16(500);
    SoundChannel& channel = bank.channel(5);
    channel.doImmediate(samples.play());
    channel.doCommand({callBackCmd, 0, 77});
    // The flush removes the waiting callback but leaves the current buffer playing, so the channel
    // stays busy and still sounds.
    channel.doImmediate({flushCmd, 0, 0});
    EXPECT_TRUE(channel.busy());
    EXPECT_EQ(render(mixer, 1)[0], 500);
    channel.doImmediate({quietCmd, 0, 0});
    EXPECT_FALSE(channel.busy());
    // 200 frames is more than the whole 100-frame buffer, so a callback that had survived the
    // flush would have had time to run.
    EXPECT_EQ(render(mixer, 200)[0], 0);
    EXPECT_EQ(Chain::calls, 0);
}

// Every callback queues another empty buffer and another callback.
struct Spin {
    // With zero frames the buffer ends as soon as it starts, so the queue moves on without
    // producing any output.
    static inline ExtSoundHeader empty{};
    static void callback(SoundChannel* channel, const SndCommand&) {
        channel->doCommand({bufferCmd, 0, reinterpret_cast<std::uintptr_t>(&empty)});
        channel->doCommand({callBackCmd, 0, 0});
    }
};

TEST(SoundChannel, AChainOfEmptyBuffersDoesNotHoldTheMixer) {
    ChannelBank bank(&Spin::callback);
    Mixer mixer(bank, 44100);
    // Buffer and callback refill the queue for ever without yielding a frame. A mixer that ran
    // commands until something sounded would never return; render must give up, write silence and
    // still count its 64 frames.
    bank.channel(0).doImmediate({bufferCmd, 0, reinterpret_cast<std::uintptr_t>(&Spin::empty)});
    bank.channel(0).doCommand({callBackCmd, 0, 0});
    EXPECT_EQ(render(mixer, 64)[0], 0);
    EXPECT_EQ(mixer.framesRendered(), 64u);
}

TEST(SoundOutput, TheNullDevicePullsTheMixerAtTheRateOfTheClock) {
    // Taken before the device exists, so the measured time covers every frame it can have
    // rendered.
    const auto begin = std::chrono::steady_clock::now();
    SoundSystem sound(nullptr, OutputMode::RealTime);
    EXPECT_EQ(sound.mixer().rate(), kRequestedRate);
    // The ten-second limit ends the wait if nothing pulls the mixer; the check for 2205 frames
    // then fails instead of the test hanging.
    while (sound.mixer().framesRendered() < 2205 && std::chrono::steady_clock::now() - begin < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The frame count is read before the clock. In the other order, frames rendered between the
    // two reads could push the count past the time allowed for it.
    const std::uint64_t rendered = sound.mixer().framesRendered();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    EXPECT_GE(rendered, 2205u);
    // Never ahead of the clock.
    EXPECT_LE(static_cast<double>(rendered), seconds * kRequestedRate + 1);
}

}  // namespace
}  // namespace tarvos::host::audio
