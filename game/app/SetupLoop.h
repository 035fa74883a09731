#pragma once
// The application object's frame and its records, as the application object owns them: the log files and
// debug callback, the input step with its threaded input, and the frames. Every program has it; a test may
// hand the application object another part in its place (SetupParts::loop).
#include "game/api/ISetupLoop.h"
#include "game/app/InputProcessing.h"
#include "game/app/LogFiles.h"
#include "game/app/MainLoop.h"

namespace quor::gw {

class SetupLoop final : public ISetupLoop {
public:
    // What the log files, the input step and the frames take (MainLoop).
    SetupLoop(SetupEngine& engine, const SetupPartsInUse& parts, const SetupProcess& process, SetupMode& mode,
        SetupRenderSettings& renderSettings, const LocalPlayers& players, SetupRemoteConsole& remoteConsole,
        const SetupRelaunch& relaunch, SoundSetup& sound, const SetupNametags& nametags,
        SetupStatusScreen& statusScreen);

    bool initDebugCallBack() override;
    bool openPureLog(const quor::tal2::io::GamePath& path) override;
    void holdPureLog(const quor::tal2::io::GamePath& path) override;
    bool openHeldPureLog() override;
    void handleInGameWinMessages() override { mFrames.handleInGameWinMessages(); }
    void handleWinMessages() override { mFrames.handleWinMessages(); }
    bool mainLoop() override { return mFrames.mainLoop(); }
    bool createThreadedInput(float rate, int samples) override { return mInput.createThreadedInput(rate, samples); }
    float getThreadedInputRate() override;
    void deleteThreadedInput() override { mInput.deleteThreadedInput(); }
    bool setPlayerControlMap(const std::string& name, int playerIndex) override {
        return mInput.setPlayerControlMap(name, playerIndex);
    }
    void catchUp() override { mInput.catchUp(); }

    LogFiles& logFiles() { return mLogFiles; }
    InputProcessing& input() { return mInput; }
    const InputProcessing& input() const { return mInput; }
    MainLoop& frames() { return mFrames; }
    const MainLoop& frames() const { return mFrames; }

private:
    LogFiles mLogFiles;
    InputProcessing mInput;
    MainLoop mFrames;
};

}  // namespace quor::gw
