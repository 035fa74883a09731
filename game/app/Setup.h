#pragma once
// Setup: the application object, one per process (the setup, soundSetup and archive id list slots point to it).
// It is the composition root of the application's parts, each made after and with the siblings it needs, and it
// answers the application's interfaces with one-line forwards to them (SetupAnswers.cpp); the life of a program
// is its SetupLife part. What later work builds sits behind SetupParts and neighbour slots (shell, frontEnd ...).
// The two programs' differences are their own source files (game/app/client/, game/app/server/).
#include "game/api/IGameViewHost.h"
#include "game/api/ISoundSetup.h"
#include "game/app/LocalPlayers.h"
#include "game/app/SetupContent.h"
#include "game/app/SetupEngine.h"
#include "game/app/SetupLife.h"
#include "game/app/SetupLoop.h"
#include "game/app/SetupMapList.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupNametags.h"
#include "game/app/SetupPartsInUse.h"
#include "game/app/SetupProcess.h"
#include "game/app/SetupProperties.h"
#include "game/app/SetupRelaunch.h"
#include "game/app/SetupRemoteConsole.h"
#include "game/app/SetupRenderSettings.h"
#include "game/app/SetupRunningMod.h"
#include "game/app/SetupServerLogs.h"
#include "game/app/SetupServerRecord.h"
#include "game/app/SetupServerSettings.h"
#include "game/app/SetupStartRequests.h"
#include "game/app/SetupStatusScreen.h"
#include "game/app/SetupTaskSwitching.h"
#include "game/app/SoundSetup.h"
#include "io/api/ArchiveIds.h"

#include <memory>

namespace quor::gw {

class Setup final : public IGameViewHost, public ISoundSetup, public quor::tal2::io::IArchiveIdList {
public:
    // Fills the slots, seeds the random generator and opens the quit event.
    explicit Setup(const SetupParts& parts = SetupParts(), const SetupHooks& hooks = SetupHooks());
    ~Setup();

    // The whole life of the program.
    bool start(const std::string& commandLine) { return mLife.start(commandLine); }

    // The parts. The loop, content, map list and server settings are the object's own, whichever are in use.
    SetupLife& life() { return mLife; }
    SetupEngine& engine() { return mEngine; }
    const SetupPartsInUse& parts() const { return mParts; }
    // The one render setup (null in the server program).
    IRenderSetup* getRenderSetup() const { return mParts.renderSetup(); }
    SetupLoop& getLoop() { return mOwnLoop; }
    SetupContent& getContent() { return mOwnContent; }
    SetupMapList& getMapListPart() { return mOwnMapList; }
    SetupServerSettings& getServerSettingsPart() { return mOwnServerSettings; }
    SetupServerRecord& serverRecord() { return mRecord; }
    SoundSetup& sound() { return mSound; }
    SetupCommandLine& commandLine() { return mCommandLine; }
    SetupStartRequests& requests() { return mRequests; }
    SetupMode& mode() { return mMode; }
    SetupRunningMod& mod() { return mMod; }
    SetupRelaunch& relaunch() { return mRelaunch; }
    SetupProperties& properties() { return mProperties; }
    LocalPlayers& localPlayers() { return mLocalPlayers; }
    SetupStatusScreen& statusScreen() { return mStatusScreen; }
    SetupRemoteConsole& remoteConsole() { return mRemoteConsole; }
    SetupNametags& nametags() { return mNametags; }
    SetupRenderSettings& renderSettings() { return mRenderSettings; }

