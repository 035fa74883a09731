#pragma once
// The custom-game page: the installed mods, the running one marked and chosen, the chosen one's information
// text and web address. Another mod runs by relaunching the program into it, with this page open again; a
// mod's web page opens in the host's browser and the program ends. While a game runs both ask first, through
// one confirmation value: 0 none pending, 1 asked, 2 confirmed by the menu files.
#include "game/menu/frontend/PageParts.h"
#include "game/menu/widgets/IMenuObject.h"

#include <functional>
#include <string>

namespace quor::vyne {
class GwListBoxData;
class StringData;
class WstringData;
}  // namespace quor::vyne

namespace quor::gw {
struct CustomGame;
}

namespace quor::gw::menu {

class CustomGameMenu : public IMenuObject {
public:
    // The shell's "open" of a web address; empty: the system's.
    using OpenUrl = std::function<void(const std::string&)>;
    // The host lists the mods and relaunches into one; the root menu says whether a game runs and ends the
    // program.
    explicit CustomGameMenu(const PageParts& parts = {}, OpenUrl openUrl = {});
    ~CustomGameMenu() override;

    void init(vyne::System* system) override { mSystem = system; }
    // False, silently, when the list cannot be made: the confirmation is then not published.
    bool registerMenuData() override;
    bool registerMenuFunctions() override;

    bool initCustomGame();
    bool selectCustomGame();
    // False when it ends by opening the web page its confirmation was raised for.
    bool activateCustomGame();
    bool visitWebPage();
    bool scrollUpCustomGameList();
    bool scrollDownCustomGameList();

    int getShowCustomGameDisconnectConfirm() const { return ShowCustomGameDisconnectConfirm; }
    const std::wstring& getCustomGameInfo() const { return mInfo; }
    const std::string& getCustomGameUrl() const { return mUrl; }
    vyne::GwListBoxData* getCustomGameList() const { return CustomGameList; }

private:
    void showMod(const CustomGame& mod);
    std::string activeId() const;

    PageParts mParts;
    vyne::System* mSystem = nullptr;
    std::wstring mInfo;
    vyne::WstringData* mInfoItem = nullptr;
    std::string mUrl;
    vyne::StringData* mUrlItem = nullptr;
    vyne::GwListBoxData* CustomGameList = nullptr;
    int ShowCustomGameDisconnectConfirm = 0;
    bool mWebPagePending = false;
    OpenUrl mOpenUrl;
};

}  // namespace quor::gw::menu
