// A frame of the demo's main menu as menu-demo runs it headless, against the same frame with an empty draw and
// no voices: the input devices and control maps sampled, the menu updated and painted on the Direct3D 8
// renderer (software OpenGL, no display), the sound engine stepped and 20 ms mixed from the DirectSound
// emulation. The full frame keeps the menu's two sounds playing (started again every 80 ms); the second draws the
// same menu with nothing sounding; the third has no menu to draw and nothing sounding. On a copy of the build's
// game root.
#include "game/menu-demo/DemoEngine.h"
#include "game/menu-demo/MenuHost.h"
#include "menu/engine/Tal2System.h"
#include "platform/host/audio/Mixer.h"
#include "platform/host/audio/SoundOutput.h"
#include "platform/host/audio/SoundSystem.h"
#include "platform/mac/PSL.h"
#include "platform/mac/dx8/dsound/IDirectSoundMac.h"
#include "sound/engine/SoundEngine.h"
#include "sound/tarn/pc/SoundOutput.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

using quor::gw::menudemo::DemoEngine;
using quor::gw::menudemo::MenuHost;

constexpr float kFrame = 0.02f;
constexpr std::size_t kMixed = 882;  // 20 ms at 44.1 kHz
constexpr int kRestartFrames = 4;

// range(0): 1 the menu with its sounds, 2 the menu without voices, 0 an empty draw and no voices.
void BM_MenuDemoFrame(benchmark::State& state) {
    const bool menu = state.range(0) != 0, full = state.range(0) == 1;
    setenv("TARVOS_HEADLESS", "1", 1);
    tarvos::test::TempDir root;
    std::filesystem::copy(TARVOS_DEMO_DATA, root.path() / "Data", std::filesystem::copy_options::recursive);
    const std::filesystem::path previous = std::filesystem::current_path();
    PSL::EnterPSL();
    quor::tarn::pc::installSoundOutput();
    quor::gw::installSoundEngine();
    tarvos::host::audio::setOutputMode(tarvos::host::audio::OutputMode::Pulled);
    {
        DemoEngine engine;
        MenuHost host;
        if (!engine.start((root.path() / "Data").string()) || !engine.openInput(false) ||
            !host.start("Mods/TARVOS/", "44kHz")) {
            state.SkipWithError("the demo menu did not start");
        } else {
            if (!menu)
                host.system().firstNode() = nullptr;
            auto* sound = static_cast<IDirectSound_Mac*>(host.sounds().driver()->getDsObject());
            std::vector<std::int16_t> out(2 * kMixed);
            long frame = 0;
            for (auto _ : state) {
                if (full && frame++ % kRestartFrames == 0) {
                    host.sounds().play(0);
                    host.sounds().play(1);
                }
                engine.beginFrame();
                host.frame(kFrame);
                engine.endFrame();
                sound->soundSystem().mixer().render(out.data(), kMixed);
                benchmark::DoNotOptimize(out.data());
            }
        }
    }
    tarvos::host::audio::setOutputMode(tarvos::host::audio::OutputMode::Automatic);
    PSL::ExitPSL();
    std::filesystem::current_path(previous);
    state.SetLabel(full ? "menu with sounds" : menu ? "menu, no voices" : "empty draw, no voices");
}
BENCHMARK(BM_MenuDemoFrame)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
