// The sound scripts and patches: parsing a 10,000-line script against reading its bytes one at a time
// through the same stream (the parse should reach at least 0.3 of that rate), and the patch manager's
// update of 200 playing looping patches against the sound manager's update of their tones alone (at most
// twice that).
#include <benchmark/benchmark.h>

#include "core/ClassManager.h"
#include "io/file/FileManager.h"
#include "io/api/IoModules.h"
#include "platform/host/audio/SoundOutput.h"
#include "sound/engine/GroupVolumeManager.h"
#include "sound/engine/PerformanceTemplate.h"
#include "sound/engine/SoundManager.h"
#include "sound/engine/SoundPatch.h"
#include "sound/engine/SoundPatchManager.h"
#include "sound/engine/SoundPatchTemplate.h"
#include "sound/engine/SoundScriptParser.h"
#include "sound/engine/VoiceManager.h"
#include "sound/tarn/pc/Driver.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/fakes/FakeSound.h"
#include "tests/support/MemoryFileStreamIn.h"
#include "tools/content/WavWriter.h"

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace quor::tal2;
using quor::gw::SoundManager;
using quor::gw::SoundPatchManager;
using quor::gw::VoiceManager;

namespace {

// 10,000 lines: patches of two buffers with a volume effect each, and remarks.
std::string bigScript() {
    std::string script;
    int line = 0;
    while (line < 10000) {
        const char* patch[] = {"newPatch", "load @RTD/engine.wav", "loop", "volume 0.8", "beginEffect",
            "controlDestination Volume", "controlSource Distance", "envelope Ramp", "param 0", "param 50", "param 1",
            "param -1", "endEffect", "stream voice.wav", "stereo", "randomStartPitch -0.1 0.2", "rem a remark line"};
        for (const char* text : patch) {
            script += text;
            script += "\r\n";
            if (++line == 10000)
                break;
        }
    }
    return script;
}

// The file manager over an in-memory folder holding the script.
struct ScriptFolder {
    SmartPtr<IClassManager> registry{new ClassManager()};
    SmartPtr<IModule> module;
    SmartPtr<io::FileManager> files{new io::FileManager()};
    SmartPtr<tarvos::test::FakeArchive> disk{new tarvos::test::FakeArchive()};
    std::string script = bigScript();

    ScriptFolder() {
        classManager = registry.get();
        module.reset(io::newFileModule());
        registry->registerServer(module.get());
        files->setBaseSystem(disk);
        io::fileManager = files.get();
        disk->add("sound/big.ssc", script);
        quor::gw::SoundScriptParser::addRunTimeDirectory("RTD", "22kHz");
    }
    ~ScriptFolder() {
        io::fileManager = nullptr;
        classManager = nullptr;
    }
};

}  // namespace

static void BM_ParseScript(benchmark::State& state) {
    ScriptFolder folder;
    for (auto _ : state) {
        quor::gw::PerformanceTemplate parsed;
        benchmark::DoNotOptimize(quor::gw::SoundScriptParser::parse("sound/big.ssc", &parsed));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * folder.script.size()));
}
BENCHMARK(BM_ParseScript)->Unit(benchmark::kMillisecond);

static void BM_ReadScriptBytes(benchmark::State& state) {
    ScriptFolder folder;
    const std::optional<io::GamePath> path = io::GamePath::confine("sound/big.ssc");
    for (auto _ : state) {
        SmartPtr<io::IStream> stream;
        stream.reset(io::fileManager->open(*path, io::FM_OPEN_EXISTING, io::FA_READ, 0));
        char byte = 0;
        unsigned int sum = 0;
        while (stream->read(&byte, 1) == 1)
            sum += static_cast<unsigned char>(byte);
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * folder.script.size()));
}
BENCHMARK(BM_ReadScriptBytes)->Unit(benchmark::kMillisecond);

