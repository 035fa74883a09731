#pragma once
// The application object's parts in use (its own or those a test handed it: the loop, the content, the map
// list, the server settings, the render setup), the process calls a test replaces, the hosted game's
// settings record and the window's task-switch keys. It answers the application's interfaces from those
// parts as one-line forwards, with the program's defaults where a part is missing; what it needs of the
// application object's own parts it asks through the protected calls below.
#include "game/api/ISetupMapList.h"
#include "game/api/IShell.h"
#include "game/api/ServerSettings.h"
#include "game/app/SetupParts.h"
#include "game/app/SetupServicesLayer.h"

#include <string>
#include <vector>

namespace quor::gw {

class SetupContent;
class SetupMapList;

class SetupPartsLayer : public SetupServicesLayer {
public:
    const SetupParts& parts() const { return mParts; }
    // The record the server settings part loads into.
    ServerSettings& editServerSettings() { return mServerSettings; }
    const ServerSettings& getServerSettings() override { return mServerSettings; }
    int getServerDeathCameraType() override { return mServerSettings.deathCameraType; }
    // The application's game play mode and the record's; with the content checksum switch the command
    // line's mode replaces the one given.
    void setServerGamePlayMode(GamePlayMode mode);

    const std::vector<MapListEntry>& getMapList() override { return mParts.mapList->getMapList(); }
    std::string getCurrentLevel() override { return mParts.mapList->getCurrentLevel(); }
    MapListEntry nextLevelInMaplist(bool wrap) override { return mParts.mapList->nextLevelInMaplist(wrap); }
    std::vector<unsigned int> getCurrentContentCrc32() override { return mParts.mapList->getCurrentContentCrc32(); }
    void writeToContentCrc32File(unsigned int checksum) override { mParts.mapList->writeToContentCrc32File(checksum); }
    // The game server's map changes and the joined server's map list, through the own map list.
    bool setNextLevel(const MapListEntry& entry) override;
    bool setNextLevel(const std::string& level, const std::string& mode, const std::string& mod) override;
    void runNextLevel() override;
    void clearMapList() override;
    void addLevel(const std::string& level, const std::string& modeWord, const std::string& mod) override;
    // The remote console server of a hosted game.
    bool initServices(const std::string& userName, const std::string& password, int port) override;

    void loadAdminSettings() override;
    void setAdminEnableRemoteAdminPassword(const std::string& password) override;
    void setAdminEnableRemoteAdmin(bool on) override;
    int getServerContentCheck() override;

    void loadArchives(const std::string& mapId) override;
    std::string getMapId() override;
    std::string getLanguageStr() override;
    std::string getValidSaveSettingsDir(const std::string& path) override;
    std::string getValidLoadSettingsDir(const std::string& path) override;
    void updateBloodStatus() override;
    // The installed mods' ids and the running mod's search folders, from the own content.
    std::vector<std::string> getCustomGameModIds() override;
    std::vector<std::string> getModSearchPaths() override;
    // Through the environment entry of the next relaunch.
    void setJoinPasswordForRestart(const std::string& password) override;
    bool saveServerSettings(const ServerSettings& settings) override;
    bool worldLoaded();
    // Asks for a pause toggle of the game (the content part applies it).
    void toggleGamePause(bool showMessage);

    float getMipMapBias() override;
    unsigned int getMipFilter() override;
    void* getWindowHandle() const;
    // The window is the focus window; false without a window.
    bool hasFocus() const;
    // Pumps the window messages; a quit among them closes the engine and ends the process.
    void handleWinMessages() override;
    // Pumps them only (the frame's end).
    void handleInGameWinMessages() override;
    void sleepMs(unsigned int milliseconds) const override;
    // Sleeps until the exact clock (quor::tal2::io::System::getExactTime) reaches the time.
    void sleepUntil(double exactTime) const;
    void exitProcess(int code);
    // The machine's name; false when it cannot be read.
    bool lookUpComputerName(std::string& name) const;
    // Allows or holds back the task-switch keys in full screen (TaskSwitching.cpp); the low-level keyboard
    // hook of full screen swallows them.
    void enableTaskSwitching(bool enable) override;
    static long lowLevelKeyboardProc(int code, unsigned long message, const KeyboardHookEvent& event);

protected:
    SetupPartsLayer(const SetupParts& parts, const SetupHooks& hooks) : mParts(parts), mHooks(hooks) {}
    ~SetupPartsLayer() = default;

    SetupParts& usedParts() { return mParts; }
    const SetupHooks& hooks() const { return mHooks; }
    virtual SetupMapList& ownMapList() = 0;
    virtual SetupContent& ownContent() = 0;

private:
    // The sound setup's window and text.
    void* soundWindow() override { return getWindowHandle(); }
    void drawSoundText(int x, int y, const std::string& text) override;

    SetupParts mParts;
    SetupHooks mHooks;
    ServerSettings mServerSettings;
    int mSystemMajorVersion = -1;
};

}  // namespace quor::gw
