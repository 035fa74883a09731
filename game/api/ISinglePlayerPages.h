#pragma once
// The skirmish and campaign pages as the settings file's console commands reach them: each command stores
// into the page's own setting. The root menu fills a slot while it holds the page, so the commands are unknown without it.
#include <string>

namespace quor::gw {

class ISkirmishSettings {
public:
    virtual void setSkirmishAiSkill(int value) = 0;
    virtual void setSkirmishBotRatio(int value) = 0;
    virtual void setSkirmishNrOfLives(int value) = 0;
    // The folder name of the level a skirmish restart starts.
    virtual void setSavedSkirmishMap(std::string name) = 0;
    // The single-player side (1 Axis, 2 Allies).
    virtual void setSkirmishTeam(int team) = 0;
    virtual void setSkirmishDifficulty(int value) = 0;

protected:
    ~ISkirmishSettings() = default;
};

class ICampaignSettings {
public:
    virtual void setCampaignAiSkill(int value) = 0;
    virtual void setCampaignBotRatio(int value) = 0;
    virtual void setCampaignNrOfLives(int value) = 0;
    virtual void setCampaignDifficulty(int value) = 0;

protected:
    ~ICampaignSettings() = default;
};

// Null while the page does not exist.
extern ISkirmishSettings* skirmishSettings;
extern ICampaignSettings* campaignSettings;

}  // namespace quor::gw
