/*
 * Takes the developer options out of the command line, reads the event script they name and counts
 * the frames of the run. takeDeveloperOptions runs first and remembers the start folder;
 * readEventScript follows once the data folder is the current one, and FrameBudget then gets both
 * results. Failures go to standard error: a bad option or script yields an empty optional, while a
 * failure during the run is only remembered. For a relaunch the options are turned back into
 * arguments that takeDeveloperOptions accepts.
 */
#include "game/tarvos/DeveloperOptions.h"

#include "game/view/FrontBufferShot.h"
#include "io/api/GamePath.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

namespace tarvos::game {

namespace {

bool refuse(const char* why) {
    std::fprintf(stderr, "tarvos: %s\n", why);
    return false;
}

// The whole text has to be the number: "12x", " 12", "+12" and an empty text all fail. The number
// may already be overwritten when the result is false.
bool readWhole(std::string_view text, int& number, int least) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number >= least;
}

bool readStep(std::string_view text, std::optional<double>& step) {
    double seconds = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // Written as a negated range so that "nan", which from_chars accepts, is refused as well. The
    // step is set only after this test, so a refused text leaves it empty.
    if (error != std::errc() || end != text.data() + text.size() || !(seconds >= 0.0 && seconds <= 1.0))
        return false;
    step = seconds;
    return true;
}

// The options that take a value: what a missing one and a bad one say, and how the value is kept.
struct ValueOption {
    std::string_view name;
    const char* missing;
    const char* bad;  // null: any text
    bool (*read)(std::string_view, DeveloperOptions&);
};

const ValueOption kValueOptions[] = {
    {"--frames", "--frames needs a number of frames", "--frames takes a whole number of frames from 1",
        [](std::string_view text, DeveloperOptions& o) { return readWhole(text, o.frames, 1); }},
    {"--events", "--events needs a file name", nullptr,
        [](std::string_view text, DeveloperOptions& o) {
            o.events = text;
            return true;
        }},
    {"--screenshot", "--screenshot needs a file name", nullptr,
        [](std::string_view text, DeveloperOptions& o) {
            // A relative name is the folder's it was typed in: the game enters its data folder later.
            std::error_code unknown;
            const std::filesystem::path whole = std::filesystem::absolute(text, unknown);
            o.screenshot = unknown ? std::string(text) : whole.string();
            return true;
        }},
    {"--step", "--step needs a number of seconds", "--step takes a number of seconds from 0 to 1",
        [](std::string_view text, DeveloperOptions& o) { return readStep(text, o.step); }},
    {"--from-frame", "--from-frame needs a frame number", "--from-frame takes a whole number of frames from 0",
        [](std::string_view text, DeveloperOptions& o) { return readWhole(text, o.fromFrame, 0); }},
};

const ValueOption* valueOption(std::string_view argument) {
    for (const ValueOption& option : kValueOptions)
        if (option.name == argument)
            return &option;
    return nullptr;
}

}  // namespace

std::optional<DeveloperOptions> takeDeveloperOptions(int& argc, char** argv) {
    DeveloperOptions options;
    std::error_code unknown;
    options.startFolder = std::filesystem::current_path(unknown);
    // The program name in argv[0] is never taken for an option. An argc of 0 keeps nothing.
    int kept = argc > 0 ? 1 : 0;
    for (int i = kept; i < argc; ++i) {
        const std::string_view argument = argv[i] ? argv[i] : "";
        if (argument == "--no-menus") {
            options.noMenus = true;
            continue;
        }
        const ValueOption* option = valueOption(argument);
        if (!option) {
            // Arguments that are not ours move down within argv itself. kept never exceeds i, so
            // no unread argument is overwritten: "game --frames 10 -x" becomes "game -x" with an
            // argc of 2.
            argv[kept++] = argv[i];
            continue;
        }
        if (i + 1 >= argc || !argv[i + 1] || !*argv[i + 1]) {
            refuse(option->missing);
            return std::nullopt;
        }
        // The next argument is the value whatever it looks like: "--events --no-menus" names a
        // file called "--no-menus". The increment keeps the loop from reading it again as an
        // option.
        if (!option->read(argv[++i], options)) {
            refuse(option->bad);
            return std::nullopt;
        }
    }
    // Checks between options wait until all are read, so their order on the command line does not
    // matter.
    if (!options.screenshot.empty() && options.frames == 0) {
        refuse("--screenshot needs --frames: the picture is the last frame's");
        return std::nullopt;
    }
    // Frames count from 0, so with 10 frames the last one to start from is 9.
    if (options.frames > 0 && options.fromFrame >= options.frames) {
        refuse("--from-frame needs a frame before the last of --frames");
        return std::nullopt;
    }
    // kept is at most the old argc, so this writes at the latest to the null slot that ends argv.
    // With an argc of 0 argv is left alone.
    if (argc > 0)
        argv[kept] = nullptr;
    argc = kept;
    return options;
}

