#pragma once
// The game program's developer options, taken out of the arguments before the porting shell sees them:
// "--frames N" ends the program with status 0 after N frames, "--screenshot FILE" (with --frames) first
// writes the last frame's picture to FILE (a relative name from the folder the game was started in),
// "--events FILE" plays the scripted input of game/view/EventScript.h from FILE below the data folder, its
// screenshots' relative names from the folder the game was started in, and "--no-menus" plays the map list's
// current level at once, with no root menu (the level's own checks). With --events the game's clock steps by
// 1/60 s a frame (io/file/SteppedClock.h); "--step SECONDS" gives another step, 0 the real clock. A relaunch
// goes on with the options of the run and "--from-frame N", the frame at which the relaunched run goes on with
// its frame count and its script.
#include "game/view/ScriptedInput.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarvos::game {

// A scripted run's step of the game clock when no other is given.
inline constexpr double kScriptedStep = 1.0 / 60.0;

struct DeveloperOptions {
    int frames = 0;  // 0: run until closed
    std::string screenshot;
    std::string events;                 // below the data folder
    std::filesystem::path startFolder;  // the folder the game was started in
    bool noMenus = false;
    std::optional<double> step;  // --step's
    int fromFrame = 0;

    // The game clock's step of the run: 0 for the real clock.
    double clockStep() const { return step ? *step : events.empty() ? 0.0 : kScriptedStep; }
    // The options that carry the run on in a relaunch at the frame (after the data folder's); the frame only for a
    // run with a frame count or a script.
    std::vector<std::string> relaunchArguments(long frame) const;
};

// The options, with argc and argv left holding the other arguments in their order. None, with the reason on
// standard error, for an option without its value, a frame count that is not a whole number from 1, a first
// frame that is not one from 0 below the frame count, a step that is not a number of seconds from 0 to 1, or a
// screenshot without a frame count.
std::optional<DeveloperOptions> takeDeveloperOptions(int& argc, char** argv);

// The events of the options' script, read once the game works in its data folder: none without a script;
// nothing, with the reason (the file and the line) on standard error, for a file outside the data folder,
// one that cannot be read or a line that does not read.
std::optional<std::vector<quor::gw::ScriptedEvent>> readEventScript(const DeveloperOptions& options);

// Counts the frames of a run from its first: it plays the event script into each frame, and after the last of a
// frame count it writes the screenshot (when asked) and asks to quit. A screenshot that could not be written
// makes the run a failure.
class FrameBudget {
public:
    explicit FrameBudget(DeveloperOptions options, std::vector<quor::gw::ScriptedEvent> events = {})
        : mOptions(std::move(options)), mInput(std::move(events), mOptions.startFolder), mFrames(mOptions.fromFrame) {
        mInput.skipBefore(mFrames);
    }
    // Before the window system's events are read: the script's input of the frame being made.
    void beforeEvents() { mInput.beforeFrame(mFrames); }
    void frameEnded();
    bool spent() const { return mOptions.frames > 0 && mFrames >= mOptions.frames; }
    bool failed() const { return mFailed; }
    // The options that carry the run on in a relaunch made during this frame: from the next one (the last one
    // again when this is the last).
    std::vector<std::string> relaunchArguments() const;
    const DeveloperOptions& options() const { return mOptions; }

private:
    DeveloperOptions mOptions;
    quor::gw::ScriptedInput mInput;
    long mFrames = 0;
    bool mFailed = false;
};

}  // namespace tarvos::game
