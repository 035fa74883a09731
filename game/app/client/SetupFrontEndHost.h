/*
 * Declares the adapter through which the menus reach the application without knowing its setup
 * class. The menus hold it as a menu::FrontEndHost, and the calls made on that base arrive at the
 * ISetup given at construction. The adapter has no state beyond that reference, so two of them on
 * the same setup object would behave alike.
 */
#pragma once
// The menus' host filled by the application: each call goes to the setup object.
#include "game/menu/api/FrontEndHost.h"

namespace quor::gw {

// SetupEngine owns the instance and publishes a plain pointer to it in menu::frontEndHost before
// it creates the root menu. On closing, the root menu is deleted first, then the pointer is
// cleared and the instance released, so the menus are not left with a dangling host.
class SetupFrontEndHost final : public menu::FrontEndHost {
public:
    // Keeps a reference and takes no ownership, so the setup object must outlive this one. The
    // caller checks for null before it dereferences its pointer, as initEngine does.
    explicit SetupFrontEndHost(ISetup& setup) : mSetup(setup) {}

    // The override on each method makes the compiler reject a signature that no longer matches the
    // base class, instead of quietly adding a new method.
    bool startSinglePlayerGame(int, int, int, int, int, float) override;
    bool startJoinGame(const std::string&, const std::string&, int, const std::string&) override;
    bool startHostGame(const HostGameValues&) override;
    void newCampaign(unsigned int, unsigned int, const std::string&, int, int, int, float) override;
    void continueCampaign(unsigned int, const std::string&, int, int, int, float) override;
    bool reconnect(const std::string&) override;
    void restartTarvosexe(const std::string& extraArguments, const std::string& modId) override;
    void setJoinPasswordForRestart(const std::string&) override;
    void setDedicatedServer(bool) override;
    bool getDedicatedServer() override;
    bool getLeaveGame() override;
    bool getRestartFlag() override;
    std::string getCommandLine() override;
    std::string getCurrentServerAddress() override;
    bool isCompatibleServer(const std::string&, const std::string&) override;
    void setQuit(bool quit) override;
    void toggleGamePause(bool) override;
    bool getPauseShowMessage() override;
    void catchUp() override;
    std::string getCurrentLevel() override;
    void setCurrentLevel(const MapListEntry&) override;
    std::string getLevelPath() override;
    void setLevelPath(const std::string&) override;
    GamePlayMode getGamePlayMode() const override;
    void setServerGamePlayMode(GamePlayMode) override;
    // Hands out a reference, unlike getCustomGameList, which returns a list of the caller's own.
    const std::vector<MapListEntry>& getMapList() override;
    void clearMapList() override;
    void storeMaplist(const MapListEntry&) override;
    MapListEntry nextLevelInMaplist(bool wrap) override;
    void addLevel(const std::string&, const std::string&, const std::string&) override;
    ServerSettings loadServerSettings() override;
    bool saveServerSettings(const ServerSettings&) override;
    std::vector<CustomGame> getCustomGameList() override;
    std::string getServerInfoIcon(const std::string&) override;
    std::string getRentAServerUrl() override;
    void storeMaplist() override;
    std::string getModId() override;
    std::string getCurrentModPath() override;
    bool isInstalledMod(const std::string&) override;
    std::string getLanguageStr() override;
    std::string getValidLoadSettingsDir(const std::string& path) override;
    std::string getValidSaveSettingsDir(const std::string& path) override;
    std::string getRestrcitedUserPrefix() override;
    std::string getIntroMoviePath(const std::string&) override;
    bool getRendering() override;
    bool hasRenderSetup() override;
    float getFrameTime() const override;
    void setMenuActive(bool) override;
    // Returns the position through x and y, so the caller must supply two variables.
    bool systemPointer(float& x, float& y) override;
    bool isMenuShown() override;
    bool isShowingLoadScreen() override;
    void restartLoadScreen() override;
    bool hasMoviesToPlay() override;
    void playBink(const std::string&, float) override;
    bool getAllowAllRefreshRates() override;
    void setFullScreen(bool) override;
    void setFullscreenMap(bool) override;
    void setViewDistance(float) override;
    float getViewDistance() override;
    void setShadows(bool) override;
    void setEnvMap(bool) override;
    void setMipMapBias(float) override;
    void setIntensityScale(float) override;
    void graphicDetailHasChanged() override;
    void setConsoleOverlay(bool) override;
    void updateSound(float) override;
    void setChatOpen(bool) override;
    void setItemSelection(int) override;
    void setItemSelectionEnded() override;
    bool setPlayerControlMap(const std::string&, int) override;
    void setPlayerInputHoldOff(int) override;

private:
    // Being a reference, it cannot be pointed at another setup object later; a new setup object
    // needs a new host.
    ISetup& mSetup;
};

}  // namespace quor::gw
