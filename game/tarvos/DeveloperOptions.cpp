#include "game/tarvos/DeveloperOptions.h"

#include "game/view/FrontBufferShot.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <string_view>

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
    bool hasScreenshot = false;
    int kept = argc > 0 ? 1 : 0;
    for (int i = kept; i < argc; ++i) {
        const std::string_view argument = argv[i] ? argv[i] : "";
        if (argument == "--no-menus") {
            options.noMenus = true;
            continue;
        }
        const bool frames = argument == "--frames";
        if (!frames && argument != "--screenshot") {
            argv[kept++] = argv[i];
            continue;
        }
        if (i + 1 >= argc || !argv[i + 1] || !*argv[i + 1]) {
            refuse(frames ? "--frames needs a number of frames" : "--screenshot needs a file name");
            return std::nullopt;
        }
        const char* value = argv[++i];
        if (frames && !readFrames(value, options.frames)) {
            refuse("--frames takes a whole number of frames from 1");
            return std::nullopt;
        }
        if (!frames) {
            // A relative name is the folder's it was typed in: the game enters its data folder later.
            std::error_code unknown;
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

void FrameBudget::frameEnded() {
    if (mOptions.frames == 0 || spent())
        return;
    std::string why;
    if (++mFrames == mOptions.frames && !mOptions.screenshot.empty() &&
        !quor::gw::writeFrontBufferTga(mOptions.screenshot, why)) {
        mFailed = true;
        std::fprintf(stderr, "tarvos: %s\n", why.c_str());
    }
}

}  // namespace tarvos::game