    // ISetup.
    int getServerDeathCameraType() override;
    quor::tal2::Pos3 getBeforeSpawnCameraPosition(int team) override;
    void loadArchives(const std::string& mapId) override;
    std::string getMapId() override;
    const std::string& getGameId() const override;
    bool getRendering() override;
    float getMipMapBias() override;
    bool getDedicatedServer() override;
    void loadAdminSettings() override;
    void setAdminEnableRemoteAdminPassword(const std::string& password) override;
    void setAdminEnableRemoteAdmin(bool on) override;
    const std::vector<MapListEntry>& getMapList() override;
    std::string getCurrentLevel() override;
    MapListEntry nextLevelInMaplist(bool wrap) override;
    std::vector<unsigned int> getCurrentContentCrc32() override;
    void writeToContentCrc32File(unsigned int checksum) override;
    std::string getValidSaveSettingsDir(const std::string& path) override;
    std::string getValidLoadSettingsDir(const std::string& path) override;
    std::string getRestrcitedUserPrefix() override;
    std::string getCommandLine() override;
    unsigned int getMipFilter() override;
    const ServerSettings& getServerSettings() override;
    std::string getModId() override;
    std::string getCurrentModPath() override;
    int getServerContentCheck() override;
    bool getContentCrc() const override;
    GWGameMode getGameMode() const override;
    GamePlayMode getGamePlayMode() const override;
    void updateBloodStatus() override;
    IEventLogger* getEventLogger() override;
    void setQuit(bool quit) override;
    bool getQuit() override;
    void requestQuit(const std::string& reason) override;
    void restartTarvosexe(const std::string& extraArguments, const std::string& modId) override;
    bool saveServerSettings(const ServerSettings& settings) override;
    void addConsoleInfoLine(const std::string& line) override;
    float getViewDistance() override;
    void setViewDistance(float distance) override;
    void setNameTagDistance() override;
    void setNextModForClientRestart(const std::string& modId) override;
    std::vector<std::string> getCustomGameModIds() override;
    std::vector<CustomGame> getCustomGameList() override;
    std::vector<std::string> getModSearchPaths() override;
    std::string getNextModForClientRestart() override;
    void setClientLevelPath(const std::string& path) override;
    void setJoinPasswordForRestart(const std::string& password) override;
    void clearMapList() override;
    void addLevel(const std::string& level, const std::string& modeWord, const std::string& mod) override;
    void setGamePlayMode(GamePlayMode gamePlayMode) override;
    void setExitAtRestart(bool exit) override;
    bool getExitAtRestart() override;
    bool initServices(const std::string& userName, const std::string& password, int port) override;
    bool endServices() override;
    void enableTaskSwitching(bool enable) override;
    bool useOverlayPath() override;
    std::string getOverlayPath() override;
    bool setNextLevel(const MapListEntry& entry) override;
    bool setNextLevel(const std::string& level, const std::string& mode, const std::string& mod) override;
    void runNextLevel() override;
    bool storeBanList() override;
    std::string getLanguageStr() override;
    bool getShowAIStats() override;
    void setShowAIStats(bool shown) override;
    void setChatOpen(bool open) override;
    bool hasMoviesToPlay() override;
    bool getPauseShowMessage() override;
    void toggleGamePause(bool showMessage) override;
    void setFullscreenMap(bool shown) override;
    std::string getRentAServerUrl() override;
    // The HUD's: a local player's control map by his player id, and the installed mods with their icons.
    bool setPlayerControlMap(const std::string& name, int playerId) override;
    bool isInstalledMod(const std::string& modId) override;
    std::string getServerInfoIcon(const std::string& modId) override;
    bool isCompatibleServer(const std::string& gameId, const std::string& mapId) override;
    // The single-player pages' (SetupSinglePlayer.cpp).
    void newCampaign(unsigned int team, unsigned int number, const std::string& profile, int first, int second,
        int lives, float skill) override;
    void continueCampaign(unsigned int number, const std::string& profile, int first, int second, int lives,
        float skill) override;
    void setMenuActive(bool active) override;
    // The browsers' joins (SetupSinglePlayer.cpp).
    bool startJoinGame(const std::string& address, const std::string& playerName, int team,
        const std::string& password) override;
    void catchUp() override;
    std::string getCurrentServerAddress() override;
    void setCurrentLevel(const MapListEntry& entry) override;
    bool startSinglePlayerGame(int team, int mode, int axis, int allies, int lives, float skill) override;
    bool getRestartFlag() override;
    void setLevelPath(const std::string& path) override;
    bool isShowingLoadScreen() override;
    std::string getLevelPath() override;
    void restartLoadScreen() override;
    // The create-game page's hosting and the matchmaking replies (SetupHostAnswers.cpp).
    ServerSettings loadServerSettings() override;
    void storeMaplist(const MapListEntry& current) override;
    void storeMaplist() override;
    // The program's and the record's flag; a relaunch follows, and rendering stays as it is until then.
    void setDedicatedServer(bool dedicated) override;
    void setServerGamePlayMode(GamePlayMode mode) override;
    bool startHostGame(const HostGameValues& values) override;
    float getDedicatedAverageFPS() override;
    // The average share of the frame period the server's frames were busy (the status screen's "Util%").
    float getAverageCPUToSleepRatio() const;
    float getRenderAverageFps() override;
    std::vector<std::string> getActiveMods() override;

