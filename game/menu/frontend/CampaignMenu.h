#pragma once
// The campaign page: the fixed sequence of levels of "Tarvos/Game/CampaignMapList.con", fought on the
// single-player side against bots. Progress lives per profile and side in "save/<profile>/<side>/" (the
// campaign save, run as a script to find where the campaign stands, and one statistics file per mission).
// The page lists the levels reached, shows a played level's statistics, starts a new campaign or continues the
// saved one, and serves the debriefing's buttons; at the campaign's end it shows the result and the totals.
#include "game/api/ISinglePlayerPages.h"
#include "game/menu/SinglePlayerSettings.h"
#include "game/menu/frontend/FrontEndReach.h"
#include "game/menu/widgets/IMenuObject.h"

#include <string>

namespace quor::vyne {
class GwListBoxData;
class StringData;
}  // namespace quor::vyne

namespace quor::gw::menu {

class Level;
class SingleplayerMenu;

class CampaignMenu : public IMenuObject, public ICampaignSettings {
public:
    explicit CampaignMenu(SingleplayerMenu& owner);
    ~CampaignMenu() override;
    CampaignMenu(const CampaignMenu&) = delete;
    CampaignMenu& operator=(const CampaignMenu&) = delete;

    void init(vyne::System* system) override { mSystem = system; }
    bool registerMenuData() override;
    bool registerMenuFunctions() override;
    void update();
    void setYTextOffset(int offset);

    void setCampaignAiSkill(int value) override { mSettings.aiSkill = value; }
    void setCampaignBotRatio(int value) override { mSettings.botRatio = value; }
    void setCampaignNrOfLives(int value) override { mSettings.nrOfLives = value; }
    void setCampaignDifficulty(int value) override { mSettings.difficultyLevel = value; }

    bool scrollUpCampaignLevelsList();
    bool scrollDownCampaignLevelsList();
    bool scrollUpCampaignStatisticsList();
    bool scrollDownCampaignStatisticsList();
    bool initCampaign();
    bool startCampaign();
    bool replayCampaign();
    bool doneCampaign();
    bool nextCampaign();
    bool selectCampaignLevel();
    bool selectCampaign();
    bool newCampaign();
    bool continueCampaign();
    void restartStartCampaign(const std::string& profile, int campaignId, bool newCampaignFlag);
    void drawEndCampaignStats();

    SinglePlayerSettings& settings() { return mSettings; }
    const SinglePlayerSettings& settings() const { return mSettings; }
    int getCampaignId() const { return mCampaignId; }
    bool getNewCampaignFlag() const { return mNewCampaign; }
    bool getFinished() const { return mFinished; }
    bool getDisableContinue() const { return mDisableContinue; }
    int getConfirm() const { return mConfirm; }
    int getVictory() const { return mVictory; }
    void setVictory(int code) { mVictory = code; }
    bool getDone() const { return mDone; }
    std::string getCurrentLevel() const { return mCurrentLevel; }
    std::string getMapPicture() const { return mMapPicture; }
    vyne::GwListBoxData* getLevelsList() const { return mLevelsList; }
    vyne::GwListBoxData* getStatisticsList() const { return mStatisticsList; }

private:
    // What the single-player page was given.
    const PageReach& around() const;
    // Runs the campaign save of the profile and side; false when it did not run.
    bool runCampaignSave(const std::string& profile, int side);
    void listLevelsReached(const Level& level, float alpha);
    void showMap(const Level& level);
    void fillLevelStatistics(const Level& level);
    void showCampaignResult();
    // The debriefing's state (2 the result stored, 3 the end statistics shown).
    int debriefingState() const;
    void restartInto(bool newCampaignFlag);

    vyne::System* mSystem = nullptr;
    SingleplayerMenu& mOwner;
    std::string mMapPicture;
    vyne::StringData* mMapData = nullptr;
    std::wstring mLevelDisplayName;
    SinglePlayerSettings mSettings;
    int mCampaignId = 0;
    vyne::GwListBoxData* mStatisticsList = nullptr;
    bool mNewCampaign = true;
    bool mDisableContinue = false;
    bool mFinished = false;
    int mConfirm = 0;
    vyne::GwListBoxData* mLevelsList = nullptr;
    int mVictory = 0;
    std::string mCurrentLevel = "Desert_Line";
    bool mDone = false;
};

}  // namespace quor::gw::menu
