#pragma once
// The info screen of a game being entered: the level's name, its game type and objectives, three lines of the
// server's rules and its welcome lines, and the texts of a campaign mission that the campaign page puts there.
// The menu files draw it from the page's menu variables; the page fills the texts and moves the load menu's
// state that opens and closes the screen.
#include "game/api/IHudManager.h"
#include "game/menu/hud/Ammo.h"
#include "game/menu/hud/PublishedText.h"
#include "game/menu/hud/HudReach.h"

#include <array>
#include <string>

namespace quor::gw::menu {

class Level;

class BriefingMenu : public IMenuObject, public IBriefingMenu {
public:
    static constexpr int kLines = 10;

    // What it reaches of the front end, and the HUD it belongs to: its spawn screen opens when the info screen closes.
    BriefingMenu(const HudReach& reach, IHudManager& hud) : mReach(reach), mHud(hud) {}

    void init(vyne::System* system) override { mSystem = system; }
    bool registerMenuData() override;
    bool registerMenuFunctions() override;

    // Fills and opens the info screen (nothing while no game is being started).
    void activateInfoMenu() override;
    // The menu function's and the Enter key's: the screen closes into the spawn menu.
    bool deActivateInfoMenuFunction();
    void deActivateInfoMenu() override { deActivateInfoMenuFunction(); }
    bool isInfoMenuActive() override;
    // Lines 1 to 3: friendly fire in percent, the nose camera's switch, and the limit of the game.
    void setWelcomeInfo(float percent, float number, bool noseCameraOff) override;
    // Welcome line index + 1; an index outside 0 to 9 is ignored.
    void setWelcomeMessage(int index, const std::string& text) override;
    // The count is kept within 0 to 10; a line outside them reads empty.
    void setWelcomeMessageCount(int count) override;
    int getWelcomeMessageCount() override { return mWelcomeCount; }
    std::string getWelcomeMessage(int index) override;
    void setBriefingText(const std::wstring& text) override;
    void setObjectivesText(const std::wstring& text) override;
    void setHintsText(const std::wstring& text) override;
    void setBriefingPicture(const std::string& name) override;

private:
    void fillRules();
    void fillLevelTexts(const Level& level);

    const HudReach& mReach;
    IHudManager& mHud;
    vyne::System* mSystem = nullptr;
    PublishedText mHeading, mGameType, mObjectives;
    std::array<PublishedText, kLines> mGeneralInfo;
    std::array<PublishedName, kLines> mComments;
    PublishedText mBriefing, mObjectivesText, mHints;
    PublishedName mPicture;
    int mWelcomeCount = 0;
};

}  // namespace quor::gw::menu
