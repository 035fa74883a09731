#pragma once
// The game program's front end (slot frontEnd): the root menu's life in the slot gwMenu, its music switch, the
// page a relaunch opens and the level list, and the single-player pages' starts after a relaunch. Hosting and
// the lobby's matchmaking keep the interface's neutral bodies until those pages come.
#include "game/api/IFrontEnd.h"
#include "game/menu/HeldLevels.h"
#include "game/menu/LevelManager.h"
#include "game/menu/hud/root/RootMenu.h"

#include <memory>

namespace quor::gw {

class GameFrontEnd final : public IFrontEnd {
public:
    explicit GameFrontEnd(RootMenu::Services services = {}) : mServices(std::move(services)) {}
    ~GameFrontEnd();

    bool createRootMenu() override;
    void deleteRootMenu() override { mRoot.reset(); }
    void initRootMenu() override;
    void setMusicAllowed(bool allowed) override;
    void goToInterface(int page) override;
    void setCurrentInterface(int page) override;
    void setCurrentLevel(const std::string& level) override;
    // The create-game page's.
    void stopHost() override;
    void restartStartHost() override;
    void loadCreateGameServerSettings() override;
    void startHost(const std::string& address, int port, bool internet) override;
    void setHostIp(const std::string& address) override;
    // The skirmish and campaign pages' starts after a relaunch.
    void restartStartSkirmish() override;
    void restartStartCampaign(const std::string& profile, int campaignId, bool newCampaign) override;
    // The browsers' joins after a relaunch ("address:port").
    void restartInternetJoin(const std::string& address) override;
    void restartLanJoin(const std::string& address) override;
    // The loading screen's: the command line's "+password".
    void setLoadPassword(const std::string& password) override;

    // The root menu's level list; one of the front end's own when there is no root menu.
    bool createLevelManager(const std::string& levelsFolder) override;
    void deleteLevelManager() override { mLevels.reset(); }
    std::string getCurrentLevelModId() override;
    std::vector<LevelInfo> getLevels() override;
    void setLevelManagerCurrentLevel(const std::string& level) override;

    RootMenu* root() const { return mRoot.get(); }

private:
    RootMenu::Services mServices;
    std::unique_ptr<RootMenu> mRoot;
    menu::HeldLevels mLevels;
};

}  // namespace quor::gw
