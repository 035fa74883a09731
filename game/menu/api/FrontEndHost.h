#pragma once
// What the menus and the HUD need of the application: the game they start, join or leave, the level and the map
// list, the mod and its folders, the display, sound and input switches. The application fills it (game/app); the
// root menu hands it to the parts that use it, so no page reaches the application another way. Each call is the
// application's call of the same name (game/api/ISetup.h says what it does).
#include "game/api/CustomGame.h"
#include "game/api/GamePlayMode.h"
#include "game/api/ISetup.h"
#include "game/api/ServerSettings.h"

#include <string>
#include <vector>

namespace quor::gw {

struct HostGameValues;

namespace menu {

class FrontEndHost {
public:
    virtual ~FrontEndHost() = default;

    // The game being started, joined or left.
    virtual bool startSinglePlayerGame(int, int, int, int, int, float) = 0;
    virtual bool startJoinGame(const std::string&, const std::string&, int, const std::string&) = 0;
    virtual bool startHostGame(const HostGameValues&) = 0;
    virtual void newCampaign(unsigned int, unsigned int, const std::string&, int, int, int, float) = 0;
    virtual void continueCampaign(unsigned int, const std::string&, int, int, int, float) = 0;
    virtual bool reconnect(const std::string&) = 0;
    virtual void restartTarvosexe(const std::string& extraArguments, const std::string& modId) = 0;
    virtual void setJoinPasswordForRestart(const std::string&) = 0;
    virtual void setDedicatedServer(bool) = 0;
    virtual bool getDedicatedServer() = 0;
    virtual bool getLeaveGame() = 0;
    virtual bool getRestartFlag() = 0;
    virtual std::string getCommandLine() = 0;
    virtual std::string getCurrentServerAddress() = 0;
    virtual bool isCompatibleServer(const std::string& /*gameId*/, const std::string& /*mapId*/) = 0;
    virtual void setQuit(bool quit) = 0;
    virtual void toggleGamePause(bool) = 0;
    virtual bool getPauseShowMessage() = 0;
    virtual void catchUp() = 0;

    // The level, the map list and the server settings.
    virtual std::string getCurrentLevel() = 0;
    virtual void setCurrentLevel(const MapListEntry&) = 0;
    virtual std::string getLevelPath() = 0;
    virtual void setLevelPath(const std::string&) = 0;
    virtual GamePlayMode getGamePlayMode() const = 0;
    virtual void setServerGamePlayMode(GamePlayMode) = 0;
    virtual const std::vector<MapListEntry>& getMapList() = 0;
    virtual void clearMapList() = 0;
    virtual void storeMaplist(const MapListEntry&) = 0;
    virtual MapListEntry nextLevelInMaplist(bool wrap) = 0;
    virtual void addLevel(const std::string&, const std::string&, const std::string&) = 0;
    virtual ServerSettings loadServerSettings() = 0;
    virtual bool saveServerSettings(const ServerSettings&) = 0;
    virtual std::vector<CustomGame> getCustomGameList() = 0;
    virtual std::string getServerInfoIcon(const std::string&) = 0;
    virtual std::string getRentAServerUrl() = 0;
    // The map list stored with its next entry (wrapping round) as the current one.
    virtual void storeMaplist() = 0;

    // The mod, the language and the settings folders.
    virtual std::string getModId() = 0;
    virtual std::string getCurrentModPath() = 0;
    virtual bool isInstalledMod(const std::string&) = 0;
    virtual std::string getLanguageStr() = 0;
    virtual std::string getValidLoadSettingsDir(const std::string& path) = 0;
    virtual std::string getValidSaveSettingsDir(const std::string& path) = 0;
    virtual std::string getRestrcitedUserPrefix() = 0;
    virtual std::string getIntroMoviePath(const std::string&) = 0;

    // The display, the sound and the input.
    virtual bool getRendering() = 0;
    virtual bool hasRenderSetup() = 0;
    virtual float getFrameTime() const = 0;
    virtual void setMenuActive(bool) = 0;
    virtual bool isMenuShown() = 0;
    // The window system's pointer over the game's window, in fractions of its content (the menu pointer goes where
    // it moves); false without a window or with the pointer outside it. The one call that is not the application's.
    virtual bool systemPointer(float& x, float& y) = 0;
    virtual bool isShowingLoadScreen() = 0;
    virtual void restartLoadScreen() = 0;
    virtual bool hasMoviesToPlay() = 0;
    virtual void playBink(const std::string&, float) = 0;
    virtual bool getAllowAllRefreshRates() = 0;
    virtual void setFullScreen(bool) = 0;
    virtual void setFullscreenMap(bool) = 0;
    virtual void setViewDistance(float) = 0;
    virtual float getViewDistance() = 0;
    virtual void setShadows(bool) = 0;
    virtual void setEnvMap(bool) = 0;
    virtual void setMipMapBias(float) = 0;
    virtual void setIntensityScale(float) = 0;
    virtual void graphicDetailHasChanged() = 0;
    virtual void setConsoleOverlay(bool) = 0;
    virtual void updateSound(float) = 0;
    virtual void setChatOpen(bool) = 0;
    virtual void setItemSelection(int) = 0;
    virtual void setItemSelectionEnded() = 0;
    virtual bool setPlayerControlMap(const std::string&, int) = 0;
    virtual void setPlayerInputHoldOff(int) = 0;
};

// The application's host while its root menu lives; null in the server program and in tests that give none.
extern FrontEndHost* frontEndHost;

}  // namespace menu

}  // namespace quor::gw
