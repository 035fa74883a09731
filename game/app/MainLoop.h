#pragma once
// The application's frames: one call of mainLoop is one frame. A frame paces itself to the frame-rate limit,
// samples input until game ticks are due, lets the game simulate them, renders, runs the frame updates of
// sound, objects, files and the console, moves the object manager's camera to the local player's view,
// applies a pending pause, serves the remote console and, in dedicated mode, sleeps for the rest of its
// period. The two programs' frames differ (game/app/client/, game/app/server/): only the game application
// handles window messages, intro movies, input devices and rendering; only the server program keeps the
// frame-time and load rings of its status screen, and it sleeps to an absolute deadline.
#include "game/api/FrameTiming.h"
#include "game/api/ValueRing.h"

#include <string>

namespace quor::gw {

class InputProcessing;
class LocalPlayers;
class SetupEngine;
class SetupMode;
class SetupNametags;
class SetupPartsInUse;
class SetupProcess;
class SetupRelaunch;
class SetupRemoteConsole;
class SetupRenderSettings;
class SetupStatusScreen;
class SoundSetup;

// What the pacing's poll is left of each period. A sleep's wake-up comes late by up to the system's timer slack
// (50 us by default), so frames still start on time; a longer poll would cost an idle program a share of a core.
inline constexpr double kPacingPollSeconds = 50e-6;

class MainLoop {
public:
    // The frame's other parts: its input, the engine (a quit among the window messages closes it), the parts in
    // use, the process's sleeps and end, the program's mode, the console overlay's switch, the local players,
    // the remote console, the relaunch's quit event, the sound, the name tags and the server's status screen.
    MainLoop(InputProcessing& input, SetupEngine& engine, const SetupPartsInUse& parts, const SetupProcess& process,
        SetupMode& mode, const SetupRenderSettings& renderSettings, const LocalPlayers& players,
        SetupRemoteConsole& remoteConsole, const SetupRelaunch& relaunch, SoundSetup& sound,
        const SetupNametags& nametags, SetupStatusScreen& statusScreen);

    // One frame; false when the program is to end.
    bool mainLoop();
    // Pumps every pending window message (the server program has none).
    void handleInGameWinMessages();
    // Pumps the messages; a quit among them closes the engine and ends the process. Otherwise the input
    // devices follow the window's focus. Nothing without a window.
    void handleWinMessages();

    // Frame steps.
    void updateConsole();
    void updateStandard();
    void updateTerrainEditor();

    // The line handed to the remote console at the next frame.
    void setRemoteConsoleCurrentLine(const std::string& line);
    void setUseHud(bool use) { mUseHud = use; }
    bool getUseHud() const { return mUseHud; }
    void setEngineSpeed(float speed) { mEngineSpeed = speed; }
    float getEngineSpeed() const { return mEngineSpeed; }
    // A pause toggle waiting for the end of the frame, with or without the pause message.
    void setPauseRequest(bool pending, bool showMessage);
    bool getPauseRequestPending() const { return mPauseRequestPending; }
    bool getPauseRequestMessage() const { return mPauseRequestMessage; }

    float getFrameTime() const { return mFrameTime; }
    // The frame's time, which the world's frame time follows.
    void setFrameTime(float frameTime);
    // The exact time at which the previous frame's pacing ended.
    double getFrameStart() const { return mFrameStart; }
    // The server program's status screen reads these: each frame's time, and its time until after the status
    // update over the frame period.
    const ValueRing<200>& getFrameTimes() const { return mFrameTimes; }
    const ValueRing<100>& getFrameLoads() const { return mFrameLoads; }
    void recordFrameTime(float seconds) { mFrameTimes.push(seconds); }
    void recordFrameLoad(float share) { mFrameLoads.push(share); }
    // The timing of the frames drawn between the ticks, and the window's flags.
    FrameTiming& timing() { return mTiming; }

private:
    // Waits until the period since the frame start has passed, asleep until its last kPacingPollSeconds; the
    // new start. Sets the frame time.
    double pace();
    // Waits until the clock reads the end, asleep until its last kPacingPollSeconds; the clock's time then.
    double waitUntil(double end, double (*clock)()) const;
    double period() const;
    void updateGame();
    // The steps after the game update that both programs share: the new start becomes the frame start,
    // the objects' frame updates (unless the game is paused), files and the console, the camera of the local
    // players (or the console overlay's quit), a pending pause, the remote console. False when the program
    // is to end.
    bool finishFrame(double newStart);
    // Dedicated mode's sleep after the frame's work. The game program idles until 90 % of the period has
    // passed since the new start, in whole milliseconds; the server program sleeps to just before the period's
    // end, so that the pacing reads the clock for the last few microseconds only.
    void sleepRestOfPeriod(double newStart, double now);
    // The first local player with a vehicle lends the object manager's camera its view.
    void takeCameraOf(int playerId, bool setFieldOfView);
    // Client frame parts.
    bool movieFrame();
    void sampleInput();
    void updateRenderingParts();

    const SetupPartsInUse& mParts;
    InputProcessing& mInput;
    SetupEngine& mEngine;
    SetupMode& mMode;
    const SetupProcess& mProcess;
    const SetupRenderSettings& mRenderSettings;
    SetupRemoteConsole& mRemoteConsole;
    SoundSetup& mSound;
    const LocalPlayers& mPlayers;
    const SetupRelaunch& mRelaunch;
    const SetupNametags& mNametags;
    SetupStatusScreen& mStatusScreen;
    double mFrameStart = 0.0;
    // The real clock's time of the frame start, which paces the frames while the game clock is stepped.
    double mRealFrameStart = 0.0;
    double mMovieClock = 0.0;
    float mFrameTime = 0.0f;
    float mEngineSpeed = 1.0f;
    bool mPauseRequestPending = false;
    bool mPauseRequestMessage = true;
    std::string mRemoteConsoleLine;
    bool mCurrentLinePending = false;
    bool mUseHud = true;
    ValueRing<200> mFrameTimes;
    ValueRing<100> mFrameLoads;
    FrameTiming mTiming;
};

}  // namespace quor::gw
