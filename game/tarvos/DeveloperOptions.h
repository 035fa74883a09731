#pragma once
// The game program's developer options, taken out of the arguments before the porting shell sees them:
// "--frames N" ends the program with status 0 after N frames, "--screenshot FILE" (with --frames) first
// writes the last frame's picture to FILE (a relative name from the folder the game was started in),
// "--events FILE" plays the scripted input of game/view/EventScript.h from FILE below the data folder, its
// screenshots' relative names from the folder the game was started in, and "--no-menus" plays the map list's
// current level at once, with no root menu (the level's own checks).
#include "game/view/ScriptedInput.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarvos::game {

struct DeveloperOptions {
    int frames = 0;  // 0: run until closed
    std::string screenshot;
    std::string events;                // below the data folder
    std::filesystem::path startFolder;  // the folder the game was started in
    bool noMenus = false;
};

// The options, with argc and argv left holding the other arguments in their order. None, with the reason on
// standard error, for an option without its value, a frame count that is not a whole number from 1, or a
// screenshot without a frame count.
std::optional<DeveloperOptions> takeDeveloperOptions(int& argc, char** argv);

// The events of the options' script, read once the game works in its data folder: none without a script;
// nothing, with the reason (the file and the line) on standard error, for a file outside the data folder,
// one that cannot be read or a line that does not read.
std::optional<std::vector<quor::gw::ScriptedEvent>> readEventScript(const DeveloperOptions& options);

// Counts the frames of a run: it plays the event script into each frame, and after the last of a frame
// count it writes the screenshot (when asked) and asks to quit. A screenshot that could not be written makes
// the run a failure.
class FrameBudget {
public:
    explicit FrameBudget(DeveloperOptions options, std::vector<quor::gw::ScriptedEvent> events = {})
        : mOptions(std::move(options)), mInput(std::move(events), mOptions.startFolder) {}
    // Before the window system's events are read: the script's input of the frame being made.
    void beforeEvents() { mInput.beforeFrame(mFrames); }
    void frameEnded();
    bool spent() const { return mOptions.frames > 0 && mFrames >= mOptions.frames; }
    bool failed() const { return mFailed; }

private:
    DeveloperOptions mOptions;
    quor::gw::ScriptedInput mInput;
    long mFrames = 0;
    bool mFailed = false;
};

}  // namespace tarvos::game
