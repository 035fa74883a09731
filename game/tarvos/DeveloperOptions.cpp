#include "game/tarvos/DeveloperOptions.h"

#include "game/view/FrontBufferShot.h"
#include "io/api/GamePath.h"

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

bool readFrames(std::string_view text, int& frames) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
    return error == std::errc() && end == text.data() + text.size() && frames >= 1;
}

}  // namespace

std::optional<DeveloperOptions> takeDeveloperOptions(int& argc, char** argv) {
    DeveloperOptions options;
    std::error_code unknown;
    options.startFolder = std::filesystem::current_path(unknown);
    bool hasScreenshot = false;
    int kept = argc > 0 ? 1 : 0;
    for (int i = kept; i < argc; ++i) {
        const std::string_view argument = argv[i] ? argv[i] : "";
        if (argument == "--no-menus") {
            options.noMenus = true;
            continue;
        }
        const bool frames = argument == "--frames";
        const bool events = argument == "--events";
        if (!frames && !events && argument != "--screenshot") {
            argv[kept++] = argv[i];
            continue;
        }
        if (i + 1 >= argc || !argv[i + 1] || !*argv[i + 1]) {
            refuse(frames   ? "--frames needs a number of frames"
                   : events ? "--events needs a file name"
                            : "--screenshot needs a file name");
            return std::nullopt;
        }
        const char* value = argv[++i];
        if (events) {
            options.events = value;
            continue;
        }
        if (frames && !readFrames(value, options.frames)) {
            refuse("--frames takes a whole number of frames from 1");
            return std::nullopt;
        }
        if (!frames) {
            // A relative name is the folder's it was typed in: the game enters its data folder later.
            const std::filesystem::path whole = std::filesystem::absolute(value, unknown);
            options.screenshot = unknown ? std::string(value) : whole.string();
            hasScreenshot = true;
        }
    }
    if (hasScreenshot && options.frames == 0) {
        refuse("--screenshot needs --frames: the picture is the last frame's");
        return std::nullopt;
    }
    if (argc > 0)
        argv[kept] = nullptr;
    argc = kept;
    return options;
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

void FrameBudget::frameEnded() {
    if (spent())
        return;
    std::string why;
    if (!mInput.afterFrame(mFrames, why)) {
        mFailed = true;
        std::fprintf(stderr, "tarvos: %s\n", why.c_str());
        why.clear();
    }
    if (++mFrames == mOptions.frames && !mOptions.screenshot.empty() &&
        !quor::gw::writeFrontBufferTga(mOptions.screenshot, why)) {
        mFailed = true;
        std::fprintf(stderr, "tarvos: %s\n", why.c_str());
    }
}

}  // namespace tarvos::game