std::vector<std::string> DeveloperOptions::relaunchArguments(long frame) const {
    std::vector<std::string> arguments;
    // An option with an empty value is left out with its name, since takeDeveloperOptions refuses
    // an option without a value.
    const auto add = [&](const char* name, const std::string& value) {
        if (!value.empty())
            arguments.insert(arguments.end(), {name, value});
    };
    add("--frames", frames > 0 ? std::to_string(frames) : std::string());
    add("--screenshot", screenshot);
    add("--events", events);
    if (step) {
        char text[32];
        // to_chars writes the shortest text that reads back as the same double, so the step does
        // not drift over relaunches. 32 characters are enough for any double in that form.
        const auto written = std::to_chars(text, text + sizeof text, *step);
        add("--step", std::string(text, written.ptr));
    }
    if (noMenus)
        arguments.emplace_back("--no-menus");
    // A run that counts no frames and plays no script has nothing to go on from.
    if (frames > 0 || !events.empty())
        add("--from-frame", std::to_string(frame));
    return arguments;
}

std::optional<std::vector<quor::gw::ScriptedEvent>> readEventScript(const DeveloperOptions& options) {
    if (options.events.empty())
        return std::vector<quor::gw::ScriptedEvent>();
    const std::string& name = options.events;
    const std::optional<quor::tal2::io::GamePath> path = quor::tal2::io::GamePath::confineQuietly(name);
    std::ifstream file;
    if (path)
        file.open(path->str(), std::ios::binary);
    std::ostringstream text;
    // Inserting no characters sets the stream's fail bit, so a path that was refused and never
    // opened ends here, and so does an empty file.
    if (!file || !(text << file.rdbuf())) {
        std::fprintf(stderr, "tarvos: --events: cannot read %s below the data folder\n", name.c_str());
        return std::nullopt;
    }
    std::string error;
    std::optional<std::vector<quor::gw::ScriptedEvent>> events = quor::gw::parseEventScript(text.str(), name, error);
    if (!events)
        std::fprintf(stderr, "tarvos: %s\n", error.c_str());
    return events;
}

std::vector<std::string> FrameBudget::relaunchArguments() const {
    // Keeps the frame below the count, as takeDeveloperOptions demands. With 100 frames, frame 40
    // gives 41, and frame 99 gives 99 again. Without a count the limit is simply the next frame.
    const long last = mOptions.frames > 0 ? mOptions.frames - 1 : mFrames + 1;
    return mOptions.relaunchArguments(std::min(mFrames + 1, last));
}

void FrameBudget::frameEnded() {
    // Frames that still end after the count is reached change nothing, so the screenshot is
    // written once.
    if (spent())
        return;
    std::string why;
    // The script sees the number of the frame just made, so this comes before the increment. A
    // failure marks the run but does not end it.
    if (!mInput.afterFrame(mFrames, why)) {
        mFailed = true;
        std::fprintf(stderr, "tarvos: %s\n", why.c_str());
        why.clear();
    }
    // The count equals mOptions.frames only at the end of the last frame. Without a frame count
    // that value is 0, which an incremented counter starting from 0 or more never meets.
    if (++mFrames == mOptions.frames && !mOptions.screenshot.empty() &&
        !quor::gw::writeFrontBufferTga(mOptions.screenshot, why)) {
        mFailed = true;
        std::fprintf(stderr, "tarvos: %s\n", why.c_str());
    }
}

}  // namespace tarvos::game
