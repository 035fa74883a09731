#pragma once
// The page of a game that has ended: the result's heading and the level's text for the local player's side,
// in single-player games his shooting and destruction figures and, at a campaign's end, its verdict and
// score, and the rows of the best players with their places, teams and medals. In a multiplayer game it
// gives way to the score board after 6 seconds, and the score-board key switches between the two. While
// the game is over it keeps the HUD quiet.
#include "game/api/IHudManager.h"
#include "game/menu/hud/PublishedText.h"
#include "game/menu/widgets/IMenuObject.h"
#include "game/menu/hud/HudReach.h"

#include <string>

namespace quor::vyne {
class GwListBoxData;
}

namespace quor::gw::menu {

class Level;

class DebriefingMenu : public IMenuObject, public IDebriefingMenu {
public:
    // What it reaches of the front end, and the HUD it belongs to: its spawn screen, score, score board and the
    // displays it hides.
    DebriefingMenu(const HudReach& reach, IHudManager& hud) : mReach(reach), mHud(hud) {}
    void init(vyne::System* system) override { m_system = system; }
    // False, and nothing after it, when a list cannot be made.
    bool registerMenuData() override;
    bool registerMenuFunctions() override;

    // Builds the page for the winning team (nothing without a level, a local player or a result).
    void debriefing(int winner) override;
    // Every frame of the ended game.
    void handleDebriefing(float frameTime, float ticks);
    void toggleDebriefing() override { toggleDebriefingFunction(); }
    void setToggled(bool on) override { m_toggled = on; }
    bool toggleDebriefingFunction();
    void drawPlayerInfoDebriefing();
    static std::string getPlacePicture(int place, int team);
    void setDebriefingHeading(const std::wstring& text) override { mHeading.set(*m_system, text); }
    void setDebriefingText(const std::wstring& text) override { mText.set(*m_system, text); }

    // The page's state, which the HUD manager answers as its debriefing state (above 0 while it shows).
    int getShowDebriefing() const { return ShowDebriefing; }
    void setShowDebriefing(int state) { ShowDebriefing = state; }
    int getDebriefingState() override { return ShowDebriefing; }
    void setDebriefingState(int state) override { ShowDebriefing = state; }
    // The per-frame HUD update's, when the next game starts or a level loads.
    void reset();

private:
    void showResult(const Level& level, int team, int winner, int victoryType);
    void fillStatistics(tal2::world::IPlayer& local);
    void judgeCampaign(int team);
    void playerRow(tal2::world::IPlayer& player, int place, bool withPing);
    void textCell(vyne::GwListBoxData& list, int column, const std::wstring& text);
    void pictureCell(vyne::GwListBoxData& list, int column, const std::string& name, float size, float x);

    const HudReach& mReach;
    IHudManager& mHud;
    vyne::System* m_system = nullptr;
    int ShowDebriefing = 0;
    PublishedText mHeading, mText;
    int CampaignScore = 0;
    int MaxCampaignScore = 0;
    bool m_showScoreboard = false;
    float m_timer = 0.0f;
    bool m_toggled = false;
    vyne::GwListBoxData* mStatistics = nullptr;
    vyne::GwListBoxData* mPlayers = nullptr;
};

}  // namespace quor::gw::menu
