// The sound output layer's two copies: a sample buffer refilling a 300 ms ring (44100 Hz 16-bit mono, the
// play cursor a lap on at each update) against a memcpy of the same bytes, and loading a WAVE file (1 s of
// 44100 Hz 16-bit stereo) against reading the same file through the same file input. Each should reach at
// least half its plain copy's speed.
#include <benchmark/benchmark.h>

#include "sound/tarn/IBuffer2dData.h"
#include "sound/tarn/pc/Driver.h"
#include "sound/tarn/pc/Sample.h"
#include "sound/tarn/pc/VoiceBuffer.h"
#include "tests/fakes/FakeDirectSound.h"
#include "tests/support/MemoryFileStreamIn.h"
#include "tools/content/WavWriter.h"

#include <cstring>
#include <memory>
#include <vector>

using namespace tarvos::test;
using quor::tal2::content::WavWriter;

namespace {

constexpr unsigned int kRingBytes = 26460;
constexpr unsigned int kRefill = kRingBytes - 2;

std::string secondOfStereo() {
    std::vector<std::int16_t> samples(2 * 44100);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(i * 7);
    return WavWriter::canonical(2, 44100, 16, WavWriter::pcm16(samples));
}

// An opened driver over the recording device, with the sample files in memory.
struct Device {
    SoundLog log;
    MemoryFileStreamIn files;
    quor::tarn::pc::Driver driver{&FakeDirectSound::create};
    Device() {
        FakeDirectSound::setupLog = &log;
        driver.initialize(nullptr, &files);
        quor::tarn::IDriver::m_driver = &driver;
        std::vector<std::int16_t> mono(44100);
        for (std::size_t i = 0; i < mono.size(); ++i)
            mono[i] = static_cast<std::int16_t>(i * 3);
        files.files["mono.wav"] = WavWriter::canonical(1, 44100, 16, WavWriter::pcm16(mono));
        files.files["stereo.wav"] = secondOfStereo();
    }
    ~Device() {
        quor::tarn::IDriver::m_driver = nullptr;
        FakeDirectSound::setupLog = nullptr;
    }
};

void BM_BufferRefill(benchmark::State& state) {
    Device device;
    auto* ring = new FakeSoundBuffer(device.log, kRingBytes, false);
    ring->recording = false;
    ring->write = 10;
    // The voice's ring owns the device buffer.
    quor::tarn::pc::VoiceBuffer voice(ring, kRingBytes);
    std::unique_ptr<quor::tarn::IBuffer2dData> buffer(quor::tarn::IBuffer2dData::create());
    buffer->load("mono.wav");
    buffer->play(&voice, true);
    for (auto _ : state) {
        ring->play = (ring->play + kRefill) % kRingBytes;
        ring->write = (ring->play + 10) % kRingBytes;
        buffer->update(0.05f);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kRefill);
    buffer->stop(true);
    buffer.reset();
}

void BM_RingMemcpy(benchmark::State& state) {
    std::vector<std::uint8_t> sample(88200, 1), ring(kRingBytes);
    std::size_t read = 0;
    for (auto _ : state) {
        // The same bytes, wrapping in the sample as a looping refill does.
        const std::size_t first = std::min<std::size_t>(kRefill, sample.size() - read);
        std::memcpy(ring.data(), sample.data() + read, first);
        std::memcpy(ring.data() + first, sample.data(), kRefill - first);
        read = (read + kRefill) % sample.size();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kRefill);
}

void BM_WaveLoad(benchmark::State& state) {
    Device device;
    for (auto _ : state) {
        quor::tarn::pc::Sample sample;
        benchmark::DoNotOptimize(sample.load("stereo.wav", device.files));
        benchmark::DoNotOptimize(sample.samples().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * device.files.files["stereo.wav"].size());
}

void BM_FileRead(benchmark::State& state) {
    Device device;
    for (auto _ : state) {
        device.files.open("stereo.wav");
        std::vector<std::uint8_t> bytes(device.files.length());
        benchmark::DoNotOptimize(device.files.read(bytes.data(), device.files.length()));
        device.files.close();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * device.files.files["stereo.wav"].size());
}

}  // namespace

BENCHMARK(BM_BufferRefill);
BENCHMARK(BM_RingMemcpy);
BENCHMARK(BM_WaveLoad);
BENCHMARK(BM_FileRead);
