#pragma once
// The single-player page: it owns the campaign and skirmish pages, keeps the side the player fights on
// ("Campaign/Team": 1 Axis, 2 Allies), turns a page's menu choices into the numbers a game starts with, keeps
// both pages' settings in the profile's "SinglePlayerSettings.con", and takes the menus from the loading
// screen into a running single-player game or back to the main menu.
#include "game/menu/SinglePlayerSettings.h"
#include "game/menu/frontend/FrontEndReach.h"
#include "game/menu/widgets/IMenuObject.h"

#include <memory>

namespace quor::gw::menu {

class CampaignMenu;
class SkirmishMenu;

class SingleplayerMenu : public IMenuObject {
public:
    // The converted settings of one page: the player's side's and the other side's bot shares, the lives and
    // the bots' skill.
    struct CampaignSettings {
        int first = 0;
        int second = 0;
        int third = 0;
        float skill = 0.0f;
    };

    // The campaign and skirmish pages reach through this page what it is given.
    explicit SingleplayerMenu(const PageReach& around = {});
    ~SingleplayerMenu() override;
    SingleplayerMenu(const SingleplayerMenu&) = delete;
    SingleplayerMenu& operator=(const SingleplayerMenu&) = delete;

    void init(vyne::System* system) override;
    bool registerMenuData() override;
    bool registerMenuFunctions() override;
    // Every frame of the main menu: both pages' overall difficulty.
    virtual void update();

    bool loadSinglePlayer();
    bool startSinglePlayer();
    bool cancelSinglePlayer();

    virtual CampaignSettings convertSinglePlayerSettings(bool campaign);
    void saveSinglePlayerSettings();
    void loadSinglePlayerSettings();

    virtual int getTeam() { return mTeam; }
    void setTeam(int team) { mTeam = team; }
    // The campaign page's campaign and whether it is a new one.
    virtual int getCampaignIndex();
    virtual bool getNewCampaign();
    virtual void setCampaignYTextOffset(int offset);
    virtual void setSkirmishYTextOffset(int offset);

    int getCampaignAiSkill() const;
    int getCampaignBotRatio() const;
    int getCampaignNrOfLives() const;
    int getCampaignDifficultyLevel() const;
    int getSkirmishNrOfLives() const;
    bool getDoneCampaign() const;
    bool getDoneSkirmish() const;
    void setCampaignVictory(int code);
    void setShowCampaignDisconnectConfirm(int value);
    void setShowSkirmishDisconnectConfirm(int value);
    // A load starts: both disconnect confirmations close.
    void hideDisconnectConfirms();

    CampaignMenu& campaign() { return *mCampaign; }
    SkirmishMenu& skirmish() { return *mSkirmish; }
    vyne::System* getSystem() const { return mSystem; }
    const PageReach& around() const { return mAround; }

private:
    PageReach mAround;
    vyne::System* mSystem = nullptr;
    std::unique_ptr<CampaignMenu> mCampaign;
    std::unique_ptr<SkirmishMenu> mSkirmish;
    int mTeam = kDefaultSinglePlayerTeam;
};

}  // namespace quor::gw::menu
