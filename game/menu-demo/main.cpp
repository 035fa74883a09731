// menu-demo: the demo's main menu ("menu/Main" of the game root) in a window, with the keyboard, the mouse,
// a pad and sound, for developers. Options: --data DIR (the game root, "Data" by default), --probe (each
// frame's live game and player input: a line per input that is not 0), --frames N (quit with status 0 after N
// frames) and --events FILE (a file below the game root holding the scripted input of game/view/EventScript.h,
// fed frame by frame). Headless with TARVOS_HEADLESS=1, the sound then going to the null real-time device as
// the game's does.
#include "game/menu-demo/DemoEngine.h"
#include "game/menu-demo/InputProbe.h"
#include "game/menu-demo/MenuHost.h"
#include "game/view/ScriptedInput.h"
#include "io/api/GamePath.h"
#include "io/file/File.h"
#include "platform/mac/PSL.h"
#include "sound/engine/SoundEngine.h"
#include "sound/tarn/pc/SoundOutput.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace quor::gw::menudemo;
using quor::gw::ScriptedEvent;
using quor::gw::ScriptedInput;

// The menu runs at 60 frames a second of real time: a frame sleeps until its start, and the menu, the input and
// the sound step by the time that really passed, up to a tenth of a second (a stall is not played back).
constexpr std::chrono::microseconds kPeriod{16667};
constexpr float kLongestStep = 0.1f;

struct Options {
    std::string data = "Data";
    std::string events;
    bool probe = false;
    long frames = -1;  // run until the window closes
};

bool readOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--probe") {
            options.probe = true;
        } else if (option == "--data" && hasValue) {
            options.data = argv[++i];
        } else if (option == "--events" && hasValue) {
            options.events = argv[++i];
        } else if (option == "--frames" && hasValue) {
            const std::string count = argv[++i];
            const auto [end, failure] = std::from_chars(count.data(), count.data() + count.size(), options.frames);
            if (failure != std::errc() || end != count.data() + count.size() || options.frames < 0) {
                std::cerr << "menu-demo: --frames takes a number of 0 or more, not \"" << count << "\"\n";
                return false;
            }
        } else {
            std::cerr << "menu-demo: unknown option \"" << option << "\"\n"
                      << "usage: menu-demo [--data DIR] [--probe] [--frames N] [--events FILE]\n";
            return false;
        }
    }
    return true;
}

// A file below the game root (the working folder), through the engine's files.
bool readFile(const std::string& name, std::string& text) {
    const std::optional<quor::tal2::io::GamePath> path = quor::tal2::io::GamePath::confine(name);
    quor::tal2::io::File file;
    if (!path || !file.open(*path, quor::tal2::io::FM_OPEN_EXISTING, quor::tal2::io::FA_READ))
        return false;
    char chunk[4096];
    for (unsigned int got; (got = file.read(chunk, sizeof chunk)) > 0;)
        text.append(chunk, got);
    return true;
}

// The events of the options' script; none, reported, when it cannot be read.
std::optional<std::vector<ScriptedEvent>> readEvents(const Options& options) {
    if (options.events.empty())
        return std::vector<ScriptedEvent>();
    std::string text, error;
    if (!readFile(options.events, text)) {
        std::cerr << "menu-demo: cannot read " << options.events << " below " << options.data << '\n';
        return std::nullopt;
    }
    std::optional<std::vector<ScriptedEvent>> events = quor::gw::parseEventScript(text, options.events, error);
    if (!events)
        std::cerr << "menu-demo: " << error << '\n';
    return events;
}

int run(const Options& options) {
    // Screenshots named relatively are the folder's the program was started in, not the game root's.
    std::error_code unknown;
    const std::filesystem::path started = std::filesystem::current_path(unknown);
    DemoEngine engine;
    if (!engine.start(options.data))
        return EXIT_FAILURE;
    const std::optional<std::vector<ScriptedEvent>> script = readEvents(options);
    if (!script)
        return 2;
    if (!engine.openInput(quor::gw::usesPad(*script)))
        return EXIT_FAILURE;
    ScriptedInput input(*script, started);
    input.setPad(engine.pad());
    MenuHost host;
    if (!host.start("Mods/TARVOS/", "44kHz")) {
        std::cerr << "menu-demo: the menu did not start\n";
        return EXIT_FAILURE;
    }
    bool shotsWritten = true;
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now(), last = start - kPeriod;
    for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        input.beforeFrame(frame);
        std::this_thread::sleep_until(start);
        const Clock::time_point now = Clock::now();
        // A late frame does not make the next ones hurry.
        start = std::max(start + kPeriod, now);
        const float step = std::min(std::chrono::duration<float>(now - last).count(), kLongestStep);
        last = now;
        engine.beginFrame();
        const bool going = host.frame(step);
        engine.endFrame();
        if (std::string why; !input.afterFrame(frame, why)) {
            std::cerr << "menu-demo: " << why << '\n';
            shotsWritten = false;
        }
        if (options.probe) {
            std::printf("frame %ld\n", frame);
            for (const std::string& line : probeLines(host.gameInput(), host.playerInput()))
                std::printf("%s\n", line.c_str());
        }
        if (!going)
            break;
    }
    std::fflush(stdout);
    return shotsWritten ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!readOptions(argc, argv, options))
        return 2;
    PSL::EnterPSL();
    quor::tarn::pc::installSoundOutput();
    quor::gw::installSoundEngine();
    const int status = run(options);
    PSL::ExitPSL();
    return status;
}
