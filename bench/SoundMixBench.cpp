// The sound mixer renders 1 s of 44100 Hz stereo with 1 and with 32 voices; the cost should grow at most with
// the voices (32 voices at most 32 times one), and is set against a plain copy of the same output buffer.
#include <benchmark/benchmark.h>

#include "platform/host/audio/ChannelBank.h"
#include "platform/host/audio/Mixer.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

using namespace tarvos::host::audio;

namespace {

constexpr std::size_t kFrames = 44100;
// 44100 is no multiple of 1024, so a second takes 44 passes: 43 full ones (44032 frames) and a
// last one of 68.
constexpr std::size_t kPass = 1024;

// 1 s of 22050 Hz 16-bit mono, played over and over: the callback queues it again.
struct Voice {
    std::vector<std::int16_t> samples = std::vector<std::int16_t>(22050);
    ExtSoundHeader header;
    Voice() {
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>(3000 * std::sin(0.05 * static_cast<double>(i)));
        // The header points into this object's own vector, so resizing the samples or copying the
        // voice would leave it pointing at the wrong storage.
        header.samplePtr = reinterpret_cast<const std::uint8_t*>(samples.data());
        header.numChannels = 1;
        // The rate is 16.16 fixed point, 22050 in the high half. The unsigned literal keeps the
        // shift out of the sign bit for rates of 32768 and up.
        header.sampleRate = 22050u << 16;
        header.numFrames = static_cast<std::uint32_t>(samples.size());
        header.sampleSize = 16;
    }
};

// Every channel of every scene plays this one header, so it has to outlive them and stay unchanged
// while they play.
Voice gVoice;

// Runs when a channel reaches its callback command. The buffer goes in first and a new callback
// behind it, so the next end of the buffer calls here again; without the second command the voice
// would stop after one more round.
void again(SoundChannel* channel, const SndCommand&) {
    channel->doCommand({bufferCmd, 0, reinterpret_cast<std::uintptr_t>(&gVoice.header)});
    channel->doCommand({callBackCmd, 0, 0});
}

struct Scene {
    // The mixer is built from the bank, so the bank must be declared first.
    ChannelBank bank{&again};
    Mixer mixer{bank, 44100};
    std::vector<std::int16_t> out = std::vector<std::int16_t>(2 * kFrames);
    explicit Scene(int voices) {
        for (int i = 0; i < voices; ++i) {
            SoundChannel& channel = bank.channel(i);
            channel.doImmediate({volumeCmd, 0, 200u << 16 | 180u});
            // Also 16.16: voice 0 plays at exactly 1.0, voice 31 at (65536 + 30907) / 65536, about
            // 1.47, so the voices do not step through the samples together.
            channel.doImmediate({rateMultiplierCmd, 0, 0x00010000u + 997u * static_cast<std::uint32_t>(i)});
            channel.doImmediate({bufferCmd, 0, reinterpret_cast<std::uintptr_t>(&gVoice.header)});
            channel.doCommand({callBackCmd, 0, 0});
        }
    }
    // Overwrites the same output each time, while the voices play on from where the last call left
    // them.
    void renderSecond() {
        for (std::size_t done = 0; done < kFrames; done += kPass)
            mixer.render(out.data() + 2 * done, std::min(kPass, kFrames - done));
    }
};

double secondsPerRender(Scene& scene, int repeats) {
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i)
        scene.renderSecond();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / repeats;
}

}  // namespace

static void BM_MixOneSecond(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.renderSecond();
        benchmark::DoNotOptimize(scene.out.data());
    }
    // Items are output frames, whatever the number of voices.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kFrames));
}
BENCHMARK(BM_MixOneSecond)->Arg(1)->Arg(32)->Unit(benchmark::kMicrosecond);

// The floor: copying the second of output once.
static void BM_CopyOneSecond(benchmark::State& state) {
    std::vector<std::int16_t> from(2 * kFrames, 7), to(2 * kFrames);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(std::int16_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kFrames));
}
BENCHMARK(BM_CopyOneSecond)->Unit(benchmark::kMicrosecond);

// The ratios in one run: 32 voices over one, and each over the plain copy.
static void BM_MixRatios(benchmark::State& state) {
    Scene one(1), many(32);
    std::vector<std::int16_t> from(2 * kFrames, 7), to(2 * kFrames);
    for (auto _ : state) {
        // Both are averages per render, so the unequal repeat counts do not skew the ratio.
        const double single = secondsPerRender(one, 20), full = secondsPerRender(many, 5);
        const auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < 200; ++i) {
            std::memcpy(to.data(), from.data(), from.size() * sizeof(std::int16_t));
            benchmark::DoNotOptimize(to.data());
            benchmark::ClobberMemory();
        }
        const double copy = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / 200;
        // Each iteration overwrites the counters, so the last of the three is reported.
        state.counters["voices32_over_1"] = full / single;
        state.counters["one_over_copy"] = single / copy;
        state.counters["voices32_over_copy"] = full / copy;
    }
}
BENCHMARK(BM_MixRatios)->Iterations(3)->Unit(benchmark::kMillisecond);
