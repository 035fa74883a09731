#pragma once
// The menu manager: it makes, owns and deletes the thirteen pages of the front end in one order (profile,
// general, sound and video options, controls, create game, server information, internet and LAN browsers,
// single player, custom game, filter, loading screen) and fans the menu object protocol out to them in that
// order. The five options pages come from the options factory; without it they are absent and the manager's
// answers take the branches of an absent page. Its multiplayer pages are given the root's parts with the
// manager and its answers added; the root menu publishes the manager, its answers for the game's keys and its
// clipboard for the code outside the menus.
#include "game/api/IOptionsPages.h"
#include "game/menu/frontend/FrontEndPages.h"
#include "game/menu/frontend/MenuClipboard.h"
#include "game/menu/frontend/MenuPageAnswers.h"
#include "game/menu/frontend/PageParts.h"

#include <functional>
#include <memory>
#include <string>

namespace quor::gw::menu {

class MenuManager : public IMenuObject, public tal2::menu::IMenuManager {
public:
    // Each maker replaces the page of its kind (tests); an empty one makes the page itself.
    struct PageMakers {
        std::function<std::unique_ptr<CreateGameMenu>()> createGame;
        std::function<std::unique_ptr<ServerInfo>()> serverInfo;
        std::function<std::unique_ptr<InternetMenu>(ServerInfo&)> internet;
        std::function<std::unique_ptr<LanMenu>(ServerInfo&)> lan;
        std::function<std::unique_ptr<SingleplayerMenu>(const PageReach&)> singlePlayer;
        std::function<std::unique_ptr<CustomGameMenu>(const PageParts&)> customGame;
        std::function<std::unique_ptr<Filter>()> filter;
        std::function<std::unique_ptr<GwLoadMenu>(const PageReach&)> loadMenu;
    };

    explicit MenuManager(const PageMakers& makers = {}, const PageParts& parts = {});
    ~MenuManager() override;
    MenuManager(const MenuManager&) = delete;
    MenuManager& operator=(const MenuManager&) = delete;

    void init(vyne::System* system) override;
    // Every page in order, their answers ignored; true.
    bool registerMenuData() override;
    bool registerMenuFunctions() override;
    // The server information page's only.
    void done();
    // The sound options page's, then the video options page's.
    void update();

    // The profile page's; without it no profile file is touched and the profile is "".
    void initProfile();
    void setProfile(const std::string& name);
    std::string getProfile();
    bool getShowProfile();
    int getShowMainProfile();

    // The video page's values, else the defaults.
    tal2::menu::VideoOptions& getVideoOptions() override;
    tal2::menu::GwLoadMenu* getLoadMenu() override { return mLoadMenu.get(); }

    // The absent-page branches of what the root menu asks of the options pages.
    void updateFontsResolution();
    void setMenuDisplayMode();
    void restoreGameDisplayMode();
    void initMouseScale();
    int getLineSpeed();

    vyne::System* getSystem() const { return mSystem; }
    IProfilePage* getProfilePage() const { return mProfile.get(); }
    IGeneralOptionsPage* getGeneralOptions() const { return mGeneralOptions.get(); }
    ISoundOptionsPage* getSoundOptions() const { return mSoundOptions.get(); }
    IVideoOptionsPage* getVideoOptionsPage() const { return mVideoOptions.get(); }
    IControlsPage* getControls() const { return mControls.get(); }
    CreateGameMenu* getCreateGame() const { return mCreateGame.get(); }
    ServerInfo* getServerInfo() const { return mServerInfo.get(); }
    InternetMenu* getInternet() const { return mInternet.get(); }
    LanMenu* getLan() const { return mLan.get(); }
    SingleplayerMenu* getSinglePlayer() const { return mSinglePlayer.get(); }
    CustomGameMenu* getCustomGame() const { return mCustomGame.get(); }
    Filter* getFilter() const { return mFilter.get(); }
    GwLoadMenu* getLoadPage() const { return mLoadMenu.get(); }
    // The pages as the application's game keys reach them, and the menus' clipboard.
    IMenuPages& getPageAnswers() { return mAnswers; }
    IClipboard& getClipboard() { return mClipboard; }
    // What the root gave the pages of itself, with the manager and its answers.
    const PageParts& getParts() const { return mParts; }

private:
    // Calls f on each page present, in construction order.
    template <class F>
    void forEachPage(F&& f);

    PageParts mParts;
    vyne::System* mSystem = nullptr;
    std::unique_ptr<IProfilePage> mProfile;
    std::unique_ptr<IGeneralOptionsPage> mGeneralOptions;
    std::unique_ptr<ISoundOptionsPage> mSoundOptions;
    std::unique_ptr<IVideoOptionsPage> mVideoOptions;
    std::unique_ptr<IControlsPage> mControls;
    std::unique_ptr<CreateGameMenu> mCreateGame;
    std::unique_ptr<ServerInfo> mServerInfo;
    std::unique_ptr<InternetMenu> mInternet;
    std::unique_ptr<LanMenu> mLan;
    std::unique_ptr<SingleplayerMenu> mSinglePlayer;
    std::unique_ptr<CustomGameMenu> mCustomGame;
    std::unique_ptr<Filter> mFilter;
    std::unique_ptr<GwLoadMenu> mLoadMenu;
    tal2::menu::VideoOptions mDefaultVideoOptions;
    MenuPageAnswers mAnswers{*this};
    MenuClipboard mClipboard;
};

}  // namespace quor::gw::menu