namespace {

constexpr unsigned int kPatches = 200;
constexpr float kFrameSeconds = 1.0f / 15.0f;

// The emulated device with 200 playing patches, each one looping 2D buffer of a file of its own with a
// distance effect.
struct PatchScene {
    tarvos::test::MemoryFileStreamIn files;
    quor::tarn::pc::Driver driver;
    tarvos::test::FakeSoundHost host;
    std::mutex queue;
    std::deque<quor::gw::SoundPatchTemplate> templates;
    std::vector<std::unique_ptr<quor::gw::SoundPatch>> patches;

    PatchScene() {
        tarvos::host::audio::setOutputMode(tarvos::host::audio::OutputMode::Pulled);
        driver.initialize(nullptr, &files);
        quor::tarn::IDriver::m_driver = &driver;
        quor::gw::soundHost = &host;
        host.bufferCacheSize = 300;
        host.reserveMono = Vec3(32, 32, 32);
        VoiceManager::setVoiceQueueMutex(&queue);
        VoiceManager::setMaxVoices(32);
        quor::gw::GroupVolumeManager::registerGroup("Default");
        const std::string samples = quor::tal2::content::WavWriter::pcm16(std::vector<std::int16_t>(22050, 1000));
        for (unsigned int i = 0; i < kPatches; ++i) {
            // A file of its own: each tone keeps its tone buffer's slot.
            const std::string file = "loop" + std::to_string(i) + ".wav";
            files.files[file] = quor::tal2::content::WavWriter::canonical(1, 22050, 16, samples);
            patches.push_back(std::make_unique<quor::gw::SoundPatch>());
            patches.back()->load(&loopOf(file));
            patches.back()->setPosition(Vec3(static_cast<float>(i % 50), 0, 0));
            patches.back()->play();
        }
        SoundPatchManager::update(kFrameSeconds);
        SoundManager::update(kFrameSeconds);
    }
    // A looping 2D buffer of the file whose volume falls with the distance to the listener.
    quor::gw::SoundPatchTemplate& loopOf(const std::string& file) {
        quor::gw::SoundPatchTemplate& loop = templates.emplace_back();
        loop.load(file);
        loop.loop();
        loop.stereo();
        loop.beginEffect();
        loop.controlDestination(quor::gw::CtrlDestParam::Volume, "");
        loop.controlSource(quor::gw::CtrlSrcParam::Distance, "");
        loop.envelope(quor::gw::EnvelopeParam::Ramp);
        for (float value : {0.0f, 100.0f, 1.0f, -1.0f})
            loop.param(value);
        loop.endEffect();
        return loop;
    }
    ~PatchScene() {
        patches.clear();
        SoundManager::deleteAllSounds();
        quor::gw::GroupVolumeManager::unregisterAll();
        VoiceManager::setMaxVoices(0);
        VoiceManager::setVoiceQueueMutex(nullptr);
        quor::gw::soundHost = nullptr;
        quor::tarn::IDriver::m_driver = nullptr;
    }
};

using Clock = std::chrono::steady_clock;

}  // namespace

// Each pass runs the sound update as the game does, the patches first; both halves are timed.
static void BM_PatchUpdateAgainstToneUpdate(benchmark::State& state) {
    PatchScene scene;
    double patchSeconds = 0.0, toneSeconds = 0.0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        SoundPatchManager::update(kFrameSeconds);
        const auto patched = Clock::now();
        SoundManager::update(kFrameSeconds);
        const auto done = Clock::now();
        patchSeconds += std::chrono::duration<double>(patched - begin).count();
        toneSeconds += std::chrono::duration<double>(done - patched).count();
    }
    state.counters["patches"] = SoundPatchManager::getObjectCount();
    state.counters["patch_update_per_tone_update"] = patchSeconds / toneSeconds;
}
BENCHMARK(BM_PatchUpdateAgainstToneUpdate)->Unit(benchmark::kMicrosecond);