    // IGameViewHost.
    bool getUseMenu() const override;
    const std::string& getGameLevelPath() const override;
    const std::vector<int>& getLocalPlayers() const override;
    bool getConsoleOverlay() const override;
    INametags* getNametags() const override;
    float getLockFps() const override;
    void setLockFps(float fps) override;
    void sleepMs(unsigned int milliseconds) const override;
    bool getAIPathfindingDebuggingActive() const override;
    bool getAISensingDebuggingActive() const override;
    void setFullScreenSetting(bool on) override;
    float getIntensityScale() const override;
    // The video options'.
    bool getAllowAllRefreshRates() override { return mProperties.getAllowAllRefreshRates(); }
    void setFullScreen(bool on) override { setFullScreenSetting(on); }
    void setEnvMap(bool on) override { mRenderSettings.setEnvMap(on); }
    void setMipMapBias(float bias) override;
    void setIntensityScale(float scale) override;
    void graphicDetailHasChanged() override;
    void handleWinMessages() override;
    void handleInGameWinMessages() override;
    void drawSoundInfo() override;
    void drawSoundObjects() override;
    float getFrameTime() const override;
    const ValueRing<200>& getFrameTimes() const override;
    void recordFrameTime(float seconds) override;
    bool getUseHud() const override;
    FrameTiming& getFrameTiming() override;
    bool getMenuActive() const override;
    int getTicksDue() const override;
    bool getThreadedInputTime(float& time) const override;

    // ISoundSetup.
    void setAreaObject(quor::tal2::world::IAreaObject* object) override;
    quor::tal2::world::IAreaObject* getAreaObject() override;
    float getStreamUpdateFrequency() override;
    void setSoundUpdateFrequency(float frequency) override;
    float getSoundUpdateFrequency() override;
    int getSoundHardwareVoiceLimit() override;
    int getSoundBufferCacheSize() const override;
    quor::tal2::Vec3 getReserve2dMonoChans() const override;
    quor::tal2::Vec3 getReserve2dStereoChans() const override;
    quor::tal2::Vec3 getRelaxHwReservations() const override;

    // IArchiveIdList: the running mod's accepted archive ids.
    int getArchiveIdCount() override;
    int getArchiveId(int index) override;

private:
    // In the order they are made: each after the siblings it takes (Setup.cpp).
    SetupProcess mProcess;
    SetupPartsInUse mParts;
    SoundSetup mSound;
    SetupCommandLine mCommandLine;
    SetupStartRequests mRequests;
    SetupMode mMode;
    SetupRunningMod mMod;
    SetupRelaunch mRelaunch;
    SetupProperties mProperties;
    LocalPlayers mLocalPlayers;
    SetupStatusScreen mStatusScreen;
    SetupServerLogs mServerLogs;
    SetupRemoteConsole mRemoteConsole;
    SetupNametags mNametags;
    SetupServerRecord mRecord;
    SetupRenderSettings mRenderSettings;
    SetupTaskSwitching mTaskSwitching;
    SetupEngine mEngine;
    // The game's render setup, which the game's view makes when none was given; none in the server program.
    std::unique_ptr<IRenderSetup> mOwnRenderSetup;
    SetupLoop mOwnLoop;
    SetupServerSettings mOwnServerSettings;
    SetupContent mOwnContent;
    SetupMapList mOwnMapList;
    SetupLife mLife;
};

}  // namespace quor::gw
