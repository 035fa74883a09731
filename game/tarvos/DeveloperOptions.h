#pragma once
// The game program's developer options, taken out of the arguments before the porting shell sees them:
// "--frames N" ends the program with status 0 after N frames, and "--screenshot FILE" (with --frames) first
// writes the last frame's picture to FILE (a relative name from the folder the game was started in);
// "--no-menus" plays the map list's current level at once, with no root menu (the level's own checks).
#include <optional>
#include <string>

namespace tarvos::game {

struct DeveloperOptions {
    int frames = 0;  // 0: run until closed
    std::string screenshot;
    bool noMenus = false;
};

// The options, with argc and argv left holding the other arguments in their order. None, with the reason on
// standard error, for an option without its value, a frame count that is not a whole number from 1, or a
// screenshot without a frame count.
std::optional<DeveloperOptions> takeDeveloperOptions(int& argc, char** argv);

// Counts the frames of a run with a frame count: after the last it writes the screenshot (when asked) and
// asks to quit. A screenshot that could not be written makes the run a failure.
class FrameBudget {
public:
    explicit FrameBudget(DeveloperOptions options) : mOptions(std::move(options)) {}
    void frameEnded();
    bool spent() const { return mOptions.frames > 0 && mFrames >= mOptions.frames; }
    bool failed() const { return mFailed; }

private:
    DeveloperOptions mOptions;
    int mFrames = 0;
    bool mFailed = false;
};

}  // namespace tarvos::game
