#pragma once
// The menus as the application object drives them at start-up and shut-down: the root menu (created into
// the gwMenu slot), the front-end pages a relaunch resumes, the server program's multiplayer lobby with its
// matchmaking hosts and its level manager. Without a front end there is no root menu, lobby or level
// manager, and the pages are never shown.
#include <string>
#include <vector>

namespace quor::gw {

// One level the level manager knows: its folder's name, the mod that holds it and the game play mode words
// it supports, in its order.
struct LevelInfo {
    std::string fileName;
    std::string mapId;
    std::vector<std::string> gamePlayModes;
};

class IFrontEnd {
public:
    // The root menu into gwMenu; false when it could not be made.
    virtual bool createRootMenu() = 0;
    virtual void deleteRootMenu() = 0;
    virtual void initRootMenu() = 0;
    // Music plays only while allowed.
    virtual void setMusicAllowed(bool allowed) = 0;
    // Opens a page (0 skirmish, 1 campaign, 3 create game, 6 internet join, 7 LAN join, 8 custom game), or
    // only makes it the current one.
    virtual void goToInterface(int page) = 0;
    virtual void setCurrentInterface(int page) = 0;
    virtual void setCurrentLevel(const std::string& level) = 0;

    // The pages' starts, resumed after a relaunch, the create-game page's hosting and the lobby's matchmaking:
    // neutral here for a front end without those pages or that lobby.
    virtual void restartStartSkirmish() {}
    virtual void restartStartCampaign(const std::string& /*profile*/, int /*campaignId*/, bool /*newCampaign*/) {}
    virtual void setLoadPassword(const std::string& /*password*/) {}
    virtual void restartInternetJoin(const std::string& /*address*/) {}
    virtual void restartLanJoin(const std::string& /*address*/) {}
    virtual void restartStartHost() {}
    // The create-game page takes the application's server settings.
    virtual void loadCreateGameServerSettings() {}
    // The create-game page advertises a hosted game under the address with the port: on the matchmaking
    // service ("matchnet", not "lan") when internet is set, else on the LAN ("lan", not "matchnet").
    virtual void startHost(const std::string& /*address*/, int /*port*/, bool /*internet*/) {}
    // The address the create-game page shows as the host's.
    virtual void setHostIp(const std::string& /*address*/) {}
    // The create-game page stops advertising the hosted game.
    virtual void stopHost() {}

    // The server program's lobby (with the root menu, or none) and its matchmaking hosts ("matchnet", "lan").
    virtual bool createLobby(bool /*withRootMenu*/) { return false; }
    virtual void deleteLobby() {}
    // Once per frame of the server program.
    virtual void updateLobby() {}
    virtual void stopHostMatchmaking(const std::string& /*backEnd*/) {}
    virtual void startHostMatchmaking(const std::string& /*backEnd*/) {}
    // The server program hosts its game in the lobby under the address, with the port for matchmaking.
    virtual void hostLobby(const std::string& /*address*/, int /*port*/) {}
    // The level manager, filled from the levels folder.
    virtual bool createLevelManager(const std::string& levelsFolder) = 0;
    virtual void deleteLevelManager() = 0;
    // The mod id of the level manager's current level; empty without a level manager or a current level.
    virtual std::string getCurrentLevelModId() = 0;
    // The level manager's levels in its order; none without a level manager.
    virtual std::vector<LevelInfo> getLevels() = 0;
    // Makes the first level whose folder's name is the level (compared ignoring case) the current one.
    virtual void setLevelManagerCurrentLevel(const std::string& level) = 0;

protected:
    ~IFrontEnd() = default;
};

// Null in a program without menus.
extern IFrontEnd* frontEnd;

}  // namespace quor::gw
