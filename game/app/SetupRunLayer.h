#pragma once
// The application object's run as the rest of the program reads it: the command line, the start-up requests,
// the program's mode and quit flag, the running mod with its archive ids, the relaunch, the small properties
// scripts set and the local players. It owns those parts and answers their share of the application's
// interfaces as one-line forwards.
#include "game/api/IGameViewHost.h"
#include "game/app/SetupCommandLine.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupProperties.h"
#include "game/app/SetupRelaunch.h"
#include "game/app/SetupRunningMod.h"
#include "game/app/SetupStartRequests.h"
#include "game/app/SoundSetup.h"
#include "io/api/ArchiveIds.h"

#include <string>
#include <vector>

namespace quor::gw {

class SetupRunLayer : public SoundSetup, public IGameViewHost, public quor::tal2::io::IArchiveIdList {
public:
    // The "+" options and the start-up requests they gathered (they act only after "+restart 1").
    SetupCommandLine& commandLine() { return mCommandLine; }
    const SetupCommandLine& commandLine() const { return mCommandLine; }
    SetupStartRequests& requests() { return mRequests; }
    // The program's mode, what it renders and serves, its frame rate and quit flag.
    SetupMode& mode() { return mMode; }
    const SetupMode& mode() const { return mMode; }
    // The running mod, its folder, game id, level path and accepted archive ids.
    SetupRunningMod& mod() { return mMod; }
    // The quit event, the mod of the next relaunch and the exit at a relaunch.
    SetupRelaunch& relaunch() { return mRelaunch; }
    // The small properties scripts set (team, menu names, cameras before spawning ...).
    SetupProperties& properties() { return mProperties; }
    // The ids of the local players; the first is the main player.
    void setLocalPlayers(const std::vector<int>& players) { mLocalPlayers = players; }

    std::string getCommandLine() override { return mCommandLine.getText(); }
    bool getContentCrc() const override { return mCommandLine.getContentCrc(); }
    bool getRendering() override { return mMode.getRendering(); }
    bool getDedicatedServer() override { return mMode.getDedicated(); }
    bool getUseMenu() const override { return mMode.getUseMenu(); }
    GWGameMode getGameMode() const override { return mMode.getGameMode(); }
    GamePlayMode getGamePlayMode() const override { return mMode.getGamePlayMode(); }
    float getLockFps() const override { return mMode.getLockFps(); }
    void setLockFps(float fps) override { mMode.setLockFps(fps); }
    void setQuit(bool quit) override { mMode.setQuit(quit); }
    bool getQuit() override { return mMode.getQuit(); }
    void requestQuit(const std::string& reason) override { mMode.requestQuit(reason); }

    std::string getModId() override { return mMod.getModId(); }
    std::string getCurrentModPath() override { return mMod.getModPath(); }
    const std::string& getGameId() const override { return mMod.getGameId(); }
    const std::string& getGameLevelPath() const override { return mMod.getLevelPath(); }
    void setClientLevelPath(const std::string& path) override { mMod.setLevelPath(path); }
    // The accepted archive ids; -1 for an index outside 0 .. count - 1.
    int getArchiveIdCount() override { return mMod.getArchiveIdCount(); }
    int getArchiveId(int index) override { return mMod.getArchiveId(index); }

    void setNextModForClientRestart(const std::string& modId) override { mRelaunch.setNextModForClientRestart(modId); }
    std::string getNextModForClientRestart() override { return mRelaunch.getNextModForClientRestart(); }
    void setExitAtRestart(bool exit) override { mRelaunch.setExitAtRestart(exit); }
    bool getExitAtRestart() override { return mRelaunch.getExitAtRestart(); }

    bool getShowAIStats() override { return mProperties.getShowAIStats(); }
    void setShowAIStats(bool shown) override { mProperties.setShowAIStats(shown); }
    quor::tal2::Pos3 getBeforeSpawnCameraPosition(int team) override {
        return mProperties.getBeforeSpawnCameraPosition(team);
    }
    bool getAIPathfindingDebuggingActive() const override { return mProperties.getAIPathfindingDebuggingActive(); }
    bool getAISensingDebuggingActive() const override { return mProperties.getAISensingDebuggingActive(); }
    const std::vector<int>& getLocalPlayers() const override { return mLocalPlayers; }

protected:
    ~SetupRunLayer() = default;

private:
    SetupCommandLine mCommandLine;
    SetupStartRequests mRequests;
    SetupMode mMode;
    SetupRunningMod mMod;
    SetupRelaunch mRelaunch;
    SetupProperties mProperties;
    std::vector<int> mLocalPlayers;
};

}  // namespace quor::gw
