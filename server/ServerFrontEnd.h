#pragma once
// The server program's front end: no menus or pages, and its level manager, which it makes at the engine's
// start and which tells the setup the map id of the level being hosted, and the lobby's host share, which
// advertises the hosted game on the matchmaking services.
#include "game/api/IFrontEnd.h"
#include "game/matchmaking/LobbyHost.h"
#include "game/menu/HeldLevels.h"
#include "game/menu/LevelManager.h"

#include <memory>

namespace tarvos::ded {

class ServerFrontEnd final : public quor::gw::IFrontEnd {
public:
    bool createRootMenu() override { return false; }
    void deleteRootMenu() override {}
    void initRootMenu() override {}
    void setMusicAllowed(bool) override {}
    void goToInterface(int) override {}
    void setCurrentInterface(int) override {}
    void setCurrentLevel(const std::string&) override {}

    // The lobby without a root menu: made once, it only ever hosts.
    bool createLobby(bool withRootMenu) override;
    void deleteLobby() override { mLobby.reset(); }
    void updateLobby() override;
    void hostLobby(const std::string& address, int port) override;
    void startHostMatchmaking(const std::string& backEnd) override;
    void stopHostMatchmaking(const std::string& backEnd) override;
    quor::gw::LobbyHost* lobby() const { return mLobby.get(); }

    // Once: a second call keeps the list read first.
    bool createLevelManager(const std::string& levelsFolder) override;
    void deleteLevelManager() override { mLevels.reset(); }
    std::string getCurrentLevelModId() override;
    std::vector<quor::gw::LevelInfo> getLevels() override;
    // No current level when none has that folder name.
    void setLevelManagerCurrentLevel(const std::string& level) override;

private:
    quor::gw::menu::HeldLevels mLevels;
    std::unique_ptr<quor::gw::LobbyHost> mLobby;
};

}  // namespace tarvos::ded
